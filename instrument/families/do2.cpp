// DO2 and its special form, of the VX library: four channels and four program
// slots; the special form has a platform of its own and hides the tuning
// screen's volume-control indicator.
#include "instrument/amptypecode.h"
#include "instrument/familyrows.h"
#include "instrument/vx.h"

namespace familyrows
{

namespace
{

constexpr FamilyValues do2Values = FamilyValues {}
                                       .withChannels(4)
                                       .withProgramSlots(4)
                                       .withoutAtc()
                                       .withModelIdKey("reserved2")
                                       .withShiftedModelIds()
                                       // The special form too: its detection keeps
                                       // no fifth word to compare.
                                       .withSerialWords(4)
                                       .withPlatformId(5)
                                       .withOnePreampGain()
                                       .withDetectionKeys(vxDetection)
                                       .withVcIndicator(VcIndicator::Shown)
                                       .withBandPoints(&fourChannelBands);

Family do2Row(int ampType)
{
    constexpr auto w = &slotWrapper<::VX>;
    Family f = lowerCaseFamily<w>(ampType);
    f.exchangeConfig = exchange<w, &VX::get_config2, &VX::set_config2>;
    f.exchangeParams = exchange<w, &VX::get_params2, &VX::set_params2>;
    f.configDefaults = &GenericAmp::setConfigDefaultsDO2;
    f.programDefaults = &GenericAmp::setProgramDefaultsDO2;
    addLayouts(
        f, configrecordlayouts::do2, paramrecordlayouts::do2, tuningarraylinks::fourChannels);
    f.hasVc = vcMapped;
    f.vcRangeDb = [](const GenericAmp &) { return 46.5f; };
    f.vcStepSizeDb = stepsOf31;
    f.values = do2Values;
    return f;
}

} // namespace

Family do2()
{
    return do2Row(AmpTypeCode::typeDO2);
}

Family do2Special()
{
    Family f = do2Row(AmpTypeCode::typeDO2_Special);
    f.values.withPlatformId(6).withVcIndicator(VcIndicator::Hidden);
    return f;
}

} // namespace familyrows
