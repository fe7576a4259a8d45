/*
 * Resolves one catalogue record against the instrument's present configuration: which value index
 * is current, how high an editor may step, and which name and texts to show. Index, highest value
 * and texts are worked out by separate methods that branch on the same settings (volume-control
 * mode, map, range and the family's screen rules), so a case changed in one usually needs the same
 * change in the others. Where no rule applies, the record's own values stand.
 */
#include "ui/finalization/configfeature.h"

#include "app/quilldata.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "ui/finalization/configfeaturetexts.h"

using namespace ConfigFeatureTexts;

namespace
{

// Compares case-sensitively, which is why callers list both "VC_StartUp" and "VC_Startup";
// containsVc ignores case.
bool inList(const QString &key, std::initializer_list<const char *> keys)
{
    for (const char *candidate : keys) {
        if (key == QLatin1String(candidate))
            return true;
    }
    return false;
}

bool containsVc(const QString &key)
{
    return key.contains(QLatin1String("VC"), Qt::CaseInsensitive);
}

// Cadmo start-up positions: a raw position 0 (full volume) to 31 in buckets of
// the three or five start-up volume texts.
short cadmoStartupBucket(short position, int range)
{
    // Bucket limits match the text lists: with range 4, position 12 gives 1, "Half Volume" of
    // three texts; with another range it also gives 1, but that is "3/4 Volume" of five.
    if (range == 4)
        return position <= 10 ? 0 : position <= 21 ? 1 : 2;
    if (position <= 5)
        return 0;
    if (position <= 12)
        return 1;
    if (position <= 18)
        return 2;
    return position <= 25 ? 3 : 4;
}

// Start-up positions of a Cadmo rocker by its step range: (step in dB, steps).
bool cadmoRockerSteps(int range, int &stepDb, int &steps)
{
    // Rows stand in the order of cadmoStepRangeTexts: row 2, 2 dB in 10 steps, is "10 Steps of
    // 2dB". Change both together.
    static const int table[5][2] = { { 3, 15 }, { 3, 10 }, { 2, 10 }, { 3, 5 }, { 2, 5 } };
    // An unknown range leaves stepDb and steps untouched, so callers use them only after a true
    // result.
    if (range < 0 || range > 4)
        return false;
    stepDb = table[range][0];
    steps = table[range][1];
    return true;
}

} // namespace

ConfigFeature::ConfigFeature(int ampType, const QString &key, const QString &label, int paramClass,
    int slot, int minValue, int maxValue, int stepSize, const QStringList &labels)
    : ampType(ampType)
    , key(key)
    , label(label)
    , paramClass(paramClass)
    , slot(slot)
{
    // Needs key, slot and ampType, which the initializer list has set by now.
    value = currentIndex();
    initialValue = value;
    this->minValue = minValue;
    this->maxValue = maxValue;
    this->stepSize = stepSize;
    buttonCode = 0;
    texts = labels;
    // valueCount and valueTexts fall back on the members maxValue and texts, so the record's
    // values must be in place before either is called and are then replaced by the result.
    this->maxValue = valueCount();
    texts = valueTexts();
    this->label = displayName();
}

GenericAmp &ConfigFeature::instrument() const
{
    return glb_data.slot(slot);
}

int ConfigFeature::cfg(const char *configKey) const
{
    return instrument().get_a_config(QLatin1String(configKey));
}

int ConfigFeature::cfg(const QString &configKey) const
{
    return instrument().get_a_config(configKey);
}

// An absent "VC_Mode" reads -2, which counts as a digital mode.
bool ConfigFeature::vcModeAnalog() const
{
    return cfg("VC_Mode") == 0;
}

const ScreenRules &ConfigFeature::rules() const
{
    return familyValues(ampType).screens;
}

short ConfigFeature::currentIndex() const
{
    // The stored start-up position means different things by source. Map 2 stores a raw position
    // that is reduced to a text index: position 20 with range 0 gives 3, "1/4 Volume". Map 3
    // stores the index itself, and maps 0 and 1 show index 0. Any other map falls through to the
    // stored value.
    if (key == QLatin1String("VC_Startup") && rules().vcStartBySource) {
        const short position = short(cfg("VC_Startup"));
        const int map = cfg("VC_MAP");
        if (map == 2)
            return cadmoStartupBucket(position, cfg("VC_Range"));
        if (map == 3)
            return position;
        if (map == 0 || map == 1)
            return 0;
    } else if (key == QLatin1String("VC_NumSteps")) {
        // Index 0 is the single "NOT ACTIVE" text that valueTexts gives for this case.
        if (vcModeAnalog())
            return 0;
    }
    return short(cfg(key));
}

