#ifndef CHIPCORE_CADMO_CADMODATALOG_H
#define CHIPCORE_CADMO_CADMODATALOG_H

#include <cstdint>

// The usage log of a Cadmo instrument as the driver hands it to its caller: 504
// values of 24 bits each, in the order the instrument sends them. Their meaning
// is the instrument's.
struct Cadmo_DataLog {
    int32_t values[504];
};
static_assert(sizeof(Cadmo_DataLog) == 504 * 4, "Cadmo_DataLog is a record of 504 32-bit values");

#endif
