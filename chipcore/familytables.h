#ifndef CHIPCORE_FAMILYTABLES_H
#define CHIPCORE_FAMILYTABLES_H

#include <cstdint>
#include <map>
#include <vector>

// The chip families every driver knows: the chip identifier an instrument
// answers with, the family's command code (that identifier with its eight bits
// in reverse order) and the platform identifiers valid for the family.
namespace familytables
{

// Chip identifier to amp type.
std::map<uint16_t, int32_t> chipIds();
// Amp type to command code.
std::map<int32_t, uint16_t> ampCodes();
// Amp type to its valid platform identifiers.
std::map<int32_t, std::vector<int32_t>> validPlatformIds();

// Which of Chipcore's parsers takes a family's detection answers apart.
enum class DetectionParse : int8_t {
    velion4_6,
    velion16,
    cadmoVelion8,
    vx3,
    vo1Do2,
    tarnFamily,
    varnellEG
};

// How a family's identity checksum is made: over the identity's fields as parsed,
// over the data words of the answers, or over the paged words (compared before
// the answers are parsed).
enum class DetectionSum : int8_t { identityFields, answerWords, pagedWords };

// How an instrument of a family answers the detection: whether its frames take
// the 32-bit bit operations, the length and number of its detection frames, its
// parser and its checksum. For a sum over the identity's fields: whether MANF_ID
// and reserved2 count by their low bytes, whether the identity is the short one
// (MANF_reserve_1 to 4, no reserved3) and whether Platform_ID counts.
struct DetectionRow {
    int32_t ampType;
    bool wideBits;
    uint16_t frameBits;
    int frameCount;
    DetectionParse parse;
    DetectionSum sum;
    bool byteManfSum;
    bool shortIdentity;
    bool sumsPlatform;
};

// The row of an amp type; a family without one of its own answers as the Tarn
// family does.
const DetectionRow &detectionRow(int32_t ampType);

} // namespace familytables

#endif
