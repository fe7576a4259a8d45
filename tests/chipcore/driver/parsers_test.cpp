/*
 * Checks which bits of a detection answer each parser turns into which named field, and which
 * words the two checksum routines add up. The buffer holds a different value in every 16-bit word,
 * so a field read from the wrong place gives a wrong number. The helpers word, low and high state
 * the value expected from a given word, and the tables of expected fields are written with them.
 */
#include <utility>

#include <gtest/gtest.h>

#include "testdriver.h"

namespace
{

// A detection buffer whose 16-bit word n (at bit 16n) holds 0xA0 + n in its high
// byte and n in its low byte, so that every field shows where it was read.
std::vector<uint8_t> patternBuffer()
{
    // One byte stands for one bit, and 352 bits make 22 words of 16.
    std::vector<uint8_t> bits(352, 0);
    for (int n = 0; n < 22; ++n) {
        // Word 3, for example, is 0xA303. Its bits are stored lowest first, so bit 48 of the
        // buffer is the lowest bit of that word.
        const uint32_t word = ((0xA0u + n) << 8) | n;
        for (int i = 0; i < 16; ++i)
            bits[16 * n + i] = (word >> i) & 1;
    }
    return bits;
}

int32_t word(int n)
{
    return ((0xA0 + n) << 8) | n;
}
int32_t low(int n)
{
    return n;
}
int32_t high(int n)
{
    return 0xA0 + n;
}

using Parser = void (Chipcore::*)(const uint8_t *);

// One parser with the complete map it has to produce, so an extra field fails as well as a missing
// one. checksumWord is the number of the word holding the checksum, not the checksum itself.
struct Case {
    const char *parser;
    Parser parse;
    DetectionInfoMap expected;
    int32_t checksumWord;
};

TEST(DetectionParsers, EveryFieldComesFromItsPlace)
{
    // In the layouts with 80-bit answers, each answer opens with a word that feeds no field, which
    // is why 0, 5, 10 and 15 are absent from their lists. Velion4_6 has answers of 11 words and
    // skips 0 and 11 instead. Masks show fields narrower than a word: word 3 is 0xA303, so its low
    // 12 bits give a MANF_ID of 0x303 and its top 4 bits a LayoutVersion of 0xA.
    const Case cases[] = {
        { "Velion4_6", &Chipcore::parseDetectionDataVelion4_6,
            { { "Platform_ID", word(1) & 0x7FFF }, { "AlgVer_Major", high(2) },
                { "AlgVer_Minor", low(2) }, { "MANF_ID", word(3) & 0xFFF },
                { "LayoutVersion", 0xA }, { "ModelID", word(4) }, { "MANF_reserve_1", word(5) },
                { "MANF_reserve_2", word(6) }, { "MANF_reserve_3", word(7) },
                { "MANF_reserve_4", word(8) }, { "MANF_reserve_5", word(9) },
                { "MANF_reserve_6", word(10) }, { "MANF_reserve_7", word(12) },
                { "MANF_reserve_8", word(13) }, { "MANF_reserve_9", word(14) },
                { "MANF_reserve_10", word(15) } },
            21 },
        { "CadmoVelion8", &Chipcore::parseDetectionDataCadmoVelion8,
            { { "Platform_ID", word(3) }, { "AlgVer_Major", high(2) }, { "AlgVer_Minor", low(2) },
                { "MANF_ID", low(1) }, { "reserved1", word(4) }, { "MANF_reserve_1", word(6) },
                { "MANF_reserve_2", word(7) }, { "MANF_reserve_3", word(8) },
                { "MANF_reserve_4", word(9) }, { "MANF_reserve_5", word(11) },
                { "MANF_reserve_6", word(12) }, { "MANF_reserve_7", word(13) },
                { "MANF_reserve_8", word(14) }, { "MANF_reserve_9", word(16) },
                { "MANF_reserve_10", word(17) } },
            19 },
        { "VX3", &Chipcore::parseDetectionDataVX3,
            { { "Platform_ID", low(3) }, { "AlgVer_Major", high(2) }, { "AlgVer_Minor", low(2) },
                { "MANF_ID", low(1) }, { "reserved1", word(3) }, { "reserved2", high(1) },
                { "MANF_reserve_1", word(4) }, { "MANF_reserve_2", word(6) },
                { "MANF_reserve_3", word(7) }, { "MANF_reserve_4", word(8) },
                { "MANF_reserve_5", word(9) }, { "MANF_reserve_6", word(11) },
                { "MANF_reserve_7", word(12) }, { "MANF_reserve_8", word(13) },
                { "MANF_reserve_9", word(14) }, { "MANF_reserve_10", word(16) } },
            19 },
        { "VO1_DO2", &Chipcore::parseDetectionDataVO1_DO2,
            { { "Platform_ID", low(3) }, { "AlgVer_Major", high(2) }, { "AlgVer_Minor", low(2) },
                { "MANF_ID", low(1) }, { "reserved1", word(3) }, { "reserved2", high(1) },
                { "MANF_reserve_1", word(4) }, { "MANF_reserve_2", word(6) },
                { "MANF_reserve_3", word(7) }, { "MANF_reserve_4", word(8) } },
            9 },
        { "TarnFamily", &Chipcore::parseDetectionDataTarnFamily,
            { { "Platform_ID", low(3) }, { "AlgVer_Major", high(2) }, { "AlgVer_Minor", low(2) },
                { "MANF_ID", low(1) }, { "reserved1", word(3) }, { "reserved2", word(4) },
                { "reserved3", word(6) }, { "MANF_reserve_1", word(7) },
                { "MANF_reserve_2", word(8) }, { "MANF_reserve_3", word(9) },
                { "MANF_reserve_4", word(11) }, { "MANF_reserve_5", word(12) },
                { "MANF_reserve_6", word(13) }, { "MANF_reserve_7", word(14) },
                { "MANF_reserve_8", word(16) }, { "MANF_reserve_9", word(17) },
                { "MANF_reserve_10", word(18) } },
            19 },
        { "VarnellEG", &Chipcore::parseDetectionDataVarnellEG,
            { { "Platform_ID", word(1) & 0x7FFF }, { "AlgVer_Major", high(2) },
                { "AlgVer_Minor", low(2) }, { "MANF_ID", word(6) }, { "reserved1", word(3) },
                { "reserved2", word(4) }, { "MANF_reserve_1", word(7) },
                { "MANF_reserve_2", word(8) }, { "MANF_reserve_3", word(9) },
                { "MANF_reserve_4", word(11) }, { "MANF_reserve_5", word(12) },
                { "MANF_reserve_6", word(13) }, { "MANF_reserve_7", word(14) },
                { "MANF_reserve_8", word(16) }, { "MANF_reserve_9", word(17) },
                { "MANF_reserve_10", word(18) } },
            19 },
    };
    const std::vector<uint8_t> buffer = patternBuffer();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.parser);
        // A new driver for each parser keeps fields and checksums of the case before out of the
        // comparison. The parsers are called directly, so the family given here need not match the
        // layout.
        TestDriver driver(testFamily(typeHalcyra));
        (driver.*c.parse)(buffer.data());
        EXPECT_EQ(driver.getDetectionInfo(), c.expected);
        EXPECT_EQ(driver.detectChecksum(), word(c.checksumWord));
        // The map keeps the full value while getPlatformId returns 16 signed bits: word 3 is 41731
        // in the map and comes back as -23805.
        EXPECT_EQ(driver.getPlatformId(), static_cast<int16_t>(c.expected.at("Platform_ID")));
    }
}

