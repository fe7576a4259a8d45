/*
 * Runs the library against simulated instruments and checks the words that cross between the two.
 * Settings go from the records through Load into the instrument's memory, and Read brings them
 * back, so a test can look at the packed words, change them or spoil a check word on the way. The
 * image tests work on the memory words, the MDA tests on the mda array, and the identity tests on
 * what Detect makes of several reply formats. A covered word changed by hand needs writeChecksums
 * afterwards, or the next read reports 6.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/clock.h"
#include "platform/programfolder.h"
#include "platform/simulator/instrumentsimulator.h"
#include "platform/velionsim/velion4instrument.h"
#include "velion4library.h"

namespace
{

// One Velion4 instrument on each channel behind the Proxel programmer.
class Velion4ImageTest : public ::testing::Test
{
protected:
    // Simulator, clock, instruments and program folder are in place before the interface type is
    // set and the driver initialised, as those calls may already use them.
    void SetUp() override
    {
        ASSERT_TRUE(velion4Library().isOpen()) << velion4Library().errorText();
        platform::instrumentSimulator().reset();
        platform::setClock(&clock);
        left.install();
        right.install();
        platform::setProgramFolder(PROXEL_FIXTURE_DIR);
        ASSERT_EQ(VELION4(Set_interface_type)(5), 0);
        ASSERT_EQ(VELION4(InitializeDriver)(), 0);
        // The library keeps the active program across initialisations.
        for (int16_t ear : { 1, 0 }) {
            // Going through 1 before 0 leaves the left ear selected, which the tests rely on when
            // they look at left.memory.
            ASSERT_EQ(VELION4(Set_RL_channel)(ear), 0);
            ASSERT_EQ(VELION4(SetProgram)(0), 0);
        }
    }
    void TearDown() override
    {
        // The instruments and the clock are members of the fixture, so the library is closed while
        // they still exist.
        VELION4(Close)();
        platform::setClock(nullptr);
        platform::setProgramFolder("");
    }

    // Takes copies, because Set_config writes into the record it is given: the caller's record
    // stays as it was for a later comparison. The instrument's memory gets the settings with the
    // next Load.
    void store(Velion4_Params params, Velion4_Config config)
    {
        ASSERT_EQ(VELION4(Set_config)(1, &config), 0);
        ASSERT_EQ(VELION4(Set_params)(1, &params), 0);
    }

    platform::ManualClock clock;
    // The numbers are the channels and match what Set_RL_channel selects: 0 for left, 1 for right.
    platform::Velion4Instrument left { 0 };
    platform::Velion4Instrument right { 1 };
};

// A three-bit step field of the image can hold 7, one past the model's tables of
// seven rows. A read that fails its checksum keeps the unchecked steps; the
// model then takes such a step as the last row instead of reading past a table.
TEST_F(Velion4ImageTest, StepsPastTheirTablesAreHeldToTheLastRow)
{
    const auto responseAfterFailedRead = [this](uint16_t step) {
        // Puts one step into four three-bit fields: 7 gives 4095 and 6 gives 3510. Each program
        // has six words, so words 4 and 5 belong to program 0, the active one, and the response
        // depends on them.
        const uint16_t ratios = static_cast<uint16_t>(step | step << 3 | step << 6 | step << 9);
        left.memory[4] = ratios; // C1 to C4 ratio
        left.memory[5]
            = static_cast<uint16_t>(step | step << 3 | step << 6); // low cut, high cut, MPO
        left.writeChecksums();
        // Has to follow writeChecksums, which would make the word right again. The read fails for
        // both steps, so the two responses come about in the same way.
        ++left.memory[37]; // the image check word: the read fails its checksum
        EXPECT_EQ(VELION4(Read)(-1), 6);
        Velion4_Response response {};
        EXPECT_EQ(VELION4(Get_FR_array)(60, &response), 0);
        return std::vector<float>(response.element, response.element + 65);
    };
    // Step 6 is the last of the seven rows, so equal responses show that 7 was held to it.
    const std::vector<float> past = responseAfterFailedRead(7);
    EXPECT_EQ(past, responseAfterFailedRead(6));
}

// Every field at a value within its range and its width.
void fillRecords(Velion4_Params &p, Velion4_Config &c)
{
    // Treats the record as 27 consecutive rows of five int16_t, one column per program. The highs
    // table follows the order of the members, so a member added or moved needs the same change
    // there.
    auto *rows = reinterpret_cast<int16_t(*)[5]>(&p);
    const int16_t highs[27] = { 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 6, 6, 6, 6, 1, 1, 6,
        6, 6, 47, 6, 3, 7, 7, 6 };
    // Row 12 with the high 6 gets 5, 1, 4, 0, 3 for the five programs. The shift of 3 makes
    // neighbouring programs differ in each row, so a mix-up of programs shows.
    for (int r = 0; r < 27; ++r)
        for (int prog = 0; prog < 5; ++prog)
            rows[r][prog] = static_cast<int16_t>((r + 3 * prog) % (highs[r] + 1));
    // Starts from zeros, so fields not set below stay 0. The values 27, 21, 8 and 4 occur once
    // each, which makes their place in the packed words easy to find.
    c = Velion4_Config {};
    c.ATC = 1;
    c.Auto_Save = 1;
    c.Cal_Input = 1;
    c.Dir_Spacing = 5;
    c.MAP_HC = 1;
    c.MAP_TK = 2;
    c.Mic_Cal = 27;
    c.number_of_programs = 3;
    c.Power_On_Level = 2;
    c.Power_On_Delay = 3;
    c.Program_StartUp = 2;
    c.Out_Mode = 1;
    c.Switch_Mode = 2;
    c.Switch_Tone = 1;
    c.T2_DIR = 1;
    c.Tone_Frequency = 3;
    c.Tone_Level = 2;
    c.Time_Constants = 8;
    c.VC_AnalogRange = 3;
    c.VC_Beep_Enable = 1;
    c.VC_DigitalNumSteps = 4;
    c.VC_DigitalStepSize = 5;
    c.VC_Enable = 1;
    c.VC_Mode = 1;
    c.VC_Startup = 21;
}

TEST_F(Velion4ImageTest, ZeroRecordsPackToTheFixedWords)
{
    // All bits are set beforehand, so a word that Load left alone would show up as 65535.
    left.memory.fill(0xFFFF);
    store(Velion4_Params {}, Velion4_Config {});
    ASSERT_EQ(VELION4(Load)(0), 0);
    for (int w = 0; w < 40; ++w) {
        uint16_t expected = 0;
        // The first word of each program is 7 << 12, or 28672, because a matrix gain of 0 has the
        // coarse part 7. Word 32 holds the fixed 4 << 7, or 512. The check word is 5 * 28672 + 512
        // = 143872, less 2 * 65536, which leaves 12800.
        if (w < 30 && w % 6 == 0)
            expected = 28672;
        else if (w == 32)
            expected = 512;
        else if (w == 37)
            expected = 12800;
        EXPECT_EQ(left.memory[w], expected)
            << "word " << w << ": words 38 and 39 go out as 0 before any read";
    }
}

// The gain is 42 - 6 * coarse + fine: 20 is 42 - 24 + 2 and 41 is 42 - 6 + 5. The cases take in
// both ends of the range, 0 and 47, and the border between 41 and 42, where the coarse part
// changes.
TEST_F(Velion4ImageTest, MatrixGainTravelsInTwoParts)
{
    struct Case {
        int16_t gain;
        int coarse;
        int fine;
    };
    const Case cases[] = { { 47, 0, 5 }, { 42, 0, 0 }, { 41, 1, 5 }, { 20, 4, 2 }, { 0, 7, 0 } };
    for (const Case &c : cases) {
        Velion4_Params params {};
        params.matrix_gain[1] = c.gain;
        store(params, Velion4_Config {});
        ASSERT_EQ(VELION4(Load)(0), 0);
        // Word 6 is the first word of program 1, with the coarse part in bits 12 to 14 and the
        // fine part in bits 9 to 11.
        EXPECT_EQ((left.memory[6] >> 12) & 7, c.coarse) << c.gain;
        EXPECT_EQ((left.memory[6] >> 9) & 7, c.fine) << c.gain;
        ASSERT_EQ(VELION4(Read)(0), 0);
        ASSERT_EQ(VELION4(Get_params)(1, &params), 0);
        EXPECT_EQ(params.matrix_gain[1], c.gain);
    }
}

// Packs on the left ear and unpacks on the right, whose records this test does not set, so equal
// records must have come through the instrument's words.
TEST_F(Velion4ImageTest, EveryFieldRoundTripsThroughTheInstrument)
{
    Velion4_Params params {};
    Velion4_Config config {};
    fillRecords(params, config);
    // Set_config clears this member, so the 77 must not come back; the expected record gets a 0
    // before the comparison.
    config.test = 77;
    store(params, config);
    ASSERT_EQ(VELION4(Load)(0), 0);
    EXPECT_EQ(left.memory[29] >> 11, 27) << "Mic_Cal in the free bits of program 4's last word";
    // The terms are values from fillRecords at their bit positions, among them VC_Mode 1 at bit 2
    // and VC_DigitalNumSteps 4 at bit 4.
    EXPECT_EQ(left.memory[30], 2 | 1 << 2 | 4 << 4 | 5 << 7 | 2 << 10 | 3 << 12 | 3 << 14);
    EXPECT_EQ(left.memory[31],
        1 << 2 | 2 << 4 | 1 << 9 | 1 << 10 | 1 << 11 | 1 << 12 | 1 << 13 | 1 << 15);
    // The 8 in the lowest bits is Time_Constants. The 4 << 7 comes from the packing and not from a
    // record.
    EXPECT_EQ(left.memory[32], 8 | 3 << 4 | 4 << 7 | 1 << 10 | 5 << 11);
    EXPECT_EQ(left.memory[33], 2 | 21 << 2 | 2 << 7 | 3 << 9 | 1 << 11);
    // The sum takes in words 0 to 36; words 38 and 39 lie outside it.
    uint16_t sum = 0;
    for (int w = 0; w < 37; ++w)
        sum = static_cast<uint16_t>(sum + left.memory[w]);
    EXPECT_EQ(left.memory[37], sum) << "the check word wraps at 16 bits";

    ASSERT_EQ(VELION4(Set_RL_channel)(1), 0);
    right.memory = left.memory;
    right.memory[38] = 0x1234;
    right.memory[39] = 0xFEDC;
    // Clears the fixed 4, to show that a read does not insist on it and that a later Load restores
    // it. The check word covers this word, hence the writeChecksums below.
    right.memory[32] = static_cast<uint16_t>(right.memory[32] & ~(7 << 7));
    right.writeChecksums();
    ASSERT_EQ(VELION4(Read)(0), 0);
    Velion4_Params readParams {};
    Velion4_Config readConfig {};
    ASSERT_EQ(VELION4(Get_params)(1, &readParams), 0);
    ASSERT_EQ(VELION4(Get_config)(1, &readConfig), 0);
    EXPECT_EQ(std::memcmp(&readParams, &params, sizeof params), 0);
    config.test = 0;
    EXPECT_EQ(std::memcmp(&readConfig, &config, sizeof config), 0)
        << "the fixed bits of word 32 are no field";

    ASSERT_EQ(VELION4(Load)(0), 0);
    EXPECT_EQ(right.memory[38], 0x1234) << "words 38 and 39 go back as they came";
    EXPECT_EQ(right.memory[39], 0xFEDC);
    EXPECT_EQ((right.memory[32] >> 7) & 7, 4) << "packing puts the fixed 4 back";
}

// Values out of range are replaced singly: the matrix gain of program 2 goes to 12 while program 1
// keeps its 42. The check words are made right after the changes, so the result is the 90 of the
// range check and not a 6.
TEST_F(Velion4ImageTest, OutOfRangeInstrumentValuesComeBackAsTestSettings)
{
    left.memory.fill(0);
    left.memory[32] = 0x200;
    // Coarse 0 and fine 7 make 42 + 7 = 49, above the highest gain of 47.
    left.memory[12] = 7 << 9; // program 2: matrix_gain 49
    left.memory[35] = 9; // Active_PGM beyond the programs
    left.memory[30] = 3 << 2; // VC_Mode 3
    left.writeChecksums();
    EXPECT_EQ(VELION4(Read)(0), 90) << "the parameter result goes before the configuration result";
    Velion4_Params params {};
    Velion4_Config config {};
    ASSERT_EQ(VELION4(Get_params)(1, &params), 0);
    ASSERT_EQ(VELION4(Get_config)(1, &config), 0);
    EXPECT_EQ(params.matrix_gain[2], 12) << "the test setting";
    EXPECT_EQ(params.matrix_gain[1], 42);
    EXPECT_EQ(config.VC_Mode, 0);
    int16_t active = -1;
    ASSERT_EQ(VELION4(Get_active_program)(&active), 0);
    EXPECT_EQ(active, 0) << "an active program beyond the five programs is not taken";
    char name[21];
    char description[101];
    // The configuration error comes out first, although the parameter error decides the result of
    // Read. Each GetNextParamError takes one entry away, so after two calls the queue is empty.
    ASSERT_EQ(VELION4(haveAnyParamErrors)(), 1);
    VELION4(GetNextParamError)(name, description);
    EXPECT_STREQ(name, "VC_Mode");
    EXPECT_STREQ(description, "set too high");
    VELION4(GetNextParamError)(name, description);
    EXPECT_STREQ(name, "matrix_gain");
    EXPECT_STREQ(description, "set too high");
    EXPECT_EQ(VELION4(haveAnyParamErrors)(), 0);
}

// The record keeps the position 200 as reported; it is held to the table when the response is
// modelled. To show this, the mapped response is compared with one that has the mapping off and
// the high cut set to 6, the last row.
TEST_F(Velion4ImageTest, TrimmerPositionsBeyondTheTablesAreClamped)
{
    left.memory.fill(0);
    left.memory[31] = 1 << 2; // the high cut on trimmer 1
    left.memory[32] = 0x200;
    left.memory[34] = 200; // T1_POS as the instrument reports it
    left.writeChecksums();
    ASSERT_EQ(VELION4(Read)(0), 0);
    Velion4_Response mapped {};
    ASSERT_EQ(VELION4(Get_FR_array)(50, &mapped), 0);

    Velion4_Config config {};
    ASSERT_EQ(VELION4(Get_config)(1, &config), 0);
    EXPECT_EQ(config.T1_POS, 200);
    // Without the mapping the response takes the high cut from the parameters of program 0, the
    // active one.
    config.MAP_HC = 0;
    ASSERT_EQ(VELION4(Set_config)(1, &config), 0);
    Velion4_Params params {};
    ASSERT_EQ(VELION4(Get_params)(1, &params), 0);
    params.High_Cut[0] = 6;
    ASSERT_EQ(VELION4(Set_params)(1, &params), 0);
    Velion4_Response strongest {};
    ASSERT_EQ(VELION4(Get_FR_array)(50, &strongest), 0);
    EXPECT_EQ(std::memcmp(&mapped, &strongest, sizeof mapped), 0)
        << "the last row of the high-cut table";
}

// The MDA of the left instrument with its passcode in word 98.
class Velion4MdaTest : public Velion4ImageTest
{
protected:
    void SetUp() override
    {
        Velion4ImageTest::SetUp();
        // A blank MDA read first: the library holds the passcode of the last read.
        left.writeChecksums();
        ASSERT_EQ(VELION4(Read)(1), 0);
        // Each word tells its own place, so a decoded value such as 1003 can be traced back to
        // word 3.
        for (int w = 0; w < 98; ++w)
            left.mda[w] = static_cast<uint16_t>(1000 + w);
        // 258 is 0x0102, version 1.2. The next one, 16387, is 0x4003: layout version 4 in the top
        // four bits and manufacturer 3 in the lower twelve.
        left.mda[1] = 258;
        left.mda[2] = 16387;
        left.mda[98] = passcode;
        // The library still holds the blank MDA at this point, so a test has to call Read(1)
        // before this passcode opens anything.
        left.writeChecksums();
    }

    // Above 32767, so it would turn negative in a signed 16-bit variable.
    static constexpr uint16_t passcode = 0xBEEF;
};

TEST_F(Velion4MdaTest, ReadDecodesTheRecordAndTakesThePasscode)
{
    Velion4_MDA mda {};
    EXPECT_EQ(VELION4(Get_MDA)(0, 1, &mda), 0) << "the blank MDA had passcode 0";
    ASSERT_EQ(VELION4(Read)(1), 0);
    EXPECT_EQ(VELION4(Get_MDA)(0, 1, &mda), 49);
    // The low 16 bits equal the passcode, so a comparison cut to 16 bits would give 0 here.
    EXPECT_EQ(VELION4(Get_MDA)(passcode + 65536, 1, &mda), 49) << "all 32 bits are compared";
    ASSERT_EQ(VELION4(Get_MDA)(passcode, 1, &mda), 0);
    EXPECT_EQ(mda.Platform_ID, 1000);
    EXPECT_EQ(mda.AlgVer_Major, 1);
    EXPECT_EQ(mda.AlgVer_Minor, 2);
    EXPECT_EQ(mda.ManufacturerID, 3);
    EXPECT_EQ(mda.LayoutVersion, 4);
    EXPECT_EQ(mda.ModelID, 1003);
    EXPECT_EQ(mda.PassCode, 0) << "the passcode is never handed out";
    // The reserve takes words 4 to 97, hence the values from 1004 on.
    for (int i = 0; i < 94; ++i)
        EXPECT_EQ(mda.MANF_reserve[i], 1004 + i) << i;

    ASSERT_EQ(VELION4(Set_RL_channel)(1), 0);
    EXPECT_EQ(VELION4(Get_MDA)(passcode, 1, &mda), 49)
        << "one instrument's passcode does not open the other";
}

TEST_F(Velion4MdaTest, AWriteAfterAReadKeepsTheInstrumentsPasscode)
{
    ASSERT_EQ(VELION4(Read)(1), 0);
    // A copy taken before the write, since Load changes left.mda itself.
    const auto before = left.mda;
    ASSERT_EQ(VELION4(Load)(1), 0);
    EXPECT_EQ(left.mda, before)
        << "the image goes back word for word, passcode and check word included";
}

// The identity that a detection reads begins with the MDA's first block: a
// write of the MDA shows in the next detection, with the identity's check word
// made again.
TEST_F(Velion4MdaTest, TheNextDetectionReadsTheWrittenFirstBlock)
{
    ASSERT_EQ(VELION4(Read)(1), 0);
    Velion4_MDA mda {};
    ASSERT_EQ(VELION4(Get_MDA)(passcode, 1, &mda), 0);
    // Get_MDA gave PassCode 0, and Set_MDA would refuse the record with that.
    mda.PassCode = passcode;
    mda.ModelID = 0xFFFF;
    // Entry 5 is word 9, the last of the first ten-word block and so still part of the identity.
    mda.MANF_reserve[5] = 0x2B;
    ASSERT_EQ(VELION4(Set_MDA)(1, &mda), 0);
    ASSERT_EQ(VELION4(Load)(1), 0);
    for (int w = 0; w < 10; ++w)
        EXPECT_EQ(left.identity[w], left.mda[w]) << w;
    Generic_Detect_data d {};
    ASSERT_EQ(VELION4(Detect)(&d), 0);
    // 0xFFFF read as a signed 16-bit number.
    EXPECT_EQ(d.ModelID, -1);
    EXPECT_EQ(d.MANF_reserve_1, 1004);
    EXPECT_EQ(d.MANF_reserve_6, 0x2B);
}

// Set_PassCode changes the passcode that the library holds, Set_MDA takes a record that carries
// it, and Load writes the record out. Until that Load the instrument keeps the old passcode in
// word 98.
TEST_F(Velion4MdaTest, ANewPasscodeReachesTheInstrumentInThreeSteps)
{
    ASSERT_EQ(VELION4(Read)(1), 0);
    Velion4_MDA mda {};
    ASSERT_EQ(VELION4(Get_MDA)(passcode, 1, &mda), 0);
    EXPECT_EQ(VELION4(Set_PassCode)(passcode, 65536), 3);
    ASSERT_EQ(VELION4(Set_PassCode)(passcode, 4321), 0);
    mda.PassCode = passcode;
    EXPECT_EQ(VELION4(Set_MDA)(1, &mda), 49) << "the record must carry the new passcode";
    mda.PassCode = 4321;
    mda.Platform_ID = 5;
    mda.AlgVer_Major = 9;
    // Wider than a word on purpose: 0x12345 goes out as 0x2345, and the 0x10007 below as 7.
    mda.ModelID = 0x12345;
    mda.MANF_reserve[93] = 0x10007;
    ASSERT_EQ(VELION4(Set_MDA)(1, &mda), 0);
    ASSERT_EQ(VELION4(Load)(1), 0);
    EXPECT_EQ(left.mda[0], 1000) << "Platform_ID stays as read";
    EXPECT_EQ(left.mda[1], 258) << "so does the version";
    EXPECT_EQ(left.mda[3], 0x2345) << "the low 16 bits";
    EXPECT_EQ(left.mda[97], 7);
    EXPECT_EQ(left.mda[98], 4321);
    // The check word covers words 0 to 98, so a new passcode changes it too.
    uint16_t sum = 0;
    for (int w = 0; w < 99; ++w)
        sum = static_cast<uint16_t>(sum + left.mda[w]);
    EXPECT_EQ(left.mda[99], sum);

    ASSERT_EQ(VELION4(Read)(1), 0);
    EXPECT_EQ(VELION4(Get_MDA)(4321, 1, &mda), 0);
    EXPECT_EQ(mda.ModelID, 0x2345);
    EXPECT_EQ(mda.MANF_reserve[93], 7);
}

TEST_F(Velion4MdaTest, ACheckWordMismatchKeepsWhatWasDecoded)
{
    // The other words are right. Read reports 6 but has taken over the record and its passcode all
    // the same, so the blank MDA's passcode 0 no longer applies.
    left.mda[99] += 1;
    EXPECT_EQ(VELION4(Read)(1), 6);
    Velion4_MDA mda {};
    ASSERT_EQ(VELION4(Get_MDA)(passcode, 1, &mda), 0) << "the passcode of the read stands";
    EXPECT_EQ(mda.ModelID, 1003);
}

// An instrument of another family that answers each detect frame with the four
// words of its block.
class Velion4IdentityTest : public Velion4ImageTest
{
protected:
    // Replaces what answers on channel 0, the left ear. The blocks are kept in a member because
    // the responder runs later, during Detect, when the argument is gone.
    void answerAs(uint8_t code, std::vector<std::vector<uint16_t>> blocks)
    {
        replies = std::move(blocks);
        platform::instrumentSimulator().setResponder(
            0, [this, code](const platform::SimFrame &f, platform::MemoryImage &) {
                const uint32_t block = f.field(4, 4);
                // The first four bits carry the command, 4 for detect, and the next four the block
                // number. Other frames, and blocks beyond the list, get the signature with no
                // words.
                if (f.field(0, 4) != 4 || block >= replies.size())
                    return platform::velionReply(
                        f.bitCount, platform::velionSignature(code), nullptr, 0);
                return platform::velionReply(f.bitCount, platform::velionSignature(code),
                    replies[block].data(), static_cast<int>(replies[block].size()));
            });
    }

    // Uses EXPECT because a fatal assertion cannot stand in a function that returns a value; the
    // record comes back whatever the result was.
    Generic_Detect_data detect(int16_t expected = 0)
    {
        Generic_Detect_data d {};
        EXPECT_EQ(VELION4(Detect)(&d), expected);
        return d;
    }

    std::vector<std::vector<uint16_t>> replies;
};

// Detection stops after two replies, so the block of nines must not be asked for. Words split into
// bytes: 0x1234 gives MANF_ID 0x34 and reserved2 0x12, 0x0305 gives version 3.5, and of 0xAB15 the
// low byte 0x15 becomes the platform. The last word of the second reply, 0x5555, does not reach
// MANF_reserve_5, which stays 0.
TEST_F(Velion4IdentityTest, OldestPlatformsCarryTwoReplies)
{
    answerAs(90,
        { { 0x1234, 0x0305, 0xAB15, 0x1111 }, { 0x2222, 0x3333, 0x4444, 0x5555 }, { 9, 9, 9, 9 } });
    const Generic_Detect_data d = detect();
    EXPECT_EQ(platform::instrumentSimulator().frames().size(), 3u)
        << "connected and two detect frames";
    EXPECT_EQ(d.MANF_ID, 0x34);
    EXPECT_EQ(d.reserved2, 0x12);
    EXPECT_EQ(d.AlgVer_Major, 3);
    EXPECT_EQ(d.AlgVer_Minor, 5);
    EXPECT_EQ(d.Platform_ID, 0x15);
    EXPECT_EQ(d.MANF_reserve_1, 0x1111);
    EXPECT_EQ(d.MANF_reserve_2, 0x2222);
    EXPECT_EQ(d.MANF_reserve_4, 0x4444);
    for (int32_t v : { d.MANF_reserve_5, d.MANF_reserve_6, d.MANF_reserve_7, d.MANF_reserve_8,
             d.MANF_reserve_9, d.MANF_reserve_10 })
        EXPECT_EQ(v, 0);
    for (int16_t v : { d.ModelID, d.LayoutVersion, d.reserved1, d.reserved3, d.reserved4 })
        EXPECT_EQ(v, 0);
}

// The same sixteen words are answered under four signature codes, and each code spreads them
// differently. The ten reserve fields follow one another from a start that moves: for code 89 they
// run from 0xF003 to 0x0C01, for code 88 they start and end two words later, at 0x0A02 and 0x0C03.
TEST_F(Velion4IdentityTest, EachPlatformTable)
{
    const std::vector<std::vector<uint16_t>> words
        = { { 0x1234, 0x0102, 0x8015, 0xF003 }, { 0x0A01, 0x0A02, 0x0A03, 0x0A04 },
              { 0x0B01, 0x0B02, 0x0B03, 0x0B04 }, { 0x0C01, 0x0C02, 0x0C03, 0x0C04 } };
    struct Case {
        // These fields are signed 16-bit: 0x8015 appears as -32747 when taken whole and as 0x15
        // when just its low byte is. The reserve fields are 32 bits wide and keep 0xF003 positive.
        uint8_t code;
        int16_t platform, manf, reserved1, reserved2, reserved3;
        int32_t first, last; // MANF_reserve_1 and MANF_reserve_10
    };
    const Case cases[] = {
        { 89, 0x15, 0x34, 0, 0x12, 0, 0xF003, 0x0C01 }, // platform 6
        { 88, 0x15, 0x34, -32747, static_cast<int16_t>(0xF003), 0x0A01, 0x0A02,
            0x0C03 }, // platform 7
        { 84, -32747, 0x34, static_cast<int16_t>(0xF003), 0, 0, 0x0A01, 0x0C02 }, // platform 10
        { 82, 0x1234, 0x0A01, static_cast<int16_t>(0x8015), static_cast<int16_t>(0xF003), 0, 0x0A02,
            0x0C03 }, // 19
    };
    for (const Case &c : cases) {
        // The responder changes within one session, so each Detect has to go by the signature it
        // gets now and not by the one from the pass before.
        answerAs(c.code, words);
        const Generic_Detect_data d = detect();
        EXPECT_EQ(d.Platform_ID, c.platform) << int(c.code);
        EXPECT_EQ(d.MANF_ID, c.manf) << int(c.code);
        EXPECT_EQ(d.AlgVer_Major, 1) << int(c.code);
        EXPECT_EQ(d.AlgVer_Minor, 2) << int(c.code);
        EXPECT_EQ(d.reserved1, c.reserved1) << int(c.code);
        EXPECT_EQ(d.reserved2, c.reserved2) << int(c.code);
        EXPECT_EQ(d.reserved3, c.reserved3) << int(c.code);
        EXPECT_EQ(d.MANF_reserve_1, c.first) << int(c.code);
        EXPECT_EQ(d.MANF_reserve_10, c.last) << int(c.code);
        EXPECT_EQ(d.reserved4, 0);
        EXPECT_EQ(d.ModelID, 0);
    }
}

// The left instrument itself answers here, as no responder is put in its place.
TEST_F(Velion4IdentityTest, OwnFormatWithItsCheckWord)
{
    for (int w = 0; w < 19; ++w)
        left.identity[w] = static_cast<uint16_t>(0x100 + w);
    left.identity[0] = 0x8015;
    // Splits into layout version 5 and manufacturer 0x123. The 0xFFFE in the next word comes back
    // as -2, a signed 16-bit number.
    left.identity[2] = 0x5123;
    left.identity[3] = 0xFFFE;
    left.writeChecksums();
    Generic_Detect_data d = detect();
    EXPECT_EQ(d.Platform_ID, 0x15);
    EXPECT_EQ(d.AlgVer_Major, 1);
    EXPECT_EQ(d.AlgVer_Minor, 1);
    EXPECT_EQ(d.MANF_ID, 0x123);
    EXPECT_EQ(d.LayoutVersion, 5);
    EXPECT_EQ(d.ModelID, -2);
    EXPECT_EQ(d.MANF_reserve_1, 0x104);
    // Words 9 and 10 lie on either side of the end of the first ten-word block, so these two lines
    // check that the blocks are joined without a gap.
    EXPECT_EQ(d.MANF_reserve_6, 0x109);
    EXPECT_EQ(d.MANF_reserve_7, 0x10A);
    EXPECT_EQ(d.MANF_reserve_10, 0x10D);
    EXPECT_EQ(d.reserved1, 0);

    // One off in the last word is enough for the result 6: this format has its check word tested.
    left.identity[19] += 1;
    detect(6);
}

// The frames differ from those in answerAs: the command takes five bits, the block number follows
// at bit 5 and a reply carries ten words, so the test sets its own responder.
TEST_F(Velion4IdentityTest, Velion6IdentityThroughThePlatformPath)
{
    std::vector<uint16_t> first(10), second(10);
    for (int w = 0; w < 10; ++w) {
        first[w] = static_cast<uint16_t>(0x200 + w);
        second[w] = static_cast<uint16_t>(0x300 + w);
    }
    first[0] = 20;
    second[9] = 0; // a check word that does not match is not looked at here
    replies = { first, second };
    platform::instrumentSimulator().setResponder(
        0, [this](const platform::SimFrame &f, platform::MemoryImage &) {
            const uint32_t block = f.field(5, 4);
            // Anything but a 176-bit detect frame for block 0 or 1 gets the signature without
            // words.
            const bool identity = f.bitCount == 176 && f.field(0, 5) == 4 && block < 2;
            return platform::velionReply(f.bitCount, platform::velionSignature(91),
                identity ? replies[block].data() : nullptr, identity ? 10 : 0);
        });
    const Generic_Detect_data d = detect();
    EXPECT_EQ(d.Platform_ID, 20);
    EXPECT_EQ(d.AlgVer_Major, 2);
    EXPECT_EQ(d.AlgVer_Minor, 1);
    EXPECT_EQ(d.ModelID, 0x203);
    // Word 9 ends the first block with MANF_reserve_6; the second block goes on with
    // MANF_reserve_7, so MANF_reserve_10 is its word 3, 0x303.
    EXPECT_EQ(d.MANF_reserve_6, 0x209);
    EXPECT_EQ(d.MANF_reserve_10, 0x303);
}

} // namespace
