// Device operations: their frames, checks and results.
#include <functional>

#include "chipcore/errorcode.h"
#include "velion16fixture.h"

namespace
{

using Commands = std::vector<std::string>;

class Velion16DeviceTest : public Velion16Test
{
protected:
    // GoogleTest builds a new fixture object for each test, so settings made on the driver do not
    // reach the next one.
    void SetUp() override
    {
        Velion16Test::SetUp();
        connect(driver, typeHipro);
    }

    void setConfig(const std::string &name, int32_t value)
    {
        // setConfig takes a whole map, so the current one is fetched and a single entry changed. A
        // failed ASSERT_EQ ends this helper but not the test that called it.
        ParamsMap config = driver.getConfig();
        config[name] = value;
        ASSERT_EQ(driver.setConfig(config), vxOK) << name;
    }

    Velion16 driver;
};

TEST_F(Velion16DeviceTest, AudioOnSendsTheProgramTwiceAndTestsTheConnection)
{
    // Num_Programs is the highest program number allowed, counted from 0, so program 2 is valid
    // here.
    setConfig("Num_Programs", 3);
    ASSERT_EQ(driver.setAudioOn(2), vxOK);
    const auto frames = takeFrames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].bitCount, 96);
    // The header starts with the command number in four bits. The two data words hold the program
    // plus one, 3 for program 2, and the repetition lets the receiver compare them.
    EXPECT_EQ(frames[0].field(0, 4), 3u);
    EXPECT_EQ(frames[0].field(32, 32), 3u);
    EXPECT_EQ(frames[0].field(64, 32), 3u);
    EXPECT_EQ(frames[1].bitCount, 32) << "the connection test";
    EXPECT_EQ(driver.getActiveProgram(), 2);
    EXPECT_EQ(driver.getStatus().at("Live_Program"), 2);
    EXPECT_EQ(driver.getStatus().at("is_Muted"), 0);

    // The mute command is followed by the same 32-bit connection test as audio on.
    EXPECT_EQ(driver.mute(), vxOK);
    EXPECT_EQ(takeCommands(), (Commands { "15.0/32", "0.0/32" }));
    EXPECT_EQ(driver.getStatus().at("is_Muted"), 1);
}

TEST_F(Velion16DeviceTest, ValidPrograms)
{
    // Auto_Telecoil opens program 5 beyond the count, as the first two rows show. It does not open
    // other programs: with a count of 0, program 1 stays refused.
    const struct {
        int32_t numPrograms;
        int32_t autoTelecoil;
        int32_t program;
        int16_t result;
    } cases[] = {
        { 4, 1, 5, vxOK },
        { 4, 0, 5, vxBadArgument },
        { 4, 0, 4, vxOK },
        { 4, 0, -1, vxBadArgument },
        { 0, 1, 1, vxBadArgument },
    };
    for (const auto &c : cases) {
        setConfig("Num_Programs", c.numPrograms);
        setConfig("Auto_Telecoil", c.autoTelecoil);
        EXPECT_EQ(driver.setAudioOn(c.program), c.result) << c.program;
        EXPECT_EQ(driver.setActiveProgram(c.program, false), c.result) << c.program;
    }
    EXPECT_EQ(lastLine(driver), line("Velion16::setActiveProgram", vxBadArgument));
    // Empties the record of sent frames, so that the check below covers just the configuration
    // change and the call with false. That call sets the status and sends nothing.
    takeFrames();
    setConfig("Num_Programs", 5);
    ASSERT_EQ(driver.setActiveProgram(3, false), vxOK);
    EXPECT_TRUE(takeFrames().empty());
    EXPECT_EQ(driver.getStatus().at("Active_Program"), 3);
}

