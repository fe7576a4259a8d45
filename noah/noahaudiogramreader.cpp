/*
 * Turns an audiogram document into per-slot arrays of levels. The result is first reset to -15 and
 * unmasked, then threshold curves are read, then uncomfortable levels. For each curve the output
 * name picks the ear and conduction, the ear picks the slot, and each point's frequency picks the
 * index. Curves or points that match no table entry are skipped without an error.
 */
#include "noah/noahaudiogramreader.h"

#include <climits>
#include <cmath>

#include "noah/noahxml.h"

namespace
{

enum Curve { Air, Bone };

struct Output {
    const char *name;
    Curve curve;
    int ear;
};

const Output audiogramOutputs[] = {
    { "AirConductorLeft", Air, 0 },
    { "AirConductorRight", Air, 1 },
    { "BoneConductorLeft", Bone, 0 },
    { "BoneConductorRight", Bone, 1 },
    { "InsertPhoneLeft", Air, 0 },
    { "InsertPhoneRight", Air, 1 },
};

const Output *outputNamed(const QString &name)
{
    for (const Output &output : audiogramOutputs)
        if (name == QLatin1String(output.name))
            return &output;
    return nullptr;
}

// Only exact frequencies match: 1000 gives 6, while 1100 gives -1 and the point is dropped.
int pointOf(int frequency)
{
    for (int point = 0; point < 13; ++point)
        if (NoahAudiogramReader::audiogramFrequencies[point] == frequency)
            return point;
    return -1;
}

// A level in whole dB, truncated toward zero; values past the int range are
// held at its ends.
int levelOf(const QString &text)
{
    // Text that is no number converts to 0, so such a level is stored as 0 dB, not as the -15 that
    // means no value.
    const double level = text.trimmed().toDouble();
    if (!std::isfinite(level))
        return 0;
    // Converting a double outside the int range is undefined, so the ends are handled before the
    // cast.
    if (level >= double(INT_MAX))
        return INT_MAX;
    if (level <= double(INT_MIN))
        return INT_MIN;
    return int(level);
}

} // namespace

NoahAudiogram::NoahAudiogram()
{
    for (int slot = 0; slot < 2; ++slot)
        for (int point = 0; point < 13; ++point) {
            ac[slot][point] = bc[slot][point] = uc[slot][point] = -15;
            masked[slot][point] = false;
        }
}

int NoahAudiogramReader::read(const QString &text, int slot0Side, NoahAudiogram &audiogram)
{
    audiogram = NoahAudiogram();
    QDomDocument document;
    if (!NoahXml::parse(text, document))
        return 53;
    for (const QDomElement &curve : NoahXml::descendants(document, "ToneThresholdAudiogram"))
        readCurve(curve, false, slot0Side, audiogram);
    for (const QDomElement &curve : NoahXml::descendants(document, "UncomfortableLevel"))
        readCurve(curve, true, slot0Side, audiogram);
    return 0;
}

void NoahAudiogramReader::readCurve(
    const QDomElement &curve, bool uncomfortable, int slot0Side, NoahAudiogram &audiogram)
{
    const QList<QDomElement> children = NoahXml::childElements(curve);
    if (children.isEmpty())
        return;
    // The first child must name the output; the points are read from the second child on.
    const Output *output
        = outputNamed(NoahXml::firstDescendant(children.first(), "StimulusSignalOutput").text());
    if (!output || (uncomfortable && output->curve == Bone))
        return;
    // With slot0Side 1, leftSlot is 1: the left ear goes to slot 1 and the right to slot 0.
    const int leftSlot = slot0Side == 0 ? 0 : 1;
    const int slot = output->ear == 0 ? leftSlot : 1 - leftSlot;
    for (int i = 1; i < children.size(); ++i) {
        const QDomElement &node = children.at(i);
        const int point = pointOf(NoahXml::integerOf(node, "StimulusFrequency"));
        if (point < 0)
            continue;
        const int level = levelOf(NoahXml::firstDescendant(node, "StimulusLevel").text());
        if (uncomfortable) {
            audiogram.uc[slot][point] = level;
            continue;
        }
        (output->curve == Air ? audiogram.ac : audiogram.bc)[slot][point] = level;
        // Air and bone share this flag, so the curve read last decides it.
        audiogram.masked[slot][point] = !NoahXml::firstDescendant(node, "MaskingLevel").isNull();
    }
}
