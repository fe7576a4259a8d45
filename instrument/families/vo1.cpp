// VO1, of the VX library: two channels, four program slots and trimmers.
#include <iterator>

#include "instrument/amptypecode.h"
#include "instrument/familyrows.h"
#include "instrument/vx.h"

namespace familyrows
{

namespace
{

// The rows list what a trimmer may drive, not the trimmers themselves: these ten parameters share
// the four trimmers of vo1Values. TrimmerKeys keeps only a pointer to them, so they need static
// storage.
constexpr TrimmerRow vo1TrimmerRows[] = {
    { "hp_filter_order", "Low Cut Slope", "HPFO_MAP" },
    { "hp_filter_corner", "Low Cut Corner", "HPFC_MAP" },
    { "lp_filter_corner", "High Cut", "LPF_MAP" },
    { "feedback_notch", "Feedback Notch", "FBN_MAP" },
    { "HC_threshold", "High Channel - Threshold", "HCTH_MAP" },
    { "HC_ratio", "High Channel - Ratio", "HCR_MAP" },
    { "LC_threshold", "Low Channel - Threshold", "LCTH_MAP" },
    { "LC_ratio", "Low Channel - Ratio", "LCR_MAP" },
    { "NA", "Alternative Volume Control", "TG_MAP" },
    { "MPO_level", "AGC-0 Threshold (MPO)", "MPO_MAP" },
};
constexpr TrimmerKeys vo1Trimmers { vo1TrimmerRows, int(std::size(vo1TrimmerRows)), "trim_pos_%1",
    "trim_dir_%1" };
// The first four bands add up to the 10 points of the fifth (2 + 2 + 3 + 3), and index 8 holds 10
// again. Indices 9 to 16 are not written out and become 0.
constexpr BandPoints vo1Bands { 2, 2, 3, 3, 10, 0, 0, 0, 10 };

constexpr FamilyValues vo1Values = FamilyValues {}
                                       .withChannels(2)
                                       .withProgramSlots(4)
                                       .withoutAtc()
                                       .withModelIdKey("reserved2")
                                       .withShiftedModelIds()
                                       .withSerialWords(4)
                                       .withOnePreampGain()
                                       .withTrimmers(4)
                                       .withTrimmerKeys(vo1Trimmers)
                                       .withDetectionKeys(vxDetection)
                                       .withVcIndicator(VcIndicator::Shown)
                                       .withBandPoints(&vo1Bands)
                                       .withScreens(ScreenRules {}.withCutChannelColumns());

} // namespace

// Makes the row that familyTable() stores once, on its first use. The calls common to the
// lower-case wrappers come first, then what VO1 sets for itself.
Family vo1()
{
    // Has to be constexpr, because the templates below take it as a template argument.
    constexpr auto w = &slotWrapper<::VX>;
    Family f = lowerCaseFamily<w>(AmpTypeCode::typeVO1);
    f.exchangeConfig = exchange<w, &VX::get_config, &VX::set_config>;
    f.exchangeParams = exchange<w, &VX::get_params, &VX::set_params>;
    f.configDefaults = &GenericAmp::setConfigDefaultsVO1;
    f.programDefaults = &GenericAmp::setProgramDefaultsVO1;
    addLayouts(f, configrecordlayouts::vo1, paramrecordlayouts::vo1, tuningarraylinks::vo1);
    f.hasVc = vcMapped;
    // The range and the step must split "VC_MAP" at the same place: 0 or 1 gives 46.5 dB with the
    // step from stepsOf31, 2 or more gives 42 dB with a step of 0.
    f.vcRangeDb
        = [](const GenericAmp &amp) { return amp.get_a_config("VC_MAP") <= 1 ? 46.5f : 42.0f; };
    f.vcStepSizeDb = [](const GenericAmp &amp) {
        return amp.get_a_config("VC_MAP") <= 1 ? stepsOf31(amp) : 0.0f;
    };
    // Replaces the whole set of values, so a change to a single field of f.values has to come
    // after this line.
    f.values = vo1Values;
    return f;
}

} // namespace familyrows
