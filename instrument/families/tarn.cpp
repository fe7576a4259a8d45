// Tarn: a standard family of two channels whose digital control steps 3 dB or
// 2 dB by its range code.
#include "instrument/tarn.h"
#include "instrument/amptypecode.h"
#include "instrument/familyrows.h"

namespace familyrows
{

namespace
{

// The digital control's "VC_Range" 0 to 4.
constexpr float tarnDigitalRanges[] = { 42, 30, 30, 20, 10 };

float tarnRange(const GenericAmp &amp)
{
    if (amp.isDigitalVC())
        return codedDb(tarnDigitalRanges, amp.get_a_config("VC_Range"));
    return commonRange(amp);
}

float tarnStep(const GenericAmp &amp)
{
    if (!amp.isDigitalVC())
        return stepsOf31(amp);
    const int range = amp.get_a_config("VC_Range");
    if (range == 0 || range == 1)
        return 3.0f;
    return range >= 2 && range <= 4 ? 2.0f : 0.0f;
}

} // namespace

void addTarnControl(Family &f)
{
    f.hasVc = vcMapped;
    f.digitalVc = digitalFromVersion<1, 10, 20>;
    f.vcRangeDb = tarnRange;
    f.vcStepSizeDb = tarnStep;
}

Family tarn()
{
    Family f = standardFamily<&slotWrapper<::Tarn>, &GenericAmp::setConfigDefaultsTarn,
        &GenericAmp::setProgramDefaultsTarn>(AmpTypeCode::typeTarn);
    addLayouts(f, configrecordlayouts::tarn, paramrecordlayouts::tarn, tuningarraylinks::twoRatios);
    addTarnControl(f);
    f.values = tarnValues().withScreens(tarnScreens);
    return f;
}

} // namespace familyrows
