/*
 * Writes the Velion6 record as text through the plain layout.
 */
#include "drivers/velion6/velion6records.h"
#include "tests/fitting/recordtext.h"

QString recordtext::of(const Velion6_Target &record)
{
    return plain(record);
}
