/*
 * Supplies the lists of value texts that the configuration features show. Position is meaning
 * here: element i names value i of a parameter, so entries must not be reordered or removed
 * without changing the code that works out the indices. The static arrays hold untranslated
 * sources marked for Qt's translation tools, and the lookup happens on each call, so a list
 * follows the language in force when it is built.
 */
#include "ui/finalization/configfeaturetexts.h"

#include <QCoreApplication>

namespace ConfigFeatureTexts
{

namespace
{

// N is taken from the array, so an added entry is counted by itself. The context "AmpParameter"
// has to equal the one in the QT_TRANSLATE_NOOP marks, or the lookup finds nothing and returns the
// source text.
template <std::size_t N> QStringList translated(const char *const (&sources)[N])
{
    QStringList texts;
    texts.reserve(int(N));
    for (const char *source : sources)
        texts << QCoreApplication::translate("AmpParameter", source);
    return texts;
}

} // namespace

QStringList vcEnableTexts()
{
    static const char *const sources[] = { QT_TRANSLATE_NOOP("AmpParameter", "Disabled"),
        QT_TRANSLATE_NOOP("AmpParameter", "Enabled") };
    return translated(sources);
}

QStringList vcSourceTexts()
{
    static const char *const sources[] = { QT_TRANSLATE_NOOP("AmpParameter", "Off"),
        QT_TRANSLATE_NOOP("AmpParameter", "Analog"), QT_TRANSLATE_NOOP("AmpParameter", "Digital"),
        QT_TRANSLATE_NOOP("AmpParameter", "Rocker") };
    return translated(sources);
}

// The same order as vcSourceTexts without its last entry, so values 0 to 2 name the same source in
// both.
QStringList vcSourceTextsNoRocker()
{
    static const char *const sources[] = { QT_TRANSLATE_NOOP("AmpParameter", "Off"),
        QT_TRANSLATE_NOOP("AmpParameter", "Analog"), QT_TRANSLATE_NOOP("AmpParameter", "Digital") };
    return translated(sources);
}

// Not interchangeable with cadmoStepRangeTexts: value 2 is 15 steps of 2 dB here and 10 steps of 2
// dB there.
QStringList tarnStepRangeTexts()
{
    static const char *const sources[] = { QT_TRANSLATE_NOOP("AmpParameter", "14 Steps of 3dB"),
        QT_TRANSLATE_NOOP("AmpParameter", "10 Steps of 3dB"),
        QT_TRANSLATE_NOOP("AmpParameter", "15 Steps of 2dB"),
        QT_TRANSLATE_NOOP("AmpParameter", "10 Steps of 2dB"),
        QT_TRANSLATE_NOOP("AmpParameter", "5 Steps of 2dB") };
    return translated(sources);
}

// The order is that of the table in cadmoRockerSteps, which turns the same index into step size
// and count.
QStringList cadmoStepRangeTexts()
{
    static const char *const sources[] = { QT_TRANSLATE_NOOP("AmpParameter", "15 Steps of 3dB"),
        QT_TRANSLATE_NOOP("AmpParameter", "10 Steps of 3dB"),
        QT_TRANSLATE_NOOP("AmpParameter", "10 Steps of 2dB"),
        QT_TRANSLATE_NOOP("AmpParameter", "5 Steps of 3dB"),
        QT_TRANSLATE_NOOP("AmpParameter", "5 Steps of 2dB") };
    return translated(sources);
}

// Runs downwards: value 0 is the widest range, 50 dB, and value 4 the narrowest, 10 dB.
QStringList analogRangeTexts()
{
    static const char *const sources[] = { QT_TRANSLATE_NOOP("AmpParameter", "50 dB"),
        QT_TRANSLATE_NOOP("AmpParameter", "40 dB"), QT_TRANSLATE_NOOP("AmpParameter", "30 dB"),
        QT_TRANSLATE_NOOP("AmpParameter", "20 dB"), QT_TRANSLATE_NOOP("AmpParameter", "10 dB") };
    return translated(sources);
}

QStringList digitalStepSizeTexts()
{
    return { "1 dB", "2 dB", "3 dB" };
}

// Index 1 is "Half Volume" here but "3/4 Volume" in the list of five, so the bucket must be
// computed for the list that is shown.
QStringList startupVolumeTexts3()
{
    static const char *const sources[] = { QT_TRANSLATE_NOOP("AmpParameter", "Full Volume"),
        QT_TRANSLATE_NOOP("AmpParameter", "Half Volume"),
        QT_TRANSLATE_NOOP("AmpParameter", "Minimum Volume") };
    return translated(sources);
}

QStringList startupVolumeTexts5()
{
    static const char *const sources[] = { QT_TRANSLATE_NOOP("AmpParameter", "Full Volume"),
        QT_TRANSLATE_NOOP("AmpParameter", "3/4 Volume"),
        QT_TRANSLATE_NOOP("AmpParameter", "Half Volume"),
        QT_TRANSLATE_NOOP("AmpParameter", "1/4 Volume"),
        QT_TRANSLATE_NOOP("AmpParameter", "Minimum Volume") };
    return translated(sources);
}

QStringList vcPromptTexts5()
{
    static const char *const sources[] = { QT_TRANSLATE_NOOP("AmpParameter", "None"),
        QT_TRANSLATE_NOOP("AmpParameter", "Press Beeps with Min & Max Beeps"),
        QT_TRANSLATE_NOOP("AmpParameter", "Press Beeps with Min & Max Voice Prompts"),
        QT_TRANSLATE_NOOP("AmpParameter", "Beeps Indicate Volume on Every Press"),
        QT_TRANSLATE_NOOP("AmpParameter", "Voice Prompt Indicates Volume Position") };
    return translated(sources);
}

// The first three entries of vcPromptTexts5, so values 0 to 2 keep their meaning when the step
// count changes.
QStringList vcPromptTexts3()
{
    static const char *const sources[] = { QT_TRANSLATE_NOOP("AmpParameter", "None"),
        QT_TRANSLATE_NOOP("AmpParameter", "Press Beeps with Min & Max Beeps"),
        QT_TRANSLATE_NOOP("AmpParameter", "Press Beeps with Min & Max Voice Prompts") };
    return translated(sources);
}

// One entry, which names index 0 only.
QStringList notActiveTexts()
{
    static const char *const sources[] = { QT_TRANSLATE_NOOP("AmpParameter", "NOT ACTIVE") };
    return translated(sources);
}

// Gives steps + 1 entries, with index k standing for k * stepDb below the maximum: 3 dB and 5
// steps give "Max", "-3 dB", "-6 dB", "-9 dB", "-12 dB", "-15 dB". Zero steps leave "Max" alone.
QStringList attenuationTexts(int stepDb, int steps)
{
    QStringList texts { "Max" };
    for (int k = 1; k <= steps; ++k)
        texts << QString("-%1 dB").arg(k * stepDb);
    return texts;
}

// Programs are numbered from 1 while values start at 0, so value 0 shows "1"; a count of 0 gives
// an empty list.
QStringList programNumberTexts(int count)
{
    QStringList texts;
    for (int number = 1; number <= count; ++number)
        texts << QString::number(number);
    return texts;
}

} // namespace ConfigFeatureTexts
