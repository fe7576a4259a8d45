// The Velion16 driver as a whole: the write guard of the directional
// microphones, the limits, the simulated instrument it starts as, and copies.
#include "chipcore/errorcode.h"
#include "chipcore/librarysettings.h"
#include "velion16fixture.h"

namespace
{

using Commands = std::vector<std::string>;

// The map comes in by value, so the caller's configuration stays untouched and the changed copy is
// returned.
ParamsMap directional(ParamsMap config, int32_t spacing, int32_t cal, int32_t calInput)
{
    config["Dir_Spacing"] = spacing;
    config["Dir_Mic_Cal"] = cal;
    config["Dir_Mic_Cal_Input"] = calInput;
    return config;
}

// Cuts the map down to three entries so that two configurations can be compared on these alone. A
// missing name makes at() throw.
ParamsMap directionalOf(const ParamsMap &config)
{
    return { { "Dir_Spacing", config.at("Dir_Spacing") },
        { "Dir_Mic_Cal", config.at("Dir_Mic_Cal") },
        { "Dir_Mic_Cal_Input", config.at("Dir_Mic_Cal_Input") } };
}

TEST_F(Velion16Test, OnlyAGuardedConfigurationChangesTheDirectionalMicrophones)
{
    // The value is fetched from the library settings, so the cases follow it if it changes. Adding
    // 65536 leaves the low 16 bits alone, which shows that a comparison of those bits would not be
    // enough.
    const int32_t guard = LibrarySettings::writeGuard();
    const struct {
        const char *what;
        bool hasTest;
        int32_t test;
        bool changes;
    } cases[] = {
        { "no test entry", false, 0, false },
        { "test of 0", true, 0, false },
        { "another value", true, guard + 1, false },
        { "the guard but for its top bits", true, guard + 65536, false },
        { "the guard", true, guard, true },
    };
    for (const auto &c : cases) {
        Velion16 driver;
        ParamsMap config = directional(driver.getConfig(), 7, 31, 1);
        config.erase("test");
        if (c.hasTest)
            config["test"] = c.test;
        config["Noise_Level"] = 6;
        // Unguarded directional values are passed over without an error. The result is vxOK either
        // way, so a caller who needs to know has to read the configuration back.
        EXPECT_EQ(driver.setConfig(config), vxOK) << c.what;
        const ParamsMap stored = driver.getConfig();
        EXPECT_EQ(directionalOf(stored), directionalOf(c.changes ? config : Velion16().getConfig()))
            << c.what;
        EXPECT_EQ(stored.at("Noise_Level"), 6) << c.what << ": every other value is taken";
        // The test entry is not kept. A map from getConfig that is changed and set again is
        // therefore unguarded until the caller enters the guard anew.
        EXPECT_EQ(stored.at("test"), 0) << c.what;
    }
}

TEST_F(Velion16Test, GuardedDirectionalValuesAreValidatedAndUnguardedOnesNeedNotBeThere)
{
    Velion16 driver;
    // A spacing of 8 is one above the largest value, while the other two are valid.
    ParamsMap config = directional(driver.getConfig(), 8, 3, 1);
    config["test"] = LibrarySettings::writeGuard();
    EXPECT_EQ(driver.setConfig(config), vxConfigParameterOutOfRange);
    const MessageQueue queue = driver.getErrorQueue();
    ASSERT_FALSE(queue.empty());
    EXPECT_EQ(queue.front(), "Config parameter is out of range: \"Dir_Spacing\" Value: 8");
    // Values are judged one by one: the spacing stays at 0, but the calibration values 3 and 1 are
    // stored despite the error result. A failed setConfig is therefore no proof that nothing
    // changed.
    EXPECT_EQ(directionalOf(driver.getConfig()),
        (ParamsMap { { "Dir_Spacing", 0 }, { "Dir_Mic_Cal", 3 }, { "Dir_Mic_Cal_Input", 1 } }));

    // Without the guard the 9 and the 0 are ignored as well, so the three stored values are those
    // of the guarded call above.
    ParamsMap unguarded = directional(driver.getConfig(), 2, 9, 0);
    unguarded.erase("Dir_Spacing");
    unguarded.erase("test");
    driver.clearErrorQueue();
    EXPECT_EQ(driver.setConfig(unguarded), vxOK)
        << "the stored value stands in for the missing one";
    EXPECT_TRUE(driver.getErrorQueue().empty());
    EXPECT_EQ(directionalOf(driver.getConfig()),
        (ParamsMap { { "Dir_Spacing", 0 }, { "Dir_Mic_Cal", 3 }, { "Dir_Mic_Cal_Input", 1 } }));
}

TEST_F(Velion16Test, ValuesAreTakenUpToTheirLimit)
{
    enum Kind { config, program, mda };
    // The limit is the last value accepted. The error code depends on which of the three maps
    // holds the name.
    const struct {
        Kind kind;
        const char *name;
        int32_t limit;
        int16_t above;
    } cases[] = {
        { config, "Num_Programs", 5, vxConfigParameterOutOfRange },
        { config, "VC_Analog_Range", 4, vxConfigParameterOutOfRange },
        { config, "Pulsegate_Sensitivity", 1, vxConfigParameterOutOfRange },
        { config, "Power_On_VC", 31, vxConfigParameterOutOfRange },
        { program, "Matrix_Gain", 47, vxProgramParameterOutOfRange },
        { program, "Input_Mux", 13, vxProgramParameterOutOfRange },
        { program, "Comp_Time_Consts_16", 8, vxProgramParameterOutOfRange },
        { program, "MPO_Threshold_1", 11, vxProgramParameterOutOfRange },
        { mda, "MANF_ID", 4095, vxMdaParameterOutOfRange },
        { mda, "LayoutVersion", 15, vxMdaParameterOutOfRange },
        { mda, "MDA_112", 65535, vxMdaParameterOutOfRange },
        { mda, "test", 65535, vxMdaParameterOutOfRange },
    };
    const int32_t passcode = LibrarySettings::clearedPasscode();
    for (const auto &c : cases) {
        Velion16 driver;
        // Changes one entry in a copy of the whole map and hands it back through the setter that
        // belongs to it. Program 2 stands in for the six, and the MDA needs the passcode for
        // reading as well as for writing.
        auto set = [&](int32_t value) {
            if (c.kind == config) {
                ParamsMap values = driver.getConfig();
                values[c.name] = value;
                return driver.setConfig(values);
            }
            if (c.kind == program) {
                ProgramsMap values = driver.getParams();
                values[2][c.name] = value;
                return driver.setParams(values);
            }
            ParamsMap values = driver.getMda(passcode);
            values[c.name] = value;
            return driver.setMda(values, passcode);
        };
        auto stored = [&] {
            if (c.kind == config)
                return driver.getConfig().at(c.name);
            if (c.kind == program)
                return driver.getParams().at(2).at(c.name);
            return driver.getMda(passcode).at(c.name);
        };
        EXPECT_EQ(set(c.limit), vxOK) << c.name;
        // The MDA entry named test is checked for its range but not expected to read back.
        if (c.kind != mda || std::string(c.name) != "test") {
            EXPECT_EQ(stored(), c.limit) << c.name;
        }
        // Both sides of the range are tried, so a negative number must be caught and not wrapped
        // into a large valid one.
        EXPECT_EQ(set(c.limit + 1), c.above) << c.name;
        EXPECT_EQ(set(-1), c.above) << c.name;
    }
    Velion16 driver;
    ParamsMap values = driver.getConfig();
    values["test"] = 65535;
    EXPECT_EQ(driver.setConfig(values), vxOK) << "any 16-bit test value";
}

TEST_F(Velion16Test, ANewDriverIsTheSimulatedInstrument)
{
    Velion16 driver;
    EXPECT_EQ(driver.getAmpTypeObject(), typeVelion16);
    EXPECT_EQ(driver.getPlatformId(), 24);
    // No interface has been chosen yet, which getInterfaceType reports as -1, although the
    // Interface_Type entry of the status starts at 0.
    EXPECT_EQ(driver.getInterfaceType(), -1);
    EXPECT_EQ(driver.getStatus(),
        (ParamsMap { { "Active_Program", 0 }, { "Checksum_Okay", 0 }, { "Interface_Side", 0 },
            { "Interface_Type", 0 }, { "Live_Program", 0 }, { "VC_Pos", 0 }, { "is_Muted", 1 } }));

    const ParamsMap config = driver.getConfig();
    EXPECT_EQ(config.size(), 27u);
    // Names just the entries that differ from 0. The loop expects 0 for the rest, so a new entry
    // with another default has to be added here and to the count of 27.
    const ParamsMap nonZeroConfig = { { "VC_Mode", 1 }, { "VC_Enable", 1 }, { "Power_On_VC", 2 },
        { "VC_Step_Size", 2 }, { "VC_Analog_Range", 3 }, { "Num_Programs", 1 },
        { "Prompt_Level", 1 }, { "Tone_Frequency", 1 } };
    for (const auto &entry : config) {
        const auto it = nonZeroConfig.find(entry.first);
        EXPECT_EQ(entry.second, it == nonZeroConfig.end() ? 0 : it->second) << entry.first;
    }

    const ProgramsMap programs = driver.getParams();
    ASSERT_EQ(programs.size(), 6u);
    const int32_t gains[16] = { 9, 12, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 13, 9 };
    for (const auto &program : programs) {
        const ParamsMap &p = program.second;
        // Twelve single values and five for each of 16 bands make 92 entries.
        EXPECT_EQ(p.size(), 12u + 5u * 16u);
        for (const char *name : { "Input_Mux", "Preamp_Gain_Digital_1", "Preamp_Gain_Digital_2",
                 "Input_Filter_Low_Cut" })
            EXPECT_EQ(p.at(name), 0) << name;
        EXPECT_EQ(p.at("Preamp_Gain_1"), 7);
        EXPECT_EQ(p.at("Preamp_Gain_2"), 7);
        EXPECT_EQ(p.at("Matrix_Gain"), 25);
        for (const char *name : { "Feedback_Canceller", "Noise_Reduction", "Low_Level_Expansion",
                 "MPO_Attack", "MPO_Release" })
            EXPECT_EQ(p.at(name), 1) << name;
        for (int n = 1; n <= 16; ++n) {
            const std::string band = std::to_string(n);
            EXPECT_EQ(p.at("BEQ_Gain_" + band), gains[n - 1]) << n;
            EXPECT_EQ(p.at("Comp_Ratio_" + band), 0);
            EXPECT_EQ(p.at("Comp_Time_Consts_" + band), 7);
            EXPECT_EQ(p.at("Comp_Threshold_" + band), 15);
            EXPECT_EQ(p.at("MPO_Threshold_" + band), 1);
        }
    }

    const ParamsMap mda = driver.getMda(LibrarySettings::clearedPasscode());
    // The numbered entries run from MDA_0 to MDA_112, which makes 113 beside eight with names of
    // their own.
    EXPECT_EQ(mda.size(), 8u + 113u);
    for (const auto &entry : mda)
        EXPECT_EQ(entry.second, 0) << entry.first;
    const DetectionInfoMap detection = driver.getDetectionInfo();
    EXPECT_EQ(detection.size(), 17u);
    EXPECT_EQ(detection.at("MANF_reserve_10"), 0);
}

TEST_F(Velion16Test, ChoosingTheSimulationAgainBringsBackTheSimulatedValues)
{
    ProbeVelion16 driver;
    connect(driver, typeHipro);
    ASSERT_EQ(driver.read(), vxOK);
    // The read has to replace the simulated values first, here 1 for the mode and 25 for the
    // matrix gain; otherwise the return to them would prove nothing.
    EXPECT_EQ(driver.getConfig().at("VC_Mode"), 0) << "a blank instrument";
    EXPECT_EQ(driver.getParams().at(4).at("Matrix_Gain"), 42);
    // Put in directly through the probe class. The simulated values are written over the map name
    // by name, without clearing it, so this entry survives and has to be erased before the
    // comparison.
    driver.storedConfig_["Unnamed"] = 7;
    ASSERT_EQ(driver.setIntefaceType(typeSimulation), vxOK);
    ParamsMap config = driver.getConfig();
    EXPECT_EQ(config.at("Unnamed"), 7) << "a name the tables do not hold stays";
    config.erase("Unnamed");
    EXPECT_EQ(config, Velion16().getConfig());
    EXPECT_EQ(driver.getParams(), Velion16().getParams());
}

TEST_F(Velion16Test, ACopyHoldsItsOwnStateAndSharesTheLink)
{
    Velion16 original;
    connect(original, typeHipro);
    ASSERT_EQ(original.read(), vxOK);
    // The prompt is stored before the copy is made, so that the copy has one of its own to load.
    const unsigned char prompt[4] = { 1, 2, 3, 4 };
    ASSERT_EQ(original.setVP(1, 4, prompt), vxOK);
    takeFrames();
    {
        Velion16 copy(original);
        EXPECT_TRUE(copy.isDeviceRead());
        ProgramsMap programs = copy.getParams();
        programs[0]["Noise_Reduction"] = 4;
        ASSERT_EQ(copy.setParams(programs), vxOK);
        // The original still holds the 0 it read from the instrument, as the copy's maps are
        // separate.
        EXPECT_EQ(original.getParams().at(0).at("Noise_Reduction"), 0);
        // One changed page goes out, then the connection test and command 14. Without the saved
        // pages the copy could not tell which page differs from the instrument.
        ASSERT_EQ(copy.loadUpdates(), vxOK);
        EXPECT_EQ(takeCommands(), (Commands { "1.0/512", "0.0/32", "14.0/32" }))
            << "the copy's saved pages came along";
        ASSERT_EQ(copy.load_VoicePrompt(0), vxOK);
        EXPECT_EQ(takeCommands(), (Commands { "16.0/160", "16.1/2432" }));
    }
    ASSERT_EQ(original.load_VoicePrompt(0), vxOK);
    EXPECT_EQ(takeCommands(), (Commands { "16.0/160", "16.1/2432" }))
        << "the original keeps its own slot";
    // Reading again works after the inner block has destroyed the copy, and brings in the 4 which
    // the copy wrote to the instrument both share.
    ASSERT_EQ(original.read(), vxOK) << "the copy's end leaves the shared programmer open";
    EXPECT_EQ(original.getParams().at(0).at("Noise_Reduction"), 4);

    Velion16 simulated;
    ASSERT_EQ(simulated.setIntefaceType(typeSimulation), vxOK);
    ASSERT_EQ(simulated.readDataLog(), vxOK);
    ASSERT_EQ(simulated.readMda(), vxOK);
    // Assignment to an existing driver is tested apart from the copy constructor used above.
    Velion16 assigned;
    assigned = simulated;
    EXPECT_EQ(assigned.loadMda(), vxOK) << "the MDA-read flag is copied";
    // The choice of simulated set belongs to one driver: the assigned one now reads the zero set,
    // while its source keeps the average of 100.
    ASSERT_EQ(assigned.setDataLogSimulateTest(100), 0);
    ASSERT_EQ(assigned.readDataLog(), vxOK);
    EXPECT_EQ(assigned.getDataLog().at("Battery_Life_avg_mins"), 0);
    EXPECT_EQ(simulated.getDataLog().at("Battery_Life_avg_mins"), 100);
    // Assigning a driver to itself must not release or clear state before it has been copied.
    assigned = assigned;
    EXPECT_EQ(assigned.getDataLog().at("Battery_Life_avg_mins"), 0) << "assigned to itself";
}

TEST_F(Velion16Test, StatusAndMdaDumpsGoToTheDebugQueueInNameOrder)
{
    Velion16 driver;
    driver.logStatusParams("Status", false);
    // The order is that of character codes, where capitals precede small letters, so is_Muted
    // comes after VC_Pos. A heading opens the dump.
    EXPECT_EQ(driver.getDebugMessageQueue(),
        (MessageQueue { "DriverLogging: Status", "DriverLogging: Active_Program = 0",
            "DriverLogging: Checksum_Okay = 0", "DriverLogging: Interface_Side = 0",
            "DriverLogging: Interface_Type = 0", "DriverLogging: Live_Program = 0",
            "DriverLogging: VC_Pos = 0", "DriverLogging: is_Muted = 1" }));
    // Emptied first, so that entry 0 is the heading of the second dump and the size is that line
    // plus 121 entries.
    driver.clearDebugMessageQueue();
    driver.logMdaParams("MDA", false);
    const MessageQueue mda = driver.getDebugMessageQueue();
    ASSERT_EQ(mda.size(), 1u + 121u);
    EXPECT_EQ(mda[0], "DriverLogging: MDA");
    EXPECT_EQ(mda[1], "DriverLogging: AlgVer_Build = 0");
    EXPECT_EQ(mda.back(), "DriverLogging: test = 0");
}

} // namespace
