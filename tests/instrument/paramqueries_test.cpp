/*
 * Sets up an amp type, its configuration values and an algorithm version, and checks what the amp
 * derives from them: range, step, kind and position of the volume control, inactive configuration
 * rows, crossover frequency and points in each band. The queries take no type as an argument and
 * go by currentAmpType, so it has to be set before each of them. For some types the answer also
 * depends on the version and on noLiveInstrument, which the tables therefore state or the test
 * fixes beforehand. For type 24 the position comes from a fake device put in place of the amp's
 * own.
 */
#include "instrument/genericamp.h"

#include "instrument/family.h"

#include "tests/instrument/fakevelion16.h"
#include "tests/instrument/paramstorefixture.h"

namespace
{

// One setting of a type with the two values expected from it. The live flag is the inverse of
// noLiveInstrument, and the version matters to those types whose control changes with it.
struct VolumeCase {
    const char *what;
    int ampType;
    QMap<QString, int> config;
    bool live;
    uint16_t major;
    uint16_t minor;
    float rangeDb;
    float stepDb;
};

TEST_F(ParamStoreTest, TheVolumeControlsRangeAndStepFollowEachFamilysCodes)
{
    // An analog control divides its range by 31, so 40 dB gives 40/31. In most digital rows with a
    // steps code, 0 means 5 steps and 1 means 10, and the step is the size code plus one: codes 0
    // and 4 give 5 dB times 5, or 25 dB. Range codes are not shared by all types: code 2 is 30 dB
    // for type 8 but 20 dB for type 10 with its rocker. Type 100 holds its analog range in dB
    // directly.
    const VolumeCase cases[] = {
        { "VO1 map 0", 2, { { "VC_MAP", 0 } }, true, 0, 0, 46.5f, 1.5f },
        { "VO1 map 2", 2, { { "VC_MAP", 2 } }, true, 0, 0, 42.0f, 0.0f },
        { "DO2", 1000, {}, true, 0, 0, 46.5f, 1.5f },
        { "VX3 analog", 6, {}, true, 4, 19, 46.5f, 1.5f },
        { "VX3 digital", 6, {}, true, 4, 20, 42.0f, 3.0f },
        { "Brisko", 7, { { "VC_Range", 1 } }, true, 0, 0, 40.0f, 40.0f / 31 },
        { "Halcyra450 map 0", 8, { { "VC_Range", 2 }, { "VC_MAP", 0 } }, true, 0, 0, 30.0f, 0.0f },
        { "Tarn analog", 9, { { "VC_Range", 0 } }, true, 1, 9, 50.0f, 50.0f / 31 },
        { "Tarn simulated", 9, { { "VC_Range", 0 } }, false, 1, 9, 42.0f, 3.0f },
        { "TarnNR digital", 16, { { "VC_Range", 4 } }, true, 1, 9, 10.0f, 2.0f },
        { "Cadmo map 0", 10, { { "VC_MAP", 0 }, { "VC_Range", 3 } }, true, 1, 0, 15.0f, 0.0f },
        { "Cadmo map 1", 10, { { "VC_MAP", 1 }, { "VC_Range", 1 } }, true, 1, 0, 40.0f,
            40.0f / 31 },
        { "Cadmo rocker", 10, { { "VC_MAP", 3 }, { "VC_Range", 2 } }, true, 2, 0, 20.0f, 2.0f },
        { "VarnellEG digital", 19, { { "VC_Mode", 1 }, { "VC_NumSteps", 1 }, { "VC_Stepsize", 0 } },
            true, 0, 0, 10.0f, 1.0f },
        // The catalogue holds the steps code to 0 or 1.
        { "Velion8 digital", 23,
            { { "VC_Mode", 1 }, { "VC_Digital_Numsteps", 3 }, { "VC_Digital_Stepsize", 1 } }, true,
            0, 0, 20.0f, 2.0f },
        { "Velion6 mode missing", 1001,
            { { "VC_DigitalNumSteps", 0 }, { "VC_DigitalStepSize", 4 } }, true, 0, 0, 25.0f, 5.0f },
        { "VarnellEG analog", 19, { { "VC_Mode", 0 }, { "VC_Stepsize", 3 } }, true, 0, 0, 20.0f,
            20.0f / 31 },
        { "Velion16 analog", 24, { { "VC_Mode", 0 }, { "VC_Analog_Range", 1 } }, true, 0, 0, 40.0f,
            40.0f / 31 },
        { "Velion16 digital", 24,
            { { "VC_Mode", 2 }, { "VC_Num_Steps", 1 }, { "VC_Step_Size", 2 } }, true, 0, 0, 30.0f,
            3.0f },
        { "Velion4 analog", 21, { { "VC_Mode", 0 }, { "VC_AnalogRange", 4 } }, true, 0, 0, 10.0f,
            10.0f / 31 },
        { "Calder analog", 100, { { "vc_Range", 18 }, { "user_control_mode", 0 } }, true, 0, 0,
            18.0f, 18.0f / 31 },
        { "Calder digital", 100, { { "vc_Range", 20 }, { "vc_step_size", 3 } }, true, 0, 0, 0.0f,
            3.0f },
        { "no family", 17, { { "VC_Range", 1 } }, true, 0, 0, 0.0f, 0.0f },
    };
    for (const VolumeCase &c : cases) {
        SCOPED_TRACE(c.what);
        amp->currentAmpType = c.ampType;
        // Replaces the type's whole map, so a key from an earlier row of the same type cannot
        // answer for one left out on purpose.
        amp->configMap[c.ampType] = c.config;
        amp->noLiveInstrument = !c.live;
        amp->algVerMajor = c.major;
        amp->algVerMinor = c.minor;
        EXPECT_FLOAT_EQ(amp->getVCRangeDb(), c.rangeDb);
        EXPECT_FLOAT_EQ(amp->getVCStepSizeDb(), c.stepDb);
    }
}

TEST_F(ParamStoreTest, DigitalVolumeControlsByFamilyAndVersion)
{
    // The version parts are signed here so that a row can hold -1. The cast below turns it into
    // 65535, a minor version beyond the accepted ones, and type 10 is then not digital.
    struct Case {
        int ampType;
        int16_t major;
        int16_t minor;
        bool digital;
    };
    // clang-format off
    const Case cases[] = {
        {9, 1, 9, false}, {9, 1, 10, true},  {9, 1, 20, true},  {9, 1, 21, false}, {16, 1, 9, true},
        {16, 2, 9, false}, {10, 2, 0, true},  {10, 2, -1, false}, {10, 1, 5, false}, {20, 3, 0, false},
        {6, 4, 30, true},  {6, 4, 31, false}, {21, 0, 0, true},  {24, 0, 0, true},  {7, 1, 15, false},
        {-1, 0, 0, false},
    };
    // clang-format on
    amp->noLiveInstrument = false;
    // The rows sit on both sides of the limits: type 9 is digital at 1.10 and 1.20 but not at 1.9
    // or 1.21, and type 6 still is at 4.30 but no longer at 4.31.
    for (const Case &c : cases) {
        amp->currentAmpType = c.ampType;
        amp->algVerMajor = uint16_t(c.major);
        amp->algVerMinor = uint16_t(c.minor);
        EXPECT_EQ(amp->isDigitalVC(), c.digital) << c.ampType << " " << c.major << "." << c.minor;
    }
    // Without an instrument the version does not decide: type 7 counts as digital here, although
    // it was not in the live case above.
    amp->noLiveInstrument = true;
    amp->currentAmpType = 7;
    EXPECT_TRUE(amp->isDigitalVC());
}

TEST_F(ParamStoreTest, ThePositionIsReadWhereTheFamilyKeepsIt)
{
    amp->currentAmpType = 1001;
    amp->activeProgram = 3;
    // Type 1001 keeps its position in program map 0. The 9 stored for the active program 3 must
    // not be returned.
    amp->programMaps[0][1001]["VcPosition"] = 6;
    amp->programMaps[3][1001]["VcPosition"] = 9;
    EXPECT_EQ(amp->getVCPositionIndex(), 6);
    amp->currentAmpType = 21;
    // Both spellings are present with different values, so the answer shows which key the type
    // uses.
    amp->configMap[21] = { { "VC_Pos", 4 }, { "VC_pos", 5 } };
    EXPECT_EQ(amp->getVCPositionIndex(), 4);
    amp->currentAmpType = 100;
    EXPECT_EQ(amp->getVCPositionIndex(), 0);
    amp->currentAmpType = 17;
    // A value of 120 is returned as it is but recorded as an error; a missing key gives -2 and is
    // recorded too. The exact comparison of the log also shows that the ordinary positions before
    // it left no record.
    amp->configMap[17] = { { "VC_pos", 120 } };
    EXPECT_EQ(amp->getVCPositionIndex(), 120);
    EXPECT_EQ(takeRecords("errors.log"), "|getVCPositionIndex(): VCPos 120");
    amp->configMap[17].clear();
    EXPECT_EQ(amp->getVCPositionIndex(), -2);
    EXPECT_EQ(takeRecords("errors.log"), "|getVCPositionIndex(): VCPos -2");
}

TEST_F(ParamStoreTest, Velion16sPositionIsTheInstrumentsStatus)
{
    amp->velion16Com->release();
    auto *device = new FakeVelion16;
    amp->velion16Com = device;
    amp->currentAmpType = 24;
    // Decoys under both spellings: the expected 12 is found nowhere but in the device's status.
    amp->configMap[24] = { { "VC_Pos", 3 }, { "VC_pos", 4 } };
    device->status = { { "Battery", 1 }, { "VC_Pos", 12 } };
    EXPECT_EQ(amp->getVCPositionIndex(), 12);
}

TEST_F(ParamStoreTest, ThePositionInDbNeedsAVolumeControl)
{
    amp->currentAmpType = 16; // a volume control exactly when VC_MAP is set
    amp->noLiveInstrument = false;
    amp->configMap[16] = { { "VC_MAP", 1 }, { "VC_Range", 1 }, { "VC_pos", 10 } };
    // Position times step: 10 steps of 40/31 dB are about 12.9 dB.
    EXPECT_FLOAT_EQ(amp->getVCPositionDb(), 10 * (40.0f / 31));
    // The stored position is still 10, but without a volume control the result has to be 0.
    amp->configMap[16]["VC_MAP"] = 0;
    EXPECT_FLOAT_EQ(amp->getVCPositionDb(), 0.0f);
}

// Every family reads its own control from one configuration that holds the
// keys of them all, and has its own band points.
TEST_F(ParamStoreTest, EachFamilyReadsItsOwnVolumeControlAndBands)
{
    // clang-format off
    const QMap<QString, int> config = {
        {"VC_MAP", 2},          {"VC_Range", 1},           {"VC_Enable", 0},          {"VC_Mode", 1},
        {"VC_NumSteps", 0},     {"VC_Stepsize", 1},        {"VC_DigitalNumSteps", 1}, {"VC_DigitalStepSize", 2},
        {"VC_Num_Steps", 1},    {"VC_Step_Size", 3},       {"VC_Digital_Numsteps", 1}, {"VC_Digital_Stepsize", 0},
        {"vc_Range", 12},       {"user_control_mode", 3},  {"rocker_mode", 2},        {"vc_step_size", 4},
        {"VC_Pos", 4},          {"VC_pos", 5},
    };
    // clang-format on
    const std::vector<int> four { 2, 2, 4, 4, 12, 0, 0, 0, 12 };
    // The entry after the last band is the total of the bands before it: 1+1+1+1+2+2+2+2 gives the
    // 12 at index 8. Rows with fewer bands hold the total there and again at index 8, with zeros
    // between.
    const std::vector<int> eight { 1, 1, 1, 1, 2, 2, 2, 2, 12 };
    const std::vector<int> vo1 { 2, 2, 3, 3, 10, 0, 0, 0, 10 };
    const std::vector<int> velion6 { 2, 2, 2, 2, 2, 2, 12, 0, 12 };
    const std::vector<int> calder { 2, 2, 2, 2, 4, 4, 7, 9, 32 };
    const std::vector<int> velion16 { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 16 };
    const std::vector<int> none;
    struct Case {
        int ampType;
        bool vc;
        bool digital;
        float rangeDb;
        float stepDb;
        int position;
        // Refers to one of the vectors above, which have to outlive the table.
        const std::vector<int> &bands;
    };
    // Having a volume control and having a digital one are separate answers: type 9 gives both,
    // type 21 just the second, type 100 neither. One shared map gives each type its own result;
    // type 19 reads steps code 0 and size code 1, so 5 times 2 dB makes 10 dB.
    const Case cases[] = {
        { 2, true, false, 42.0f, 0.0f, 5, vo1 },
        { 5, true, false, 46.5f, 1.5f, 5, four },
        { 1000, true, false, 46.5f, 1.5f, 5, four },
        { 6, true, false, 46.5f, 1.5f, 5, four },
        { 7, true, false, 40.0f, 40.0f / 31, 5, four },
        { 8, true, false, 40.0f, 40.0f / 31, 4, four }, // its "VC_MAP" goes to 1
        { 9, true, true, 30.0f, 3.0f, 5, four },
        { 16, true, true, 30.0f, 3.0f, 5, four },
        { 18, true, false, 40.0f, 40.0f / 31, 5, four },
        { 10, true, false, 40.0f, 40.0f / 31, 5, eight },
        { 20, true, false, 40.0f, 0.0f, 5, eight },
        { 19, true, false, 10.0f, 2.0f, 5, four },
        { 21, false, true, 30.0f, 3.0f, 4, four },
        { 1001, false, true, 30.0f, 3.0f, 6, velion6 },
        { 23, false, true, 10.0f, 1.0f, 5, eight },
        { 24, false, true, 40.0f, 4.0f, 7, velion16 },
        { 100, false, false, 12.0f, 4.0f, 0, calder },
        { -1, false, false, 0.0f, 0.0f, 5, none },
        { 17, false, false, 0.0f, 0.0f, 5, none },
    };
    amp->velion16Com->release();
    auto *device = new FakeVelion16;
    amp->velion16Com = device;
    device->status = { { "VC_Pos", 7 } };
    amp->noLiveInstrument = false;
    // Version 1.15 lies inside the digital span of type 9 and outside those of types 6 and 10, so
    // one version serves the whole table.
    amp->algVerMajor = 1;
    amp->algVerMinor = 15;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ampType);
        amp->currentAmpType = c.ampType;
        amp->configMap[c.ampType] = config;
        amp->programMaps[0][c.ampType]["VcPosition"] = 6;
        EXPECT_EQ(amp->hasVC(), c.vc);
        EXPECT_EQ(amp->isDigitalVC(), c.digital);
        EXPECT_FLOAT_EQ(amp->getVCRangeDb(), c.rangeDb);
        EXPECT_FLOAT_EQ(amp->getVCStepSizeDb(), c.stepDb);
        EXPECT_EQ(amp->getVCPositionIndex(), c.position);
        // Runs one past the longest vector, whose last index is 16. Bands beyond a type's vector
        // must count 0 points, and a type without a family has none at all.
        for (int band = 0; band <= 17; ++band)
            EXPECT_EQ(amp->getBandPointCount(band),
                band < int(c.bands.size()) ? c.bands[size_t(band)] : 0)
                << band;
    }
}