// Returns the highest index, one less than the number of texts: 1 for Disabled and Enabled, 3 for
// the four sources with a rocker, 2 for the three without.
int ConfigFeature::valueCount() const
{
    const GenericAmp &amp = instrument();
    if (amp.isDigitalVC()) {
        if (key == QLatin1String("VC_MAP")) {
            if (rules().vcSources == VcSources::enable)
                return 1;
            return rules().vcSources == VcSources::selected ? 3 : maxValue;
        }
        if (key == QLatin1String("VC_Startup")
            && familyValues(amp.ampType()).screens.vcStartBySource) {
            const int map = cfg("VC_MAP");
            const int range = cfg("VC_Range");
            int stepDb = 0;
            int steps = 0;
            if (map == 2)
                return range == 4 ? 2 : 4;
            // The rocker's texts are "Max" plus one for each step, so the step count is itself the
            // highest index: range 1 gives 10 for eleven texts.
            if (map == 3 && cadmoRockerSteps(range, stepDb, steps))
                return steps;
        }
    } else if (key == QLatin1String("VC_MAP") && rules().vcSources == VcSources::selected) {
        return 2;
    }
    // Five analog ranges or three digital step sizes share this key.
    if (key == QLatin1String("VC_Stepsize"))
        return vcModeAnalog() ? 4 : 2;
    if (key == QLatin1String("VC_NumSteps") && vcModeAnalog())
        return 0;
    if (familyValues(amp.ampType()).screens.inactiveVcHasNoValues && containsVc(key)) {
        if (vcModeAnalog()
            && inList(key, { "VC_DigitalStepSize", "VC_DigitalNumSteps", "VC_StartUp" }))
            return 0;
        if (!vcModeAnalog() && key == QLatin1String("VC_AnalogRange"))
            return 0;
    }
    return maxValue;
}

QString ConfigFeature::displayName() const
{
    // In analog mode the key selects a range in dB and not a step size, so the caption changes
    // along with the texts.
    if (key == QLatin1String("VC_Stepsize") && vcModeAnalog())
        return QStringLiteral("VC Range");
    return label;
}

QStringList ConfigFeature::valueTexts() const
{
    const GenericAmp &amp = instrument();
    const bool digital = amp.isDigitalVC();
    if (key == QLatin1String("VC_MAP")) {
        if (digital && rules().vcSources == VcSources::enable)
            return vcEnableTexts();
        if (rules().vcSources == VcSources::selected)
            return digital ? vcSourceTexts() : vcSourceTextsNoRocker();
    } else if (key == QLatin1String("VC_Range") && digital) {
        // The same range code reads differently by source; a map that matches neither rule goes on
        // to the general cases below.
        if (rules().vcStepRange == VcStepRange::enabled && cfg("VC_MAP") == 1)
            return tarnStepRangeTexts();
        if (rules().vcStepRange == VcStepRange::rocker && cfg("VC_MAP") == 3)
            return cadmoStepRangeTexts();
    } else if (key == QLatin1String("VC_Stepsize")) {
        return vcModeAnalog() ? analogRangeTexts() : digitalStepSizeTexts();
    } else if (key == QLatin1String("VC_NumSteps")) {
        if (vcModeAnalog())
            return notActiveTexts();
    } else if (key == QLatin1String("VC_Startup")
        && familyValues(amp.ampType()).screens.vcStartBySource) {
        const int map = cfg("VC_MAP");
        const int range = cfg("VC_Range");
        int stepDb = 0;
        int steps = 0;
        if (map == 2)
            return range == 4 ? startupVolumeTexts3() : startupVolumeTexts5();
        if (map == 3 && cadmoRockerSteps(range, stepDb, steps))
            return attenuationTexts(stepDb, steps);
    }
    if (key == QLatin1String(rules().programStartKey))
        return programNumberTexts(amp.startUpProgramCount());
    // The cases below are for families with velionVc set; others keep the record's texts.
    if (!rules().velionVc || !containsVc(key))
        return texts;
    if (vcModeAnalog()) {
        if (inList(key,
                { "VC_DigitalStepSize", "VC_DigitalNumSteps", "VC_StartUp", "VC_Startup",
                    "VC_Beep_Enable", "VC_Digital_Numsteps", "VC_Digital_Startup",
                    "VC_Digital_Stepsize", "VC_Prompt_Mode" }))
            return notActiveTexts();
        return texts;
    }
    if (inList(key, { "VC_AnalogRange", "VC_Analog_Range" }))
        return notActiveTexts();
    if (inList(key, { "VC_StartUp", "VC_Startup" }))
        return stepTexts("VC_DigitalNumSteps", "VC_DigitalStepSize");
    if (key == QLatin1String("VC_Digital_Startup")) {
        // With automatic saving on, no start-up position can be chosen.
        if (cfg("AutoSave_Enable") != 0)
            return notActiveTexts();
        return stepTexts("VC_Digital_Numsteps", "VC_Digital_Stepsize");
    }
    if (key == QLatin1String("VC_Prompt_Mode"))
        return promptModeTexts();
    return texts;
}

// Codes are turned into numbers first: step count 0 is 5 and 1 is 10, step size 0 to 5 is 1 to 6
// dB. Codes 1 and 1 thus give "Max", "-2 dB" and so on to "-20 dB".
QStringList ConfigFeature::stepTexts(const QString &numStepsKey, const QString &stepSizeKey) const
{
    const int numSteps = cfg(numStepsKey);
    if (numSteps != 0 && numSteps != 1)
        return notActiveTexts();
    const int stepSizeCode = cfg(stepSizeKey);
    if (stepSizeCode < 0 || stepSizeCode > 5)
        return notActiveTexts();
    return attenuationTexts(stepSizeCode + 1, numSteps == 0 ? 5 : 10);
}

QStringList ConfigFeature::promptModeTexts() const
{
    // Code 0 offers all five prompts, a higher code the three that do not announce the volume
    // position, and a negative one "NOT ACTIVE".
    const int numSteps = cfg("VC_Digital_Numsteps");
    if (numSteps == 0)
        return vcPromptTexts5();
    return numSteps > 0 ? vcPromptTexts3() : notActiveTexts();
}
