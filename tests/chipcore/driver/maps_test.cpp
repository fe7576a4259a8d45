/*
 * Checks how the driver judges maps of named values against its limits, what it stores, and which
 * messages it queues. The fixture replaces the limits with a handful of names and loads known
 * values, so a test can tell a kept value from a new one. The setters report each finding as its
 * own line and end with a line for the returned code, while the legacy validators stop at the
 * first bad value. The BaseMaps tests use a bare driver without the fixture to check default
 * limits, name order, the checksum flag and the log routines.
 */
#include <fstream>
#include <iterator>

#include "chipcore/errorcode.h"
#include "drivertest.h"

namespace
{

const char *const textOutOfRangeConfig
    = "vxConfigParameterOutOfRange - At least one config parameter received was out of range and "
      "remains unchanged.";
const char *const textInvalidName = "vxInvalidParameterName - At least one config name or program "
                                    "parameter name was misspelled or invalid.";
const char *const textMissingName
    = "vxMissingParameterName - At least one config name or program parameter name was missing.";
const char *const textOutOfRangeProgram = "vxProgramParameterOutOfRange - At least one parameter "
                                          "received was out of range and remains unchanged.";

// A chip with two configuration names, two program names and one MDA name.
class MapsTest : public DriverTest
{
protected:
    void SetUp() override
    {
        // The base set-up puts the platform fakes in place. The limits follow before any values,
        // because setParams and setConfig judge values by them.
        DriverTest::SetUp();
        driver.configLimits() = { { "alpha", 10 }, { "beta", 65535 } };
        driver.programLimits() = { { "gain", 20 }, { "tk", 3 } };
        driver.mdaLimits() = { { "MDA_1", 65535 } };
        ProgramsMap programs;
        // The gain equals the program number, so a test can see from the value which program kept
        // its old setting.
        for (int p = 0; p < 6; ++p)
            programs[p] = { { "gain", p }, { "tk", 1 } };
        ASSERT_EQ(driver.setParams(programs), vxOK);
        ASSERT_EQ(driver.setConfig({ { "alpha", 1 }, { "beta", 2 } }), vxOK);
    }