// The configuration rows that a family's settings make inactive: with saving
// automatically, map 1 and the analog mode.
TEST_F(ParamStoreTest, EachFamilysSettingsMakeItsOwnRowsInactive)
{
    // The expected texts list the rows in this order, so a key added here has to be placed to
    // match them.
    const QStringList keys = { "VC_Startup", "Program_StartUp", "VC_Analog_Range",
        "VC_Digital_Numsteps", "VC_Prompt_Mode" };
    struct Case {
        int ampType;
        const char *inactive;
    };
    const Case cases[] = {
        { 21, "VC_Startup Program_StartUp" },
        { 10, "VC_Startup" },
        { 23, "VC_Digital_Numsteps VC_Prompt_Mode" },
        { 20, "" },
        { 1001, "" },
        { 24, "" },
        { 7, "" },
        { 100, "" },
        { -1, "" },
    };
    for (const Case &c : cases) {
        amp->currentAmpType = c.ampType;
        // Each type gets the same three settings, so the differences in the table come from the
        // family alone. Type 10 hides its start-up row, for instance, while type 20 hides nothing.
        amp->configMap[c.ampType] = { { "Auto_Save", 1 }, { "VC_MAP", 1 }, { "VC_Mode", 0 } };
        QStringList inactive;
        for (const QString &key : keys) {
            if (askFamily(&Family::configRowInactive, *amp, false, key))
                inactive << key;
        }
        EXPECT_EQ(inactive.join(' ').toStdString(), c.inactive) << c.ampType;
    }
}

