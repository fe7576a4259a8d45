/*
 * Turns the slot's type code into a pointer to the wrapper that the slot itself holds, seen as its
 * DriverLibrary base, a conversion that needs the full definition of each wrapper class.
 */
#include "instrument/familylibrary.h"

#include "instrument/amptypecode.h"
#include "instrument/brisko.h"
#include "instrument/cadmo.h"
#include "instrument/calder.h"
#include "instrument/genericamp.h"
#include "instrument/halcyra.h"
#include "instrument/halcyra450.h"
#include "instrument/lumbravx3.h"
#include "instrument/tarn.h"
#include "instrument/tarnnr.h"
#include "instrument/varnelleg.h"
#include "instrument/velion4.h"
#include "instrument/velion6.h"
#include "instrument/velion8.h"
#include "instrument/vx.h"

using namespace AmpTypeCode;

// The pointer is to a member of amp, so it must not outlive the slot, and after a change of type
// it still points at the earlier wrapper.
DriverLibrary *familyLibrary(GenericAmp &amp)
{
    switch (amp.ampType()) {
    // These three codes share one wrapper, so the pointer alone does not tell them apart.
    case typeVO1:
    case typeDO2:
    case typeDO2_Special:
        return &amp.ampVX;
    case typeVX3:
        return &amp.ampLumbraVX3;
    case typeBrisko:
        return &amp.ampBrisko;
    case typeHalcyra450:
        return &amp.ampHalcyra450;
    case typeTarn:
        return &amp.ampTarn;
    case typeCadmo:
    case typeCadmo4:
        return &amp.ampCadmo;
    case typeTarnNr:
        return &amp.ampTarnNR;
    case typeHalcyra:
        return &amp.ampHalcyra;
    case typeVarnellEg:
        return &amp.ampVarnellEG;
    case typeVelion4:
        return &amp.ampVelion4;
    case typeVelion8:
        return &amp.ampVelion8;
    case typeCalder:
        return &amp.ampCalder;
    case typeVelion6:
        return &amp.ampVelion6;
    default:
        return nullptr;
    }
}
