/*
 * Keeps the per-family constants and serves them as lookup maps and detection rows. A single
 * families table feeds both chipIds and ampCodes, so an identifier and its command code can't
 * drift apart. Platform identifiers and detection rows are kept separately, so a new family needs
 * an entry in families and in validPlatformIds, and a detection row unless it answers as the Tarn
 * family does.
 */
#include "chipcore/familytables.h"

#include "chipcore/drivertypes.h"
#include "chipcore/frames.h"

namespace familytables
{

namespace
{

struct Family {
    uint16_t chipId;
    int32_t ampType;
    // The chip identifier with its bits reversed: 0x1A is 00011010, which reads backwards as
    // 01011000, or 88. A new row must keep this relation.
    uint16_t commandCode;
};

// clang-format off
constexpr Family families[] = {
    {0x5A, typeVO1, 90},       {0xAA, typeDO2, 85},      {0x9A, typeVX3, 89},
    {0x1A, typeBrisko, 88},    {0x3A, typeVelion4, 92},  {0x6A, typeTarn, 86},
    {0x2A, typeCadmo, 84},     {0x0A, typeTarnNr, 80},   {0x8A, typeHalcyra, 81},
    {0x4A, typeVarnellEg, 82}, {0xDA, typeVelion6, 91},  {0xBA, typeVelion8, 93},
    {0x06, typeVelion16, 96},
    // Halcyra450 answers with its own library's code byte and reply header;
    // its identity block has the Tarn family's layout and sum.
    {0xEA, typeHalcyra450, 87},
};
// clang-format on

using frames::longDetectionFrameBits;
using frames::pagedDetectionFrameBits;
using frames::wordFrameBits;
constexpr DetectionParse tarnParse = DetectionParse::tarnFamily;
constexpr DetectionSum fieldSum = DetectionSum::identityFields;

// DO2_Special and Miravo are told apart only once the answers are parsed; their
// rows give their checksum.
constexpr DetectionRow detectionRows[] = {
    { typeTarn, false, wordFrameBits, 4, tarnParse, fieldSum, false, false, false },
    { typeVelion4, false, longDetectionFrameBits, 2, DetectionParse::velion4_6,
        DetectionSum::answerWords, false, false, false },
    { typeVelion6, false, longDetectionFrameBits, 2, DetectionParse::velion4_6,
        DetectionSum::answerWords, false, false, false },
    { typeVelion16, true, pagedDetectionFrameBits, 1, DetectionParse::velion16,
        DetectionSum::pagedWords, false, false, false },
    { typeVO1, false, wordFrameBits, 4, DetectionParse::vo1Do2, fieldSum, true, true, false },
    { typeDO2, false, wordFrameBits, 4, DetectionParse::vo1Do2, fieldSum, true, true, false },
    { typeDO2_Special, false, wordFrameBits, 4, DetectionParse::vo1Do2, fieldSum, true, true,
        false },
    { typeVX3, false, wordFrameBits, 4, DetectionParse::vx3, fieldSum, true, false, false },
    { typeCadmo, false, wordFrameBits, 4, DetectionParse::cadmoVelion8, fieldSum, false, false,
        true },
    { typeMiravo, false, wordFrameBits, 4, DetectionParse::cadmoVelion8, fieldSum, false, false,
        true },
    { typeVelion8, false, wordFrameBits, 4, DetectionParse::cadmoVelion8, fieldSum, false, false,
        true },
    { typeVarnellEg, false, wordFrameBits, 4, DetectionParse::varnellEG, fieldSum, false, false,
        true },
};

} // namespace

// The fallback is the first row, so typeTarn must stay at the top of detectionRows. typeBrisko and
// typeTarnNr, for example, have no row and get it; its ampType field then reads typeTarn, so
// callers must keep the type they asked for.
const DetectionRow &detectionRow(int32_t ampType)
{
    for (const DetectionRow &row : detectionRows) {
        if (row.ampType == ampType)
            return row;
    }
    return detectionRows[0];
}

// Holds just the types that have a chip identifier of their own; typeDO2_Special and typeMiravo
// are absent here and from ampCodes.
std::map<uint16_t, int32_t> chipIds()
{
    std::map<uint16_t, int32_t> table;
    for (const Family &f : families)
        table[f.chipId] = f.ampType;
    return table;
}

std::map<int32_t, uint16_t> ampCodes()
{
    std::map<int32_t, uint16_t> table;
    for (const Family &f : families)
        table[f.ampType] = f.commandCode;
    return table;
}

// A platform identifier alone does not settle the family: 6 is valid for typeVO1, typeDO2, typeVX3
// and typeDO2_Special, and 16 for both typeTarnNr and typeHalcyra. The lists are therefore keyed
// by an amp type that is already known.
std::map<int32_t, std::vector<int32_t>> validPlatformIds()
{
    return {
        { typeVO1, { 0, 1, 2, 3, 4, 5, 6, 7 } },
        { typeDO2, { 0, 1, 2, 3, 4, 5, 6, 7 } },
        { typeVX3, { 6 } },
        { typeBrisko, { 7 } },
        { typeVelion4, { 21 } },
        { typeTarn, { 9, 11, 15 } },
        { typeCadmo, { 10, 14 } },
        { typeTarnNr, { 16, 22 } },
        { typeHalcyra, { 16 } },
        { typeVarnellEg, { 19 } },
        { typeVelion6, { 20 } },
        { typeVelion8, { 23 } },
        { typeVelion16, { 24 } },
        { typeDO2_Special, { 6 } },
        { typeMiravo, { 10, 14 } },
        { typeHalcyra450, { 8 } },
    };
}

} // namespace familytables