TEST(DetectionParsers, Velion16StoresItsIdentityInTheMda)
{
    // This layout is checked apart from the table because its parser also writes to the MDA map.
    // Its version takes three bytes, build, minor and major, from bits 64 to 87.
    const std::vector<uint8_t> buffer = patternBuffer();
    TestDriver driver(testFamily(typeVelion16));
    driver.parseDetectionDataVelion16(buffer.data());
    // clang-format off
    const DetectionInfoMap expected = {
        {"Platform_ID", word(2)},         {"AlgVer_Build", low(4)},         {"AlgVer_Minor", high(4)},
        {"AlgVer_Major", low(5)},         {"MANF_ID", word(6) & 0xFFF},     {"LayoutVersion", 0xA},
        {"ModelID", word(7)},             {"MANF_reserve_1", word(8)},      {"MANF_reserve_2", word(9)},
        {"MANF_reserve_3", word(10)},     {"MANF_reserve_4", word(11)},     {"MANF_reserve_5", word(12)},
        {"MANF_reserve_6", word(13)},     {"MANF_reserve_7", word(14)},     {"MANF_reserve_8", word(15)},
        {"MANF_reserve_9", word(16)},     {"MANF_reserve_10", word(17)}};
    // clang-format on
    EXPECT_EQ(driver.getDetectionInfo(), expected);
    // The ten MANF_reserve words are stored again as MDA_0 to MDA_9, so the numbers differ by one:
    // MDA_0 is MANF_reserve_1, from word 8.
    const ParamsMap mda = driver.storedMda();
    EXPECT_EQ(mda.at("MDA_0"), word(8));
    EXPECT_EQ(mda.at("MDA_9"), word(17));
    EXPECT_EQ(mda.at("ModelID"), word(7));
    EXPECT_EQ(driver.getPlatformId(), static_cast<int16_t>(word(2)));
}

TEST(DetectionChecksums, SumsOverTheirWords)
{
    const std::vector<uint8_t> buffer = patternBuffer();
    TestDriver driver(testFamily(typeVelion4));
    // Words 1 to 10 of the first answer and 1 to 9 of the second (words 12 to 20).
    uint32_t sum4 = 0;
    // Words 0 and 11, which open the two answers, are left out, and so is word 21, which holds the
    // checksum.
    for (int n : { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20 })
        sum4 += static_cast<uint32_t>(word(n));
    // The sum is 829383, and its low 16 bits, 42951 or 0xA7C7, are what the routine returns.
    EXPECT_EQ(driver.calculateDetectChecksumVelion4(buffer.data()), static_cast<uint16_t>(sum4));
    // The 32-bit words at bits 32 to 287 are the 16-bit words 2 to 17 in pairs.
    uint32_t sum16 = 0;
    // The lower-numbered word is the low half, so the first pair gives 0xA303A202. The sum wraps
    // at 32 bits and ends at 0x50554848. Words 18 and 19 are left out because they hold the
    // checksum in this layout.
    for (int n = 2; n < 18; n += 2)
        sum16 += static_cast<uint32_t>(word(n)) | static_cast<uint32_t>(word(n + 1)) << 16;
    EXPECT_EQ(driver.calculateDetectChecksumVelion16(buffer.data()), sum16);
}

} // namespace