TEST_F(Velion16DeviceTest, SimulationKeepsItsEffectsInTheStatus)
{
    Velion16 sim;
    ASSERT_EQ(sim.setIntefaceType(typeSimulation), vxOK);
    ASSERT_EQ(sim.setAudioOn(1), vxOK);
    const ParamsMap status = sim.getStatus();
    EXPECT_EQ(status.at("Live_Program"), 1);
    EXPECT_EQ(status.at("Active_Program"), 1);
    EXPECT_EQ(status.at("is_Muted"), 0);
    ASSERT_EQ(sim.mute(), vxOK);
    // The status map is compared as a whole, so is_Muted has to stay 0 even though mute reports
    // success.
    EXPECT_EQ(sim.getStatus(), status) << "a simulated mute changes nothing";
    ParamsMap config = sim.getConfig();
    // A connected driver answers vxWrongVCMode in this mode. The simulation accepts the position
    // and stores it.
    config["VC_Mode"] = 0;
    ASSERT_EQ(sim.setConfig(config), vxOK);
    EXPECT_EQ(sim.setActiveVcPosition(31), vxOK);
    EXPECT_EQ(sim.getStatus().at("VC_Pos"), 31);
    EXPECT_EQ(sim.getEEPROMData(), vxOK);
    EXPECT_EQ(sim.playTone(7, 16, 32767), vxOK);
    EXPECT_TRUE(takeFrames().empty());
}

TEST_F(Velion16DeviceTest, VolumeControlPositions)
{
    setConfig("VC_Mode", 0);
    EXPECT_EQ(driver.setActiveVcPosition(1), vxWrongVCMode);
    EXPECT_EQ(lastLine(driver),
        "Velion16::setActiveVcPosition(): vxWrongVCMode - Function or arguments used are invalid "
        "for the current VC mode.");
    setConfig("VC_Mode", 1);
    // The setting 2 stands for 16 positions, 0 to 15, so 16 is the first one refused.
    setConfig("VC_Num_Steps", 2);
    EXPECT_EQ(driver.setActiveVcPosition(16), vxBadArgument);
    EXPECT_EQ(driver.setActiveVcPosition(-1), vxBadArgument);
    takeFrames();
    ASSERT_EQ(driver.setActiveVcPosition(15), vxOK);
    const auto frames = takeFrames();
    ASSERT_EQ(frames.size(), 2u);
    // Command 6 carries the position twice, unchanged, whereas audio on sends its program plus
    // one.
    EXPECT_EQ(frames[0].field(0, 4), 6u);
    EXPECT_EQ(frames[0].field(32, 32), 15u);
    EXPECT_EQ(frames[0].field(64, 32), 15u);
    EXPECT_EQ(instrument.vcPos, 15u);
    EXPECT_EQ(driver.getStatus().at("VC_Pos"), 15);
}

TEST_F(Velion16DeviceTest, TonesPromptsAndModes)
{
    ASSERT_EQ(driver.playTone(7, 16, 32767), vxOK);
    auto frames = takeFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].bitCount, 160);
    // The fifth word is the sum of the three arguments: 7 + 16 + 32767 = 32790.
    EXPECT_EQ(frames[0].field(128, 32), 32790u);
    EXPECT_EQ(instrument.lastTone.duration, 32767u);
    // One step past the limit of the first two arguments, and a negative duration. The duration
    // has no value above its limit to try, as 32767 is the largest int16_t.
    for (const auto &bad : { std::array<int16_t, 3> { 8, 0, 0 }, { 0, 17, 0 }, { 0, 0, -1 } })
        EXPECT_EQ(driver.playTone(bad[0], bad[1], bad[2]), vxBadArgument);

    ASSERT_EQ(driver.setValidationMode(1), vxOK);
    EXPECT_EQ(driver.setValidationMode(2), vxBadArgument);
    ASSERT_EQ(driver.getEEPROMData(), vxOK);
    // The mode travels as the block number of command 12, so no data word is needed.
    EXPECT_EQ(takeCommands(), (Commands { "12.1/32", "10.0/32" }));
    EXPECT_EQ(instrument.validationMode, 1u);

    // The waiting is measured on the fixture's clock. Four beeps take 2200 ms and one takes 700
    // ms, which fits 500 ms a beep and 200 ms more; the 120 ms come on top with a connected
    // instrument and are absent in simulation.
    const uint64_t before = clock.sleptMs();
    ASSERT_EQ(driver.testTone(4), vxOK);
    EXPECT_EQ(clock.sleptMs() - before, 120u + 2200u);
    frames = takeFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].bitCount, 128);
    EXPECT_EQ(frames[0].field(0, 4), 9u);
    // The prompt frame ends with the sum of its two values, 4 + 1 = 5.
    EXPECT_EQ(instrument.promptFirst, 4);
    EXPECT_EQ(instrument.promptSecond, 1);
    EXPECT_EQ(instrument.promptSum, 5);
    EXPECT_EQ(driver.testTone(0), vxBadArgument);
    EXPECT_EQ(driver.testTone(5), vxBadArgument);
    EXPECT_TRUE(takeFrames().empty());

    Velion16 sim;
    sim.setIntefaceType(typeSimulation);
    const uint64_t simBefore = clock.sleptMs();
    EXPECT_EQ(sim.testTone(1), vxOK);
    EXPECT_EQ(clock.sleptMs() - simBefore, 700u) << "the beeps take their time even in simulation";
}

