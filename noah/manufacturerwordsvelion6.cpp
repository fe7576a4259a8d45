/*
 * Runs the shared array reader on the Velion6 record type.
 */
#include "noah/manufacturerwords.h"

#include "drivers/velion6/velion6records.h"

QList<int> velion6ManufacturerWords(GenericAmp &amp)
{
    return reservedArrayWords<Velion6_MDA>(amp);
}
