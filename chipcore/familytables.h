#ifndef CHIPCORE_FAMILYTABLES_H
#define CHIPCORE_FAMILYTABLES_H

#include <cstdint>
#include <map>
#include <vector>

// The chip families every driver knows: the chip identifier an instrument
// answers with, the family's command code (that identifier with its eight bits
// in reverse order) and the platform identifiers valid for the family.
namespace familytables {

// Chip identifier to amp type.
std::map<uint16_t, int32_t> chipIds();
// Amp type to command code.
std::map<int32_t, uint16_t> ampCodes();
// Amp type to its valid platform identifiers.
std::map<int32_t, std::vector<int32_t>> validPlatformIds();

} // namespace familytables

#endif