TEST_F(Velion16DeviceTest, ReplyChecksOfTheDeviceCommands)
{
    // How strictly a reply is checked depends on the command: the same bad checksum fails the tone
    // but not the EEPROM request. A wrong chip fails both kinds.
    instrument.checksumOk = false;
    EXPECT_EQ(driver.playTone(1, 1, 1), vxChecksumError) << "full check";
    EXPECT_EQ(driver.getEEPROMData(), vxOK) << "chip check only";
    instrument.chipId = 0x8A;
    EXPECT_EQ(driver.getEEPROMData(), vxWrongInstrument);
    EXPECT_EQ(lastLine(driver), line("Velion16::getEEPROMData", vxWrongInstrument));
    // Program 1 is a valid argument, so the refusal comes from the reply. The active program may
    // change only after the transfer has succeeded; otherwise driver and instrument would
    // disagree.
    const int32_t active = driver.getActiveProgram();
    EXPECT_EQ(driver.setAudioOn(1), vxWrongInstrument);
    EXPECT_EQ(driver.getActiveProgram(), active) << "a failed transfer keeps the program";
}

TEST_F(Velion16DeviceTest, TheTestSettingSendsNothing)
{
    Velion16 fresh;
    // The setting is made in the driver's own maps, which is why a driver without an interface
    // accepts it too.
    EXPECT_EQ(fresh.setToTest(0), vxOK) << "no interface needed";
    EXPECT_EQ(fresh.getConfig().at("VC_Mode"), 2);
    EXPECT_EQ(fresh.getParams().at(5).at("BEQ_Gain_16"), 20);
    EXPECT_EQ(fresh.getStatus().at("is_Muted"), 0);
    EXPECT_EQ(driver.setToTest(0), vxOK);
    EXPECT_TRUE(takeFrames().empty());
}

TEST_F(Velion16DeviceTest, ResponseOfTheActiveProgram)
{
    // Low enough for no point to reach the output limit.
    const float *first = driver.getFRArray(30);
    // The value is copied because the next call writes into the same array. Comparing through the
    // first pointer later would compare the new curve with itself.
    const float atZero = first[0];
    EXPECT_EQ(driver.getFRArray(30), first) << "the modeller's own array";
    ProgramsMap programs = driver.getParams();
    programs[0]["Input_Filter_Low_Cut"] = 4;
    ASSERT_EQ(driver.setParams(programs), vxOK);
    const float *filtered = driver.getFRArray(30);
    EXPECT_NEAR(filtered[0], atZero - 28.2f, 0.1f)
        << "the 1 kHz low cut takes the lowest point down";

    // Inputs from 0 to 150 are valid. For others the array is filled with -999, so the caller
    // still gets a readable pointer and has to look at the values or the error queue.
    const float *refused = driver.getFRArray(151);
    for (int i = 0; i < frPointCount; ++i)
        EXPECT_EQ(refused[i], -999.0f);
    EXPECT_EQ(lastLine(driver), line("Velion16::getFRArray", vxBadArgument));
    EXPECT_NE(driver.getFRArray(150)[0], -999.0f);
    EXPECT_EQ(driver.getFRArray(-1)[0], -999.0f);

    const ProgramsMap before = driver.getParams();
    EXPECT_EQ(driver.autoFit(24, 5, nullptr), vxswIncompleteMethod);
    EXPECT_EQ(driver.autoFitNl2(0, nullptr), vxswIncompleteMethod);
    EXPECT_EQ(lastLine(driver), line("Velion16::autoFitNl2", vxswIncompleteMethod));
    EXPECT_EQ(driver.getParams(), before);
}

