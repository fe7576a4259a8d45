/*
 * Runs the shared array reader on the Velion4 record type.
 */
#include "noah/manufacturerwords.h"

#include "drivers/velion4/velion4records.h"

QList<int> velion4ManufacturerWords(GenericAmp &amp)
{
    return reservedArrayWords<Velion4_MDA>(amp);
}
