/*
 * Writes the two Velion8 records as text, plain for one and eight-channel for the other.
 */
#include "drivers/velion8/velion8records.h"
#include "tests/fitting/recordtext.h"

QString recordtext::of(const Velion8_Target &record)
{
    return plain(record);
}

QString recordtext::of(const Velion8_Target2 &record)
{
    return eightChannels(record);
}