TEST_F(ParamStoreTest, CrossoverCodesAndBandWidths)
{
    amp->currentAmpType = 2;
    // Indexed by the code: 0 to 5 rise in steps of 500 Hz, so code 3 is 2500 Hz, and code 6 jumps
    // to 7000 Hz.
    const int hz[] = { 1000, 1500, 2000, 2500, 3000, 3500, 7000 };
    for (int code = 0; code <= 6; ++code) {
        amp->programMaps[1][2]["channel_crossover"] = code;
        EXPECT_EQ(amp->getChannelCrossoverHz(1), hz[code]) << code;
    }
    // The loop set the code for program 1 alone. Program 2 is unaffected by the last value written
    // there and gives 1500 Hz.
    EXPECT_EQ(amp->getChannelCrossoverHz(2), 1500);

    struct Case {
        int ampType;
        std::vector<int> bands; // 0 to 8
    };
    const Case cases[] = {
        { 100, { 2, 2, 2, 2, 4, 4, 7, 9, 32 } },
        { 20, { 1, 1, 1, 1, 2, 2, 2, 2, 12 } },
        { 2, { 2, 2, 3, 3, 10, 0, 0, 0, 10 } },
        { 18, { 2, 2, 4, 4, 12, 0, 0, 0, 12 } },
        { 1001, { 2, 2, 2, 2, 2, 2, 12, 0, 12 } },
        { -1, { 0, 0, 0, 0, 0, 0, 0, 0, 0 } },
    };
    for (const Case &c : cases) {
        amp->currentAmpType = c.ampType;
        for (int band = 0; band <= 8; ++band)
            EXPECT_EQ(amp->getBandPointCount(band), c.bands[size_t(band)])
                << c.ampType << " band " << band;
        // Band numbers outside the range give 0 on both sides, so a caller may ask without
        // checking first.
        EXPECT_EQ(amp->getBandPointCount(9), 0);
        EXPECT_EQ(amp->getBandPointCount(-1), 0);
    }
    amp->currentAmpType = 24;
    int points = 0;
    for (int band = 0; band < 16; ++band)
        points += amp->getBandPointCount(band);
    // Sixteen bands of one point each add up to the total that index 16 reports next.
    EXPECT_EQ(points, 16);
    EXPECT_EQ(amp->getBandPointCount(16), 16);
}

} // namespace
