// Brisko: four channels, the validation tones, and a start-up position of the
// volume control that goes out before each load.
#include "instrument/brisko.h"
#include "instrument/amptypecode.h"
#include "instrument/familyrows.h"

namespace familyrows
{

namespace
{

// Chained from an empty FamilyValues at compile time. The channel count goes together with
// fourChannelBands here and with tuningarraylinks::fourChannels in brisko().
constexpr FamilyValues briskoValues = FamilyValues {}
                                          .withChannels(4)
                                          .withProgramSlots(5)
                                          .withTestTone()
                                          .withModelIdKey("reserved3")
                                          .withTubeTipKey("MANF_reserve_10")
                                          .withWholeInputEntries()
                                          .withOnePreampGain()
                                          .withAtcKeys(AtcKeys { "Auto_Tcoil" })
                                          .withDetectionKeys(briskoDetection)
                                          .withDemoToneKey("Switch_Tone")
                                          .withVcIndicator(VcIndicator::Shown)
                                          .withBandPoints(&fourChannelBands);

} // namespace

// Lets the shared helpers fill the row first and then assigns single entries, so an entry set here
// stands over what an earlier helper put in it.
Family brisko()
{
    // Has to be constexpr because it is passed as a template argument below.
    constexpr auto w = &slotWrapper<::Brisko>;
    using W = Brisko;
    Family f = capitalisedFamily<w>(AmpTypeCode::typeBrisko);
    addValidation<w>(f);
    addResponses<w>(f);
    addIntResponses<w>(f);
    f.load = loadAfterVcStart<w>;
    f.lock = callBare<w, &W::Lock>;
    f.audioOn = callBare<w, &W::Audio_on>;
    f.initialize = initializeLibraries;
    f.writeModelId = writeModelIdToConfig;
    addConfigTubeTip(f);
    f.configDefaults = &GenericAmp::setConfigDefaultsBrisko;
    f.programDefaults = &GenericAmp::setProgramDefaultsBrisko;
    addLayouts(
        f, configrecordlayouts::brisko, paramrecordlayouts::brisko, tuningarraylinks::fourChannels);
    addMappedControl(f);
    f.vcStart = call<w, &W::GetVC_Start>;
    // Sends the position unconditionally and returns the library's result as it is; the notice
    // stays untouched, unlike in Cadmo's setter, which skips an unchanged position.
    f.setVcStart = [](GenericAmp &amp, short position, RowNotice &) {
        return amp.ampBrisko.SetVC_Start(position);
    };
    // Replaces the values as a whole, so any adjustment to a single one has to follow this line.
    f.values = briskoValues;
    return f;
}

} // namespace familyrows
