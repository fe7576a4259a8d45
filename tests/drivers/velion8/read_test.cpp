#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "drivers/velion8/velion8image.h"
#include "drivers/velion8/velion8read.h"
#include "velion8fixture.h"

namespace
{

class Velion8ReadTest : public Velion8Test
{
protected:
    void SetUp() override
    {
        Velion8Test::SetUp();
        open(drivercommon::typeHipro);
    }

    // The instrument holds the image of records packed by the library, with
    // changes made to single bits afterwards and its sum written again.
    void instrumentHolds(const std::function<void(std::array<uint16_t, 76> &)> &change)
    {
        velion8::encodeProgramWords();
        std::copy(ear().image.begin(), ear().image.end(), left.memory.begin());
        change(left.memory);
        left.writeImageChecksum();
        resetLibrary();
        open(drivercommon::typeHipro);
    }
};

TEST_F(Velion8ReadTest, AGoodReadClampsToTheMaximaAndBecomesTheShadow)
{
    ear().params.BEQ1_gain[0] = 20;
    ear().params.C1_TK[2] = 7;
    instrumentHolds([](std::array<uint16_t, 76> &m) {
        m[12] |= 0xF; // program 1: input_mux 15
        m[13] |= 0x1F; // program 1: BEQ1_gain 31
        m[11] |= 31; // program 0: TimeConstants 31
        m[7] |= 7 << 12; // program 0: Noise_Reduction 7
        m[26] |= 0x8000; // VC_Prompt_Mode bits 2 and 1
        m[27] |= 0x8000;
        m[47] |= 7 << 13; // Tone_Level 7
        m[73] = 40; // VC_pos
        m[74] = 23;
        m[75] = 0x2107;
    });
    ear().platformId = 9;
    ASSERT_EQ(velion8::readInstrument(), 0);
    const Velion8_Params &p = ear().params;
    EXPECT_EQ(p.BEQ1_gain[1], 20);
    EXPECT_EQ(p.BEQ1_gain[0], 20) << "a value at its maximum is kept";
    EXPECT_EQ(p.input_mux[1], 15);
    EXPECT_EQ(p.TimeConstants[0], 8);
    EXPECT_EQ(p.Noise_Reduction[0], 4);
    EXPECT_EQ(p.C1_TK[2], 7);
    const Velion8_Config &c = ear().config;
    EXPECT_EQ(c.VC_Prompt_Mode, 4);
    EXPECT_EQ(c.Tone_Level, 6);
    EXPECT_EQ(c.VC_pos, 31);
    EXPECT_EQ(c.AlgVer_Major, 1);
    EXPECT_EQ(c.AlgVer_Minor, 7);
    EXPECT_EQ(ear().language, velion8::Russian);
    EXPECT_EQ(ear().platformId, 23);
    EXPECT_EQ(ear().image[71], 0) << "the sum word is cleared by the check";
    int changed[18];
    EXPECT_EQ(velion8::changedBlocks(changed), 0) << "the image read is the shadow";
}

TEST_F(Velion8ReadTest, AWrongSumKeepsTheValuesAsReadAndTheOldShadow)
{
    instrumentHolds([](std::array<uint16_t, 76> &m) { m[13] |= 0x1F; });
    left.memory[71] = static_cast<uint16_t>(left.memory[71] + 1);
    ear().shadow.fill(0x5555);
    EXPECT_EQ(velion8::readInstrument(), 6);
    EXPECT_EQ(ear().params.BEQ1_gain[1], 31) << "not lowered";
    EXPECT_EQ(ear().shadow[0], 0x5555);
    EXPECT_EQ(ear().platformId, 23);

    platform::instrumentSimulator().setResponder(0, {});
    EXPECT_EQ(velion8::readInstrument(), 2);
}

TEST_F(Velion8ReadTest, TheChecksRefuseOnlyValuesAboveTheirMaxima)
{
    struct Case {
        const char *what;
        std::function<void(Velion8_Params &, Velion8_Config &)> set;
        int16_t result;
    };
    const Case cases[] = {
        { "BEQ1_gain 20", [](Velion8_Params &p, Velion8_Config &) { p.BEQ1_gain[3] = 20; }, 0 },
        { "BEQ1_gain 21", [](Velion8_Params &p, Velion8_Config &) { p.BEQ1_gain[3] = 21; }, 3 },
        { "BEQ1_gain -1", [](Velion8_Params &p, Velion8_Config &) { p.BEQ1_gain[0] = -1; }, 0 },
        { "matrix_gain 48", [](Velion8_Params &p, Velion8_Config &) { p.matrix_gain[4] = 48; }, 3 },
        { "TimeConstants 9", [](Velion8_Params &p, Velion8_Config &) { p.TimeConstants[0] = 9; },
            3 },
        { "VC_Digital_Startup 100",
            [](Velion8_Params &, Velion8_Config &c) { c.VC_Digital_Startup = 100; }, 0 },
        { "VC_Digital_Startup 101",
            [](Velion8_Params &, Velion8_Config &c) { c.VC_Digital_Startup = 101; }, 3 },
        { "AlgVer_Major 300", [](Velion8_Params &, Velion8_Config &c) { c.AlgVer_Major = 300; },
            0 },
        { "test 9999", [](Velion8_Params &, Velion8_Config &c) { c.test = 9999; }, 0 },
        { "reserved1 -1", [](Velion8_Params &, Velion8_Config &c) { c.reserved1 = -1; }, 0 },
        { "MANF_ID 256", [](Velion8_Params &, Velion8_Config &c) { c.MANF_ID = 256; }, 3 },
        { "MANF_reserve_3 65535",
            [](Velion8_Params &, Velion8_Config &c) { c.MANF_reserve_3 = 65535; }, 0 },
        { "MANF_reserve_3 65536",
            [](Velion8_Params &, Velion8_Config &c) { c.MANF_reserve_3 = 65536; }, 3 },
        { "VC_pos 32", [](Velion8_Params &, Velion8_Config &c) { c.VC_pos = 32; }, 3 },
    };
    for (const Case &c : cases) {
        Velion8_Params params {};
        Velion8_Config config {};
        c.set(params, config);
        const Velion8_Params givenParams = params;
        const Velion8_Config givenConfig = config;
        EXPECT_EQ(
            velion8::checkParamsRange(params, false) | velion8::checkConfigRange(config, false),
            c.result)
            << c.what;
        EXPECT_EQ(std::memcmp(&params, &givenParams, sizeof params), 0) << c.what;
        EXPECT_EQ(std::memcmp(&config, &givenConfig, sizeof config), 0) << c.what;
    }
    Velion8_Config config {};
    config.MANF_reserve_3 = 70000;
    config.MANF_ID = -5;
    EXPECT_EQ(velion8::checkConfigRange(config, true), 0);
    EXPECT_EQ(config.MANF_reserve_3, 65535);
    EXPECT_EQ(config.MANF_ID, -5);
}

// Another family's manufacturing area, each family's replies in its own layout.
class Velion8OtherFamilyTest : public Velion8ReadTest
{
protected:
    void queueFrames(int bits, const std::vector<std::vector<uint16_t>> &replies)
    {
        for (const std::vector<uint16_t> &words : replies)
            platform::instrumentSimulator().queueReply(
                elementReply(headerAndWords(bits, 0, words)));
    }
    Generic_Detect_data &detect() { return ear().detect; }
};

TEST_F(Velion8OtherFamilyTest, TheOldestPlatformsSendTwoShortFrames)
{
    detect().reserved1 = 77;
    detect().ModelID = 12;
    queueFrames(80, { { 0x3412, 0x0507, 0xAB01, 0x1111 }, { 0x2222, 0x3333, 0x4444, 0x5555 } });
    ASSERT_EQ(velion8::detectOtherFamily(5), 0);
    const Frames sent = frames();
    ASSERT_EQ(sent.size(), 2u);
    for (int f = 0; f < 2; ++f) {
        EXPECT_EQ(sent[f].bitCount, 80);
        EXPECT_EQ(sent[f].field(0, 4), 4u);
        EXPECT_EQ(sent[f].field(4, 4), static_cast<uint32_t>(f));
        EXPECT_EQ(sent[f].field(8, 8), 85u);
        EXPECT_EQ(sent[f].field(16, 32) | sent[f].field(48, 32), 0u);
    }
    EXPECT_EQ(detect().MANF_ID, 0x12);
    EXPECT_EQ(detect().reserved2, 0x34);
    EXPECT_EQ(detect().AlgVer_Minor, 7);
    EXPECT_EQ(detect().AlgVer_Major, 5);
    EXPECT_EQ(detect().Platform_ID, 1);
    EXPECT_EQ(detect().reserved1, 0) << "cleared, not in this layout";
    EXPECT_EQ(detect().ModelID, 12) << "kept";
    EXPECT_EQ(detect().MANF_reserve_1, 0x1111);
    EXPECT_EQ(detect().MANF_reserve_4, 0x4444);
    EXPECT_EQ(detect().MANF_reserve_5, 0);
    EXPECT_EQ(detect().reserved4, 0);
}

TEST_F(Velion8OtherFamilyTest, FourFrameLayouts)
{
    struct Case {
        int16_t platform;
        uint32_t code;
        std::function<void(const Generic_Detect_data &)> check;
    };
    const std::vector<std::vector<uint16_t>> replies
        = { { 0xB4AB, 0x0302, 0x8A0A, 0x0042 }, { 0x1001, 0x1002, 0x1003, 0x1004 },
              { 0x2001, 0x2002, 0x2003, 0x2004 }, { 0x3001, 0x3002, 0x3003, 0x3004 } };
    const Case cases[] = {
        { 6, 89,
            [](const Generic_Detect_data &d) {
                EXPECT_EQ(d.MANF_ID, 0xAB);
                EXPECT_EQ(d.reserved2, 0xB4);
                EXPECT_EQ(d.Platform_ID, 0x0A);
                EXPECT_EQ(d.MANF_reserve_1, 0x0042);
                EXPECT_EQ(d.MANF_reserve_5, 0x1004);
                EXPECT_EQ(d.MANF_reserve_9, 0x2004);
                EXPECT_EQ(d.MANF_reserve_10, 0x3001);
                EXPECT_EQ(d.reserved3, 0);
            } },
        { 7, 88,
            [](const Generic_Detect_data &d) {
                EXPECT_EQ(d.MANF_ID, 0xAB);
                EXPECT_EQ(d.AlgVer_Minor, 2);
                EXPECT_EQ(d.AlgVer_Major, 3);
                EXPECT_EQ(d.Platform_ID, 0x0A) << "the low byte of reserved1";
                EXPECT_EQ(d.reserved1, static_cast<int16_t>(0x8A0A));
                EXPECT_EQ(d.reserved2, 0x42);
                EXPECT_EQ(d.reserved3, 0x1001);
                EXPECT_EQ(d.MANF_reserve_3, 0x1004);
                EXPECT_EQ(d.MANF_reserve_7, 0x2004);
                EXPECT_EQ(d.MANF_reserve_10, 0x3003);
            } },
        { 18, 81,
            [](const Generic_Detect_data &d) {
                EXPECT_EQ(d.reserved1, static_cast<int16_t>(0x8A0A));
            } },
        { 10, 84,
            [](const Generic_Detect_data &d) {
                EXPECT_EQ(d.Platform_ID, static_cast<int16_t>(0x8A0A)) << "the whole word";
                EXPECT_EQ(d.reserved1, 0x42);
                EXPECT_EQ(d.reserved2, 0);
                EXPECT_EQ(d.MANF_reserve_1, 0x1001);
                EXPECT_EQ(d.MANF_reserve_8, 0x2004);
                EXPECT_EQ(d.MANF_reserve_10, 0x3002);
            } },
        { 19, 82,
            [](const Generic_Detect_data &d) {
                EXPECT_EQ(d.Platform_ID, 0x34AB) << "fifteen bits";
                EXPECT_EQ(d.reserved1, static_cast<int16_t>(0x8A0A));
                EXPECT_EQ(d.reserved2, 0x42);
                EXPECT_EQ(d.MANF_ID, 0x1001);
                EXPECT_EQ(d.MANF_reserve_1, 0x1002);
                EXPECT_EQ(d.MANF_reserve_10, 0x3003);
            } },
    };
    for (const Case &c : cases) {
        clearFrames();
        queueFrames(80, replies);
        ASSERT_EQ(velion8::detectOtherFamily(c.platform), 0) << c.platform;
        ASSERT_EQ(frames().size(), 4u);
        EXPECT_EQ(frames()[3].field(8, 8), c.code);
        EXPECT_EQ(frames()[3].field(4, 4), 3u);
        c.check(detect());
    }
}

TEST_F(Velion8OtherFamilyTest, TheNewestPlatformsSendTwoLongFrames)
{
    struct Case {
        int16_t platform;
        uint32_t header;
    };
    // Command 4, frame index and code: platform 20 with a five-element command.
    const Case cases[] = { { 20, 4u | 0u << 5 | 91u << 9 }, { 21, 4u | 0u << 4 | 92u << 8 } };
    for (const Case &c : cases) {
        clearFrames();
        queueFrames(176, { { 0x8015, 0x0403, 0x6ABC, 0x0777, 1, 2, 3, 4, 5, 6 }, { 7, 8, 9, 10 } });
        ASSERT_EQ(velion8::detectOtherFamily(c.platform), 0);
        const Frames sent = frames();
        ASSERT_EQ(sent.size(), 2u);
        EXPECT_EQ(sent[0].bitCount, 176);
        EXPECT_EQ(sent[0].field(0, 16), c.header) << c.platform;
        EXPECT_EQ(sent[1].field(0, 16), c.header | (c.platform == 20 ? 1u << 5 : 1u << 4))
            << c.platform;
        const Generic_Detect_data &d = detect();
        EXPECT_EQ(d.Platform_ID, 0x15);
        EXPECT_EQ(d.AlgVer_Minor, 3);
        EXPECT_EQ(d.AlgVer_Major, 4);
        EXPECT_EQ(d.MANF_ID, 0xABC);
        EXPECT_EQ(d.LayoutVersion, 6);
        EXPECT_EQ(d.ModelID, 0x777);
        EXPECT_EQ(d.MANF_reserve_1, 1);
        EXPECT_EQ(d.MANF_reserve_6, 6) << "from the last elements of the long reply";
        EXPECT_EQ(d.MANF_reserve_7, 7);
        EXPECT_EQ(d.MANF_reserve_10, 10);
    }
}

TEST_F(Velion8OtherFamilyTest, APlatformWithoutDetectFramesSendsNothing)
{
    for (int16_t platform : { 2, 17, 23 }) {
        detect().MANF_ID = 5;
        EXPECT_EQ(velion8::detectOtherFamily(platform), 2) << platform;
        EXPECT_EQ(detect().MANF_ID, 0) << "the record is cleared";
    }
    EXPECT_TRUE(frames().empty());
}

// A frame that does not come back ends the reading with its failure; it is not
// reported as success with its fields left at 0.
TEST_F(Velion8OtherFamilyTest, TheFirstFailedFrameEndsTheReading)
{
    platform::instrumentSimulator().queueReply(platform::SimReply::none());
    queueFrames(80, { { 1, 2, 3, 4 }, { 1, 2, 3, 4 }, { 1, 2, 3, 4 } });
    EXPECT_EQ(velion8::detectOtherFamily(7), 2);
    EXPECT_EQ(frames().size(), 1u);
    EXPECT_EQ(detect().MANF_ID, 0);
}

TEST_F(Velion8OtherFamilyTest, SimulationClearsAndSendsNothing)
{
    velion8::state().selectedInterface = drivercommon::typeSimulation;
    detect().MANF_ID = 5;
    EXPECT_EQ(velion8::detectOtherFamily(7), 0);
    EXPECT_EQ(detect().MANF_ID, 0);
    EXPECT_TRUE(frames().empty());
}

} // namespace