    TestDriver driver { testFamily(typeVelion16) };
};

TEST_F(MapsTest, ConfigurationFindingsAreAllQueuedAndTheLastOneDecides)
{
    // texts is the whole queue in order, closing line included, and stored is the whole
    // configuration afterwards. The name "test" with value 0 shows up there although no case
    // passes it in.
    struct Case {
        const char *what;
        ParamsMap incoming;
        int16_t result;
        MessageQueue texts;
        ParamsMap stored;
    };
    // Misspelled names are reported first, then the limits are walked in name order, and the last
    // finding sets the result. With { alpha 11 } the value exceeds 10 and is queued, then beta is
    // found missing, so the result is vxMissingParameterName. With { beta -1 } alpha is missing
    // first and the range finding on beta decides. Limits are inclusive, a refused value leaves
    // the stored one alone, and good values beside it are still stored.
    const Case cases[] = {
        { "all in range", { { "alpha", 10 }, { "beta", 65535 } }, vxOK, {},
            { { "alpha", 10 }, { "beta", 65535 }, { "test", 0 } } },
        { "empty map", {}, vxMissingParameterName,
            { "Config parameter missing: \"alpha\"", "Config parameter missing: \"beta\"",
                line("Chipcore::setConfig", textMissingName) },
            { { "alpha", 1 }, { "beta", 2 }, { "test", 0 } } },
        { "unknown name", { { "alpha", 3 }, { "beta", 4 }, { "gamma", -7 } },
            vxInvalidParameterName,
            { "Config parameter misspelled: \"gamma\" Value: -7",
                line("Chipcore::setConfig", textInvalidName) },
            { { "alpha", 3 }, { "beta", 4 }, { "test", 0 } } },
        { "first out of range, second missing", { { "alpha", 11 } }, vxMissingParameterName,
            { "Config parameter is out of range: \"alpha\" Value: 11",
                "Config parameter missing: \"beta\"",
                line("Chipcore::setConfig", textMissingName) },
            { { "alpha", 1 }, { "beta", 2 }, { "test", 0 } } },
        { "first missing, second out of range", { { "beta", -1 } }, vxConfigParameterOutOfRange,
            { "Config parameter missing: \"alpha\"",
                "Config parameter is out of range: \"beta\" Value: -1",
                line("Chipcore::setConfig", textOutOfRangeConfig) },
            { { "alpha", 1 }, { "beta", 2 }, { "test", 0 } } },
        { "misspelled before the limits", { { "Alpha", 1 }, { "alpha", 2 }, { "beta", 70000 } },
            vxConfigParameterOutOfRange,
            { "Config parameter misspelled: \"Alpha\" Value: 1",
                "Config parameter is out of range: \"beta\" Value: 70000",
                line("Chipcore::setConfig", textOutOfRangeConfig) },
            { { "alpha", 2 }, { "beta", 2 }, { "test", 0 } } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from alpha 1 and beta 2 with an empty queue, so kept values and
        // messages cannot come from the case before.
        driver.setConfig({ { "alpha", 1 }, { "beta", 2 } });
        driver.clearErrorQueue();
        EXPECT_EQ(driver.setConfig(c.incoming), c.result);
        EXPECT_EQ(driver.getErrorQueue(), c.texts);
        EXPECT_EQ(driver.getConfig(), c.stored);
    }
}

TEST_F(MapsTest, MdaFindingsUseTheirOwnTextsAndCode)
{
    // 65536 is one above the limit. The misspelled name is queued first although it sorts after
    // MDA_1, and the closing line shows the code's number, 95, in place of a text.
    EXPECT_EQ(driver.setMda({ { "MDA_1", 65536 }, { "MDA_2", 1 } }, 0), vxMdaParameterOutOfRange);
    EXPECT_EQ(driver.getErrorQueue(),
        (MessageQueue { "MDA parameter misspelled: \"MDA_2\" Value: 1",
            "MDA parameter out of range: \"MDA_1\" Value: 65536",
            "Chipcore::setMda(): Unknown Error # 95" }));
    driver.clearErrorQueue();
    EXPECT_EQ(driver.setMda({}, 0), vxMissingParameterName);
    EXPECT_EQ(driver.getErrorQueue().front(), "MDA parameter missing: \"MDA_1\"");
    EXPECT_EQ(driver.setMda({ { "MDA_1", 65535 } }, 1234), vxOK) << "the base ignores the passcode";
    // Reading with 99 after writing with 1234 still returns the value, so getMda does not compare
    // the two passcodes here.
    EXPECT_EQ(driver.getMda(99).at("MDA_1"), 65535);
}

TEST_F(MapsTest, ProgramFindingsCarryTheProgramNumber)
{
    // Starts from valid values for programs 0 to 5, then plants one finding of each kind: a name
    // in the wrong case in program 0, program 2 left out, and tk 4 above its limit of 3 in program
    // 4. Program 6 has bad content that must leave no message.
    ProgramsMap incoming;
    for (int p = 0; p < 6; ++p)
        incoming[p] = { { "gain", 10 }, { "tk", 2 } };
    incoming.erase(2);
    incoming[0]["Gain"] = 4;
    incoming[4]["tk"] = 4;
    incoming[6] = { { "gain", 99 }, { "nonsense", 1 } };

    EXPECT_EQ(driver.setParams(incoming), vxProgramParameterOutOfRange);
    // Messages count programs from 1, so key 2 reads "Program 3", but the tail "in program 0"
    // gives the key itself. Leaving out a whole program yields one line for each of its names. The
    // range finding in program 4 comes last and decides the result.
    EXPECT_EQ(driver.getErrorQueue(),
        (MessageQueue { "Program 1 parameter misspelled : \"Gain\" Value : 4 in program 0",
            "Program 3 parameter missing: \"gain\"", "Program 3 parameter missing: \"tk\"",
            "Program 5 parameter is out of range : \"tk\" Value : 4",
            line("Chipcore::setParams", textOutOfRangeProgram) }));
    const ProgramsMap stored = driver.getParams();
    EXPECT_EQ(stored.at(0).at("gain"), 10);
    EXPECT_EQ(stored.at(2).at("gain"), 2) << "a missing program keeps its values";
    // tk 4 was refused and keeps the 1 from SetUp, while gain 10 in the same program was accepted:
    // values are judged one by one.
    EXPECT_EQ(stored.at(4).at("tk"), 1);
    EXPECT_EQ(stored.at(4).at("gain"), 10);
    EXPECT_EQ(stored.count(6), 0u) << "programs past the chip's are ignored";
}

TEST_F(MapsTest, LegacyValidatorsStopAtTheFirstValueOutOfRange)
{
    EXPECT_EQ(driver.validateConfigsLegacy({}), vxOK) << "missing names read 0";
    // alpha 11 ends the walk, so neither beta nor zeta reaches the queue.
    EXPECT_EQ(driver.validateConfigsLegacy({ { "alpha", 11 }, { "beta", -1 }, { "zeta", -5 } }),
        vxBadArgument);
    EXPECT_EQ(driver.validateMdaLegacy({ { "MDA_1", -2 } }), vxBadArgument);
    // Program 0 passes without tk. In program 1 gain 21 exceeds 20 and stops the check before tk 9
    // is reported.
    ProgramsMap programs = { { 0, { { "gain", 1 } } }, { 1, { { "gain", 21 }, { "tk", 9 } } } };
    EXPECT_EQ(driver.validateParamsLegacy(programs), vxBadArgument);
    EXPECT_EQ(driver.validateParamsLegacy({}), vxOK);
    // One line for each failing call, with no closing line for the code as the setters add.
    EXPECT_EQ(driver.getErrorQueue(),
        (MessageQueue { "Config is out of range: \"alpha\" Value: 11",
            "MDA Config is out of range: \"MDA_1\" Value: -2",
            "Program 2 Param is out of range : \"gain\" Value : 21" }));
    EXPECT_EQ(driver.getConfig().at("alpha"), 1) << "legacy validators store nothing";
}

TEST(BaseMaps, LimitsAndSimulationOfTheBase)
{
    TestDriver driver(testFamily(typeHalcyra));
    LimitsMap expected;
    for (int n = 1; n <= 12; ++n)
        expected["BEQ" + std::to_string(n) + "_gain"] = 15;
    EXPECT_EQ(driver.programLimits(), expected);
    // These are the values a driver holds before anything is set: five programs of twelve gains,
    // with BEQ12_gain at 12.
    const ProgramsMap programs = driver.getParams();
    ASSERT_EQ(programs.size(), 5u);
    for (const auto &program : programs) {
        EXPECT_EQ(program.second.size(), 12u);
        EXPECT_EQ(program.second.at("BEQ12_gain"), 12);
    }
    EXPECT_EQ(driver.getConfig(), (ParamsMap { { "test", 0 } }));
    EXPECT_EQ(driver.storedMda(), (ParamsMap { { "test", 0 } }));

    // Changes one gain of an otherwise valid set, so the results show that 15 is still accepted
    // and 16 is not.
    ProgramsMap fifteen = programs;
    fifteen[0]["BEQ1_gain"] = 15;
    EXPECT_EQ(driver.setParams(fifteen), vxOK);
    fifteen[0]["BEQ1_gain"] = 16;
    EXPECT_EQ(driver.setParams(fifteen), vxProgramParameterOutOfRange);
}

TEST(BaseMaps, NamesAreOrderedByteByByte)
{
    TestDriver driver(testFamily(typeHalcyra));
    // Capitals sort before small letters, a prefix before the longer name, and bytes above 0x7F
    // last: 0x42, 0x61, 0x62, 0xC3. Comparing as signed characters would put the last name first.
    driver.configLimits() = { { "b", 1 }, { "B", 1 }, { "\xC3\xA9", 1 }, { "ab", 1 }, { "a", 1 } };
    EXPECT_EQ(driver.setConfig({}), vxMissingParameterName);
    EXPECT_EQ(driver.getErrorQueue(),
        (MessageQueue { "Config parameter missing: \"B\"", "Config parameter missing: \"a\"",
            "Config parameter missing: \"ab\"", "Config parameter missing: \"b\"",
            "Config parameter missing: \"\xC3\xA9\"",
            line("Chipcore::setConfig", textMissingName) }));
}

TEST(BaseMaps, ChecksumMatchFlagOfAPackedAnswer)
{
    TestDriver driver(testFamily(typeHalcyra));
    // The third and fourth bytes carry the flag and both have to be 255 for a match. The bytes not
    // listed are zero.
    const uint8_t good[10] = { 0, 0x8A, 255, 255 };
    const uint8_t bad[10] = { 0, 0x8A, 255, 254 };
    EXPECT_EQ(driver.testCheckSumMatchFlag(good), vxOK);
    EXPECT_TRUE(driver.getErrorQueue().empty());
    EXPECT_EQ(driver.testCheckSumMatchFlag(bad), vxChecksumError);
    EXPECT_EQ(driver.getErrorQueue(),
        MessageQueue { line("Chipcore::testCheckSumMatchFlag", textChecksumError) });
}

TEST(BaseMaps, LogRoutinesWriteToTheQueueOrTheFile)
{
    TestDriver driver(testFamily(typeHalcyra));
    driver.logProgramParams("Title", {}, false);
    // An empty map still gives a heading for each of the five programs, here numbered from 0. The
    // second space after the colon belongs to the heading, as the file text below shows.
    EXPECT_EQ(driver.getDebugMessageQueue(),
        (MessageQueue { "DriverLogging: Title",
            "DriverLogging:  =====  PROGRAM #0 =====", "DriverLogging:  =====  PROGRAM #1 =====",
            "DriverLogging:  =====  PROGRAM #2 =====", "DriverLogging:  =====  PROGRAM #3 =====",
            "DriverLogging:  =====  PROGRAM #4 =====" }));
    driver.clearDebugMessageQueue();
    // Passed in as b, a but logged as a, b, since the map orders its names.
    driver.logStringIntParams("Config", { { "b", -2 }, { "a", 1 } }, false);
    driver.logStringLongParams("Identity", { { "MANF_ID", 5 } }, false);
    EXPECT_EQ(driver.getDebugMessageQueue(),
        (MessageQueue { "DriverLogging: Config", "DriverLogging: a = 1", "DriverLogging: b = -2",
            "DriverLogging: Identity", "DriverLogging: MANF_ID = 5" }));
    EXPECT_TRUE(driver.getErrorQueue().empty());

    // This test has no working folder of its own, so a log left by an earlier run has to go before
    // the exact text is compared.
    std::remove("l-Chipcore.log");
    driver.clearDebugMessageQueue();
    driver.logProgramParams("Programs", { { 1, { { "x", 3 } } } }, true);
    EXPECT_TRUE(driver.getDebugMessageQueue().empty());
    std::ifstream in("l-Chipcore.log");
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration. The stream buffer iterators keep spaces and line breaks, which the comparison
    // needs.
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text,
        "Programs\n =====  PROGRAM #0 =====\n =====  PROGRAM #1 =====\nx = 3\n"
        " =====  PROGRAM #2 =====\n =====  PROGRAM #3 =====\n =====  PROGRAM #4 =====\n");
}

} // namespace
