// TarnNR: Tarn's standard family and control, digital from version 1.9.
#include "instrument/tarnnr.h"
#include "instrument/amptypecode.h"
#include "instrument/familyrows.h"

namespace familyrows
{

// Combines TarnNR's own wrapper, defaults and record layouts with the control and values shared
// with Tarn, so a change to those reaches both families.
Family tarnNr()
{
    Family f = standardFamily<&slotWrapper<::TarnNR>, &GenericAmp::setConfigDefaultsTarnNR,
        &GenericAmp::setProgramDefaultsTarnNR>(AmpTypeCode::typeTarnNr);
    addLayouts(
        f, configrecordlayouts::tarnNR, paramrecordlayouts::tarnNR, tuningarraylinks::twoRatios);
    addTarnControl(f);
    // Must follow addTarnControl, which sets digitalVc to Tarn's own version test; called later,
    // it would overwrite this one.
    f.digitalVc = digitalFromVersion<1, 9, 20>;
    f.values = tarnValues().withScreens(tarnScreens);
    return f;
}

} // namespace familyrows
