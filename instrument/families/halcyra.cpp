// Halcyra: a standard family with Tarn's values, all five trimmer rows and the
// mapped volume control.
#include <iterator>

#include "instrument/amptypecode.h"
#include "instrument/familyrows.h"
#include "instrument/halcyra.h"

namespace familyrows
{

namespace
{

constexpr TrimmerKeys halcyraTrimmers { halcyraTrimmerRows, int(std::size(halcyraTrimmerRows)) };

} // namespace

Family halcyra()
{
    Family f = standardFamily<&slotWrapper<::Halcyra>, &GenericAmp::setConfigDefaultsHalcyra,
        &GenericAmp::setProgramDefaultsHalcyra>(AmpTypeCode::typeHalcyra);
    addLayouts(
        f, configrecordlayouts::halcyra, paramrecordlayouts::halcyra, tuningarraylinks::twoRatios);
    addMappedControl(f);
    f.values = tarnValues().withTrimmerKeys(halcyraTrimmers);
    return f;
}

} // namespace familyrows
