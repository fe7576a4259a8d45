#ifndef TESTS_CHIPCORE_HALCYRA_HALCYRAKEYS_H
#define TESTS_CHIPCORE_HALCYRA_HALCYRAKEYS_H

#include <string>

// The key of an equaliser band's gain.
inline std::string beq(int band)
{
    return "BEQ" + std::to_string(band) + "_gain";
}

#endif
