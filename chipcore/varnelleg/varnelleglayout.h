#ifndef CHIPCORE_VARNELLEG_VARNELLEGLAYOUT_H
#define CHIPCORE_VARNELLEG_VARNELLEGLAYOUT_H

#include <vector>

#include "chipcore/drivertypes.h"
#include "chipcore/packed/genericpacked.h"

// The VarnellEG chip's parameters: where they lie in its 1024-bit image and its
// 256-bit manufacturer data area, their largest values and the values of the
// simulated instrument.
namespace varnelleglayout
{

// Program fields, in bits from the program's first bit (96 x program); the
// matrix gain and the band gains are packed apart.
const std::vector<PackedField> &programFields();
// The matrix gain's fine part, from the program's first bit; the coarse part
// follows it.
constexpr int32_t matrixFineOffset = 9;
// Configuration fields, in bits from the configuration base bit 960; ATC is the
// bit below it, the last bit of program 9's slot.
const std::vector<PackedField> &configFields();
// VC_pos: the instrument's own, read but never written.
constexpr PackedField vcPosition = { "VC_pos", 32, 15 };
// The configuration bits from VC_pos to the end, written as 0 before the sum.
constexpr int32_t clearedConfigOffset = 32;
constexpr int32_t clearedConfigBits = 32;

// The MDA image fields, 16 bits each, in the order the MDA checksum adds them.
const std::vector<PackedField> &mdaFields();
// The MDA checksum, after 32 bits that are always 0.
constexpr PackedField mdaChecksum = { "checksum", 240, 16 };
// The MDA values that come from detection into the MDA map, in that order.
const std::vector<const char *> &detectedMdaKeys();

const LimitsMap &configLimits();
const LimitsMap &programLimits();
const LimitsMap &mdaLimits();

// The simulated instrument's program values besides the band gains, and its
// configuration values.
const ParamsMap &simulatedProgram();
const ParamsMap &simulatedConfig();

} // namespace varnelleglayout

#endif
