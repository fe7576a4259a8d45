/*
 * Checks the VarnellEG driver without an instrument: what a new object holds, which values its
 * setters accept, and what they do on refusal. Three tables list the highest accepted value of
 * each name, and zeroed() turns a table into a map in which every name is 0, so that a test can
 * push one name at a time past its limit. The tables also serve as the expected vocabulary, so a
 * new parameter must be added to them as well.
 */
#include <map>
#include <string>

#include "chipcore/errorcode.h"
#include "varnellegfixture.h"

namespace
{

// Highest value accepted for each of 15 names. A driver's own configuration also holds reserved1,
// reserved2 and test, which are left out here, and setConfig accepts a map without them.
const std::map<std::string, int32_t> configMaxima = {
    { "VC_Mode", 2 },
    { "ATC", 1 },
    { "VC_NumSteps", 5 },
    { "VC_Stepsize", 5 },
    { "Tone_Level", 3 },
    { "Tone_Frequency", 3 },
    { "SW_Mode", 2 },
    { "VC_MAP", 1 },
    { "number_of_programs", 9 },
    { "CoilPGM", 7 },
    { "Low_Batt_Warning", 1 },
    { "Switch_Tone", 1 },
    { "TKCal", 31 },
    { "OpMode", 3 },
    { "VC_pos", 31 },
};

std::map<std::string, int32_t> programMaxima()
{
    std::map<std::string, int32_t> m = {
        { "input_mux", 5 },
        { "preamp_gain0", 7 },
        { "preamp_gain1", 7 },
        { "matrix_gain", 47 },
        { "FBC_Enable", 1 },
        { "CR1", 6 },
        { "CR2", 6 },
        { "CR3", 6 },
        { "CR4", 6 },
        { "threshold", 6 },
        { "Low_Cut", 6 },
        { "High_Cut", 6 },
        { "MPO_level", 6 },
        { "Noise_Reduction", 3 },
        { "Time_Constants", 8 },
    };
    // Together with the 15 names above, the twelve bands make the 27 entries expected of each
    // program.
    for (int n = 1; n <= 12; ++n)
        m["BEQ" + std::to_string(n) + "_gain"] = 15;
    return m;
}

std::map<std::string, int32_t> mdaMaxima()
{
    std::map<std::string, int32_t> m = {
        { "reserved1", 32767 },
        { "reserved2", 32767 },
        { "MANF_ID", 255 },
        { "AlgVer_Major", 32767 },
        { "AlgVer_Minor", 32767 },
        { "Platform_ID", 32767 },
        { "test", 32767 },
    };
    for (int n = 1; n <= 10; ++n)
        m["MANF_reserve_" + std::to_string(n)] = 65535;
    return m;
}

ParamsMap zeroed(const std::map<std::string, int32_t> &maxima)
{
    ParamsMap m;
    for (const auto &entry : maxima)
        m[entry.first] = 0;
    return m;
}

TEST_F(VarnellEGTest, FreshDriverHoldsTheSimulatedInstrument)
{
    VarnellEG driver;
    EXPECT_EQ(driver.getAmpTypeObject(), typeVarnellEg);
    EXPECT_EQ(driver.getPlatformId(), 19);
    EXPECT_EQ(driver.getInterfaceType(), typeNone);

    ParamsMap config = driver.getConfig();
    // 15 names in the table and the three without a limit there make 18. The size is checked first
    // because operator[] below would add a missing name as 0.
    EXPECT_EQ(config.size(), configMaxima.size() + 3);
    EXPECT_EQ(config["reserved1"], 1);
    EXPECT_EQ(config["reserved2"], 1);
    EXPECT_EQ(config["test"], 0);
    const ParamsMap configDefaults = { { "VC_Mode", 0 }, { "ATC", 0 }, { "VC_NumSteps", 1 },
        { "VC_Stepsize", 2 }, { "Tone_Level", 1 }, { "Tone_Frequency", 1 }, { "SW_Mode", 0 },
        { "VC_MAP", 0 }, { "number_of_programs", 0 }, { "CoilPGM", 4 }, { "Low_Batt_Warning", 1 },
        { "Switch_Tone", 1 }, { "TKCal", 0 }, { "OpMode", 0 }, { "VC_pos", 0 } };
    for (const auto &entry : configDefaults)
        EXPECT_EQ(config[entry.first], entry.second) << entry.first;

    const ProgramsMap programs = driver.getParams();
    ASSERT_EQ(programs.size(), 10u);
    // Only 17 of the 27 names are compared by value; the size check in the loop stands for the ten
    // bands in between.
    const ParamsMap programDefaults = { { "input_mux", 1 }, { "preamp_gain0", 4 },
        { "preamp_gain1", 4 }, { "matrix_gain", 15 }, { "FBC_Enable", 0 }, { "CR1", 0 },
        { "CR2", 0 }, { "CR3", 0 }, { "CR4", 0 }, { "threshold", 2 }, { "Low_Cut", 0 },
        { "High_Cut", 0 }, { "MPO_level", 1 }, { "Noise_Reduction", 0 }, { "Time_Constants", 6 },
        { "BEQ1_gain", 12 }, { "BEQ12_gain", 12 } };
    for (const auto &program : programs) {
        EXPECT_EQ(program.second.size(), 27u);
        for (const auto &entry : programDefaults)
            EXPECT_EQ(program.second.at(entry.first), entry.second) << entry.first;
    }
    EXPECT_EQ(driver.getMda(0), zeroed(mdaMaxima()));
}

TEST_F(VarnellEGTest, EveryLimitOfTheVocabulary)
{
    VarnellEG driver;
    // With every other name at 0, a refusal can come only from the name under test.
    ParamsMap config = zeroed(configMaxima);
    ASSERT_EQ(driver.setConfig(config), vxOK);
    for (const auto &limit : configMaxima) {
        ParamsMap atMost = config;
        atMost[limit.first] = limit.second;
        EXPECT_EQ(driver.setConfig(atMost), vxOK) << limit.first;
        atMost[limit.first] = limit.second + 1;
        EXPECT_EQ(driver.setConfig(atMost), vxConfigParameterOutOfRange) << limit.first;
        // For VC_Mode, 2 is taken and 3 refused, and the driver must still hold 2: a refused map
        // changes nothing, not even in part.
        EXPECT_EQ(driver.getConfig()[limit.first], limit.second) << limit.first;
    }

    for (const auto &limit : programMaxima()) {
        ProgramsMap programs;
        // All ten programs are supplied, and the value under test is put in program 7, so a check
        // that looked only at the first or the active program would fail here.
        for (int p = 0; p < 10; ++p)
            programs[p] = zeroed(programMaxima());
        programs[7][limit.first] = limit.second;
        EXPECT_EQ(driver.setParams(programs), vxOK) << limit.first;
        programs[7][limit.first] = limit.second + 1;
        EXPECT_EQ(driver.setParams(programs), vxProgramParameterOutOfRange) << limit.first;
    }

    for (const auto &limit : mdaMaxima()) {
        ParamsMap mda = zeroed(mdaMaxima());
        // Only the step past the limit is tried for these names, such as 256 for MANF_ID or 65536
        // for a reserve word. The map holds 32-bit values, so the excess arrives uncut.
        mda[limit.first] = limit.second + 1;
        EXPECT_EQ(driver.setMda(mda, 0), vxMdaParameterOutOfRange) << limit.first;
    }
}

TEST_F(VarnellEGTest, ItsOwnConfigurationPassesItsChecks)
{
    VarnellEG driver;
    // What getConfig gives must be acceptable to setConfig, including the three names missing from
    // the table; otherwise a caller could not read, change one value and write back.
    EXPECT_EQ(driver.setConfig(driver.getConfig()), vxOK);
    ParamsMap changed = driver.getConfig();
    changed["TKCal"] = 17;
    changed["Tone_Level"] = 3;
    EXPECT_EQ(driver.setConfig(changed), vxOK);
    EXPECT_EQ(driver.getConfig(), changed);

    // A name outside the vocabulary makes the whole map invalid, even though every other entry was
    // accepted just before.
    changed["VC_Modes"] = 1;
    EXPECT_EQ(driver.setConfig(changed), vxInvalidParameterName);
    EXPECT_EQ(lastLine(driver), line("Chipcore::setConfig", vxInvalidParameterName));
}

TEST_F(VarnellEGTest, TestModeIsNotOffered)
{
    VarnellEG driver;
    EXPECT_EQ(driver.setToTest(0), vxswIncompleteMethod);
    EXPECT_EQ(driver.setToTest(1), vxswIncompleteMethod);
    // The refusal is given by the return code alone and leaves no line in the error queue.
    EXPECT_TRUE(driver.getErrorQueue().empty());
}

} // namespace
