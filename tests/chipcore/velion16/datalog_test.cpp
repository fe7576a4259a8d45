// The usage log: its record, the values derived from it, and the simulated sets.
#include <limits>

#include "chipcore/errorcode.h"
#include "velion16fixture.h"

namespace
{

// A configuration whose volume control steps by the given dB.
void setStep(Velion16 &driver, int32_t stepDb)
{
    // The step is stored as one less than its size in dB, so 2 dB is written as 1. The function
    // returns void because ASSERT_EQ leaves it with a plain return.
    ParamsMap config = driver.getConfig();
    config["VC_Mode"] = 1;
    config["VC_Step_Size"] = stepDb - 1;
    ASSERT_EQ(driver.setConfig(config), vxOK);
}

TEST_F(Velion16Test, SimulatedLogAndItsDerivedValues)
{
    // The same log is read under two step sizes, since its volume averages depend on the
    // configuration. Rounding comes after the scaling: halving the rounded -7 dB of program 2
    // would give -3.5, but the 1 dB run expects -3.
    for (int32_t step : { 2, 1 }) {
        Velion16 driver;
        ASSERT_EQ(driver.setIntefaceType(typeSimulation), vxOK);
        setStep(driver, step);
        ASSERT_EQ(driver.readDataLog(), vxOK);
        const ParamsMap log = driver.getDataLog();
        EXPECT_EQ(log.size(), 85u);
        EXPECT_EQ(log.count("Pgm1_VC_Index_sum"), 0u);
        EXPECT_EQ(log.at("Battery_Life_avg_mins"), 100);
        // Shares are in tenths of a percent, so 197 is 19.7 %.
        EXPECT_EQ(log.at("Pgm1_Envir_Lvl_70_pctX10"), 197);
        EXPECT_EQ(log.at("Pgm2_Envir_Lvl_80_pctX10"), 105);
        EXPECT_EQ(log.at("Pgm5_Envir_Lvl_60_pctX10"), 141);
        EXPECT_EQ(log.at("Pgm6_Envir_Lvl_90_pctX10"), 0);
        EXPECT_EQ(log.at("Pgm6_VC_dB_avg"), 9999);
        const std::vector<int32_t> expected = step == 2
            ? std::vector<int32_t> { -2, -7, -4, -3, -5 }
            : std::vector<int32_t> { -1, -3, -2, -2, -2 };
        for (int p = 1; p <= 5; ++p)
            EXPECT_EQ(log.at("Pgm" + std::to_string(p) + "_VC_dB_avg"), expected[p - 1])
                << step << " dB, program " << p;
    }
}

// The simulated log tells of one wearer: the programs ran for the running time
// since the reset, and the wearings the histogram counts, each within its
// range of hours (<0.5, 0.5 to 2, 2 to 4, 4 to 8, 8 to 12, 12 to 16, 16 to 20,
// 20+ up to a day), fit in that time.
TEST_F(Velion16Test, SimulatedLogIsOneWearersUse)
{
    Velion16 driver;
    ASSERT_EQ(driver.setIntefaceType(typeSimulation), vxOK);
    ASSERT_EQ(driver.readDataLog(), vxOK);
    const ParamsMap log = driver.getDataLog();
    const double hours = log.at("Runtime_Since_Reset_mins") / 60.0;
    int32_t programs = 0;
    for (int p = 1; p <= 6; ++p)
        programs += log.at("Pgm" + std::to_string(p) + "_Runtime_Since_Reset_mins");
    EXPECT_EQ(programs, log.at("Runtime_Since_Reset_mins"));
    const double from[8] = { 0, 0.5, 2, 4, 8, 12, 16, 20 };
    const double to[8] = { 0.5, 2, 4, 8, 12, 16, 20, 24 };
    // Sums the shortest and longest time the histogram allows. Two wearings in bin 3, for
    // instance, add 4 hours to the least and 8 to the most; the logged running time has to lie
    // between the sums.
    double least = 0;
    double most = 0;
    int32_t wearings = 0;
    for (int bin = 1; bin <= 8; ++bin) {
        const int32_t count = log.at("Runtime_Histogram_Bin_" + std::to_string(bin));
        wearings += count;
        least += count * from[bin - 1];
        most += count * to[bin - 1];
    }
    EXPECT_GT(wearings, 0);
    EXPECT_LE(least, hours) << wearings << " wearings";
    EXPECT_GE(most, hours) << wearings << " wearings";
}

TEST_F(Velion16Test, AllZeroSetAndTheSetChoice)
{
    Velion16 driver;
    // Without a chosen interface there is nothing to read from, not even the simulation.
    EXPECT_EQ(driver.readDataLog(), vxNoProgrammer);
    ASSERT_EQ(driver.setIntefaceType(typeSimulation), vxOK);
    // A refused set is reported as -1 and an accepted one as 0. The choice takes effect with the
    // next readDataLog.
    EXPECT_EQ(driver.setDataLogSimulateTest(1), -1);
    EXPECT_EQ(driver.setDataLogSimulateTest(100), 0);
    ASSERT_EQ(driver.readDataLog(), vxOK);
    const ParamsMap log = driver.getDataLog();
    // Zero counts leave nothing to divide by. The battery life and the shares then become 0, while
    // the volume average becomes 9999, because 0 dB would be a valid average.
    EXPECT_EQ(log.at("Battery_Life_avg_mins"), 0);
    EXPECT_EQ(log.at("Pgm3_VC_dB_avg"), 9999);
    EXPECT_EQ(log.at("Pgm3_Envir_Lvl_50_pctX10"), 0);
    // A simulated reset succeeds but leaves the map as it was.
    EXPECT_EQ(driver.resetDataLog(), vxOK);
    EXPECT_EQ(driver.getDataLog(), log);
}

TEST_F(Velion16Test, RecordReadFromTheInstrument)
{
    Velion16 driver;
    connect(driver, typeNoahlink);
    // Running times are in units of ten minutes. The programs take seven words apiece from word 5,
    // so program 5 starts at 5 + 4 * 7 = 33: its time, its volume sum and five level counts. The
    // histogram follows at word 47, which puts bin 8 at word 54.
    std::vector<uint32_t> record(57, 0);
    record[0] = 100; // 1000 minutes
    record[2] = 4;
    record[3] = 10;
    record[33] = 30; // program 5
    // The average is 60 / 30 = 2 steps; at 50/31 dB a step that is 3.2 dB, reported as -3.
    record[34] = 60;
    // The counts 1 to 5 add up to 15, so the last one has a share of 5 / 15, or 333 tenths of a
    // percent.
    for (int w = 35; w < 40; ++w)
        record[w] = w - 34;
    record[54] = 77;
    instrument.setDataLog(record);
    ASSERT_EQ(driver.readDataLog(), vxOK);
    const auto commands = takeCommands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0], "0.6/160") << "the configuration first";
    // The 1888 bits are 59 words: the header, the 57 of the record and the check word.
    EXPECT_EQ(commands[1], "5.0/1888");
    const ParamsMap log = driver.getDataLog();
    EXPECT_EQ(log.at("Runtime_Since_Reset_mins"), 1000);
    EXPECT_EQ(log.at("Battery_Life_avg_mins"), 3) << "10 / 4 rounds away from zero";
    EXPECT_EQ(log.at("Pgm5_Runtime_Since_Reset_mins"), 300);
    EXPECT_EQ(log.at("Pgm5_Envir_Lvl_90_count"), 5);
    EXPECT_EQ(log.at("Pgm5_Envir_Lvl_90_pctX10"), 333);
    EXPECT_EQ(log.at("Runtime_Histogram_Bin_8"), 77);
    // 60 steps over 30 units, on the analogue control of a blank configuration
    // page: 50/31 dB a step.
    EXPECT_EQ(log.at("Pgm5_VC_dB_avg"), -3);

    instrument.chipId = 0x8A;
    EXPECT_EQ(driver.readDataLog(), vxWrongInstrument);
    EXPECT_EQ(driver.getDataLog(), log) << "a refused reply leaves the map";
    instrument.chipId = 0x06;

    // With five battery changes the average life would be 10 / 5 = 2. The 3 expected below thus
    // proves that a bad check word stops the derivation, though the raw values are already stored
    // by then. Callers must go by the result code, not by a changed map.
    record[2] = 5;
    instrument.setDataLog(record);
    instrument.dataLog[57] |= 0x01000000;
    EXPECT_EQ(driver.readDataLog(), vxChecksumError) << "the check word's top byte is 0";
    EXPECT_EQ(lastLine(driver), line("Velion16::readDataLog", vxChecksumError));
    EXPECT_EQ(driver.getDataLog().at("Battery_Changes_count"), 5)
        << "the raw values of the bad record";
    EXPECT_EQ(driver.getDataLog().at("Battery_Life_avg_mins"), 3)
        << "the derived values of the last good one";

    ASSERT_EQ(driver.resetDataLog(), vxOK);
    EXPECT_EQ(instrument.dataLogResets, 1);
    EXPECT_EQ(driver.getDataLog().at("Pgm5_Envir_Lvl_90_count"), 5) << "the driver keeps its copy";
}

TEST_F(Velion16Test, ACorruptRecordGivesNumbersInRange)
{
    Velion16 driver;
    connect(driver, typeHipro);
    std::vector<uint32_t> record(57, 0);
    // 429496730 * 10 is 4294967300, which is 2^32 + 4.
    record[5] = 429496730; // ten times that wraps to 4 minutes
    record[6] = 0xFFFFFFFFu;
    record[7] = 5;
    // Shares of a total of 0 have no finite value. The positive count ends at the upper limit of
    // int32_t and the negative one at the lower.
    record[8] = 0xFFFFFFFBu; // -5 in the map: the counts add up to 0
    instrument.setDataLog(record);
    ASSERT_EQ(driver.readDataLog(), vxOK);
    const ParamsMap log = driver.getDataLog();
    EXPECT_EQ(log.at("Pgm1_Runtime_Since_Reset_mins"), 4);
    EXPECT_EQ(log.at("Pgm1_VC_dB_avg"), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(log.at("Pgm1_Envir_Lvl_50_pctX10"), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(log.at("Pgm1_Envir_Lvl_60_pctX10"), std::numeric_limits<int32_t>::min());
}

} // namespace