// Each command frame byte by byte as the instrument receives it: a header of
// the command's low four bits, the block, the family code 96 and the command's
// fifth bit, then the data words least significant bit first.
TEST_F(Velion16DeviceTest, CommandFramesAsTheInstrumentReadsThem)
{
    // Makes the arguments below valid: program 2 needs a count of at least 2, and position 15
    // needs a volume mode with 16 positions.
    setConfig("Num_Programs", 3);
    setConfig("VC_Mode", 1);
    setConfig("VC_Num_Steps", 2);
    takeFrames();
    const struct {
        const char *name;
        std::function<int16_t()> send;
        // Bits are sent lowest first, so a byte reads mirrored: 0xC0 is 1100, the number 3. For
        // prompt 12 the first word is -1, the second 12 and the third their sum, 11.
        std::vector<uint8_t> bytes;
    } cases[] = {
        { "audio on in program 2", [&] { return driver.setAudioOn(2); },
            { 0xC0, 0x06, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00 } },
        { "volume control at 15", [&] { return driver.setActiveVcPosition(15); },
            { 0x60, 0x06, 0x00, 0x00, 0xF0, 0x00, 0x00, 0x00, 0xF0, 0x00, 0x00, 0x00 } },
        { "EEPROM data", [&] { return driver.getEEPROMData(); }, { 0x50, 0x06, 0x00, 0x00 } },
        { "validation mode 1", [&] { return driver.setValidationMode(1); },
            { 0x38, 0x06, 0x00, 0x00 } },
        { "tone", [&] { return driver.playTone(7, 16, 32767); },
            { 0xB0, 0x06, 0x00, 0x00, 0xE0, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0xFF, 0xFE,
                0x00, 0x00, 0x68, 0x01, 0x00, 0x00 } },
        { "mute", [&] { return driver.mute(); }, { 0xF0, 0x06, 0x00, 0x00 } },
        { "three beeps", [&] { return driver.testTone(3); },
            { 0x90, 0x06, 0x00, 0x00, 0xC0, 0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x20, 0x00,
                0x00, 0x00 } },
        { "prompt 12", [&] { return driver.testPrompt(12); },
            { 0x90, 0x06, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x30, 0x00, 0x00, 0x00, 0xD0, 0x00,
                0x00, 0x00 } },
        { "lock", [&] { return driver.lock(); },
            { 0x40, 0x06, 0x00, 0x00, 0x60, 0x00, 0x00, 0x00, 0x60, 0x00, 0x00, 0x00 } },
        { "data-log reset", [&] { return driver.resetDataLog(); }, { 0xD0, 0x06, 0x00, 0x00 } },
        { "activate", [&] { return driver.activate(); }, { 0x70, 0x06, 0x00, 0x00 } },
    };
    for (const auto &c : cases) {
        ASSERT_EQ(c.send(), vxOK) << c.name;
        // Taking the frames also empties the record, so the first one belongs to this case.
        // Further frames, such as the connection test after mute, are not compared here.
        const auto frames = takeFrames();
        ASSERT_FALSE(frames.empty()) << c.name;
        EXPECT_EQ(frames[0].bitCount, static_cast<int>(8 * c.bytes.size())) << c.name;
        EXPECT_EQ(frames[0].bytes, c.bytes) << c.name;
    }
}

} // namespace
