// LumbraVX3: the VX library's lower-case names, with the test calls, its
// types in the configuration and a digital control from version 4.20.
#include "instrument/amptypecode.h"
#include "instrument/familyrows.h"
#include "instrument/lumbravx3.h"

namespace familyrows
{

namespace
{

// Six named keys, ended by the null that fills the rest of the array, then "MANF_reserve_1" to
// "MANF_reserve_10". The model id key "reserved2" and the tubing and tip key "MANF_reserve_10" of
// vx3Values are both among them; with fewer than 10 reserves the latter would no longer be copied.
constexpr DetectionKeys vx3Detection {
    { "Platform_ID", "AlgVer_Major", "AlgVer_Minor", "MANF_ID", "reserved1", "reserved2" }, 10
};

constexpr FamilyValues vx3Values
    = FamilyValues {}
          .withChannels(4)
          .withProgramSlots(4)
          .withoutAtc()
          .withModelIdKey("reserved2")
          .withShiftedModelIds()
          .withTubeTipKey("MANF_reserve_10")
          .withOnePreampGain()
          .withDetectionKeys(vx3Detection)
          .withVcIndicator(VcIndicator::Shown)
          .withBandPoints(&fourChannelBands)
          .withScreens(ScreenRules {}.withVcSources(VcSources::enable));

} // namespace

// Makes the LumbraVX3 row for familyTable(). An operation still null at the end makes runFamily()
// answer -2.
Family vx3()
{
    constexpr auto w = &slotWrapper<::LumbraVX3>;
    using W = LumbraVX3;
    Family f = lowerCaseFamily<w>(AmpTypeCode::typeVX3);
    f.exchangeConfig = exchange<w, &W::get_config, &W::set_config>;
    f.exchangeParams = exchange<w, &W::get_params, &W::set_params>;
    f.testTone = call<w, &W::TestTone>;
    f.eepromData = call<w, &W::GetEEPROMData>;
    addConfigTubeTip(f);
    f.configDefaults = &GenericAmp::setConfigDefaultsVX3;
    f.programDefaults = &GenericAmp::setProgramDefaultsVX3;
    addLayouts(
        f, configrecordlayouts::vx3, paramrecordlayouts::vx3, tuningarraylinks::fourChannels);
    f.hasVc = vcMapped;
    f.digitalVc = digitalFromVersion<4, 20, 30>;
    // Range and step both follow isDigitalVC(), so they stay a pair: a digital control has 42 dB
    // in steps of 3 dB, which makes 14 steps, and an analog one has 46.5 dB with the step from
    // stepsOf31.
    f.vcRangeDb = [](const GenericAmp &amp) { return amp.isDigitalVC() ? 42.0f : 46.5f; };
    f.vcStepSizeDb
        = [](const GenericAmp &amp) { return amp.isDigitalVC() ? 3.0f : stepsOf31(amp); };
    f.values = vx3Values;
    return f;
}

} // namespace familyrows
