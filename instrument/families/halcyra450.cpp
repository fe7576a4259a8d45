// Halcyra450: four channels; it reads the whole instrument and has no test
// calls.
#include "instrument/halcyra450.h"
#include "instrument/amptypecode.h"
#include "instrument/familyrows.h"

namespace familyrows
{

namespace
{

// Uses the same briskoDetection, model id key and tube tip key as Brisko, so a change to that
// shared detection constant reaches both families. The trimmer rows are shared too, by way of
// tarnTrimmers.
constexpr FamilyValues halcyra450Values = FamilyValues {}
                                              .withChannels(4)
                                              .withProgramSlots(5)
                                              .withTelecoilInput(2)
                                              .withFixedCoilProgram()
                                              .withModelIdKey("reserved3")
                                              .withTubeTipKey("MANF_reserve_10")
                                              .withWholeInputEntries()
                                              .withTrimmers(3)
                                              .withPreampRule(PreampRule::secondForCoil)
                                              .withConfigWideKey("TimeConstants")
                                              .withTrimmerKeys(tarnTrimmers)
                                              .withDetectionKeys(briskoDetection)
                                              .withVcIndicator(VcIndicator::Shown)
                                              .withBandPoints(&fourChannelBands);

} // namespace

// Starts from a Family that holds only the amp type and adds the groups of calls one by one, where
// Brisko starts from capitalisedFamily.
Family halcyra450()
{
    constexpr auto w = &slotWrapper<::Halcyra450>;
    using W = Halcyra450;
    Family f { AmpTypeCode::typeHalcyra450 };
    addRecords<w>(f);
    addLink<w>(f);
    addResponses<w>(f);
    f.read = callBare<w, &W::Read>;
    // Passes the page on and ignores the activation flag; no start position is sent here before
    // the load.
    f.load = [](GenericAmp &amp, short page, bool) { return amp.ampHalcyra450.Load(page); };
    f.lock = callBare<w, &W::Lock>;
    f.audioOn = call<w, &W::Audio_on>;
    f.setProgram = call<w, &W::SetProgram>;
    f.initialize = initializeLibraries;
    f.writeModelId = writeModelIdToConfig;
    addConfigTubeTip(f);
    f.configDefaults = &GenericAmp::setConfigDefaultsHalcyra450;
    f.programDefaults = &GenericAmp::setProgramDefaultsHalcyra450;
    // Has tuning links of its own, although Brisko, also with four channels, uses the fourChannels
    // ones.
    addLayouts(f, configrecordlayouts::halcyra450, paramrecordlayouts::halcyra450,
        tuningarraylinks::halcyra450);
    addMappedControl(f);
    // Comes after addMappedControl so that this step size stands whatever the helper assigned; the
    // same holds for the position index below.
    f.vcStepSizeDb = stepsOf31OnFirstMap;
    f.vcPositionIndex = positionInVcPos;
    f.values = halcyra450Values;
    return f;
}

} // namespace familyrows
