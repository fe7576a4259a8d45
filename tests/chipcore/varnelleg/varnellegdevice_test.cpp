/*
 * Takes a VarnellEG driver through a whole session with a simulated instrument (detect, read, fit,
 * load, lock, read again) over each of two transports, and checks autoFit and the response array
 * without one. The session order matters: load is refused until a read has succeeded, and the fit
 * needs microphone and receiver responses set beforehand. A second driver reads the instrument at
 * the end, so the comparison covers what was really stored and not what the first driver
 * remembers.
 */
#include <cstring>
#include <string>
#include <vector>

#include "chipcore/errorcode.h"
#include "varnellegfixture.h"

namespace
{

EG_Target target()
{
    EG_Target t {};
    const float gains[11] = { 10, 12, 15, 18, 22, 25, 28, 30, 28, 24, 20 };
    for (int k = 0; k < 11; ++k) {
        t.sng50[k] = gains[k];
        t.sng80[k] = gains[k] - 10;
    }
    // With Use_CR set, the given ratio 2.0 becomes code 4 in CR3. SpeechTK 55 becomes threshold 2
    // on platform 19.
    t.CR[2] = 2.0f;
    t.TK[0] = 10;
    t.TK[2] = 20;
    t.MPO = 110;
    t.SpeechTK = 55;
    t.Use_CR = 1;
    return t;
}

void setResponses(VarnellEG &driver)
{
    float mic[65];
    float rec[65];
    for (int i = 0; i < 65; ++i) {
        mic[i] = -52.0f;
        // The receiver curve falls by 0.2 per point, from 108 at point 0 to 95.2 at point 64, so
        // the modelled response is not flat.
        rec[i] = 108.0f - 0.2f * i;
    }
    driver.setMicResponse(mic);
    driver.setRecResponse(rec);
}

class VarnellEGDeviceTest : public VarnellEGTest, public ::testing::WithParamInterface<int16_t>
{
};

TEST_P(VarnellEGDeviceTest, DetectReadFitWriteAndReadBack)
{
    // Program 2 as the instrument holds it: matrix gain 15, CR1 3, Low_Cut 4.
    instrument.setField(96 * 2 + 9, 3, 3);
    // The matrix gain is held in two three-bit fields, at offsets 9 and 12 of the program, and
    // both must be set to obtain 15. Programs start at bit 0 here, 96 bits apart.
    instrument.setField(96 * 2 + 12, 3, 5);
    instrument.setField(96 * 2 + 64, 3, 3);
    instrument.setField(96 * 2 + 80, 3, 4);
    instrument.setField(992, 15, 12); // the volume-control position
    // Must follow the last field change, since read refuses an image whose sum does not match.
    instrument.writeImageSum();

    VarnellEG driver;
    connect(driver, GetParam());
    ASSERT_EQ(driver.detect(), vxOK);
    EXPECT_EQ(driver.getDetectionInfo()["MANF_ID"], 5);
    EXPECT_EQ(driver.getPlatformId(), 19);
    // Drops the commands of the detection, so that the 16 counted below belong to the read.
    takeCommands();
    ASSERT_EQ(driver.read(), vxOK);
    const std::vector<std::string> reads = takeCommands();
    ASSERT_EQ(reads.size(), 16u);
    EXPECT_EQ(reads.front(), "0.0");
    EXPECT_EQ(reads.back(), "0.15");
    EXPECT_EQ(driver.getParams()[2]["matrix_gain"], 15);
    EXPECT_EQ(driver.getParams()[2]["CR1"], 3);
    EXPECT_EQ(driver.getParams()[2]["Low_Cut"], 4);
    EXPECT_EQ(driver.getConfig()["VC_pos"], 12);
    EXPECT_EQ(driver.getMda(0)["MANF_ID"], 5);

    setResponses(driver);
    const EG_Target t = target();
    ASSERT_EQ(driver.autoFit(19, 1, &t), vxOK);
    const ProgramsMap fitted = driver.getParams();
    // Manufacturer 1 gives a Low_Cut of 2. The fit writes program 0, and program 2 keeps the gain
    // that was read.
    EXPECT_EQ(fitted.at(0).at("Low_Cut"), 2);
    EXPECT_EQ(fitted.at(0).at("CR3"), 4);
    EXPECT_EQ(fitted.at(2).at("matrix_gain"), 15);

    ASSERT_EQ(driver.load(), vxOK);
    EXPECT_EQ(instrument.loadedBlocks.size(), 16u);
    // The 32 bits run from 992 to 1023. The mask drops the upper half, word 63, which holds the
    // image sum and is not 0.
    EXPECT_EQ(instrument.field(992, 32) & 0xFFFF, 0u); // VC_pos and the bit after it go out as 0
    ASSERT_EQ(driver.lock(), vxOK);
    EXPECT_EQ(instrument.locks, 1);

    // This driver knows nothing of the fit, so equal programs mean that packing and unpacking
    // agree for every field.
    VarnellEG again;
    connect(again, GetParam());
    ASSERT_EQ(again.detect(), vxOK);
    ASSERT_EQ(again.read(), vxOK);
    EXPECT_EQ(again.getParams(), fitted);
    EXPECT_EQ(again.getConfig()["VC_pos"], 0);
}

INSTANTIATE_TEST_SUITE_P(
    Transports, VarnellEGDeviceTest, ::testing::Values(typeHipro, typeNoahlink));

TEST_F(VarnellEGTest, ReadWithABadImageSumFails)
{
    // Word 63 holds the sum, and only that word is changed. Detection still succeeds, the read
    // fails, and load then answers as if no read had been made.
    instrument.setField(63 * 16, 16, instrument.field(63 * 16, 16) + 1);
    VarnellEG driver;
    connect(driver, typeHipro);
    ASSERT_EQ(driver.detect(), vxOK);
    EXPECT_EQ(driver.read(), vxChecksumError);
    EXPECT_EQ(driver.load(), vxNotRead);
}

TEST_F(VarnellEGTest, AutoFitRefusesAManufacturerAbove2048)
{
    VarnellEG driver;
    setResponses(driver);
    EG_Target t = target();
    const ProgramsMap before = driver.getParams();
    // 2048 is the highest identifier accepted, as the last call shows. A negative one is refused
    // as well, although it lies below the limit.
    for (int16_t manId : { 2049, -1, 32767 }) {
        EXPECT_EQ(driver.autoFit(19, manId, &t), vxBadArgument) << manId;
        EXPECT_EQ(lastLine(driver), line("VarnellEG::autoFit", vxBadArgument));
    }
    EXPECT_EQ(driver.autoFit(19, 0, nullptr), vxBadArgument);
    EXPECT_EQ(driver.getParams(), before);

    // Any platform identifier is taken.
    EXPECT_EQ(driver.autoFit(-3, 2048, &t), vxOK);
}

TEST_F(VarnellEGTest, AutoFitWorksOnProgramZeroAndLeavesTheCallerAlone)
{
    VarnellEG driver;
    setResponses(driver);
    // Makes program 3 active to show that the fit neither follows the active program nor changes
    // which one is active.
    ASSERT_EQ(driver.setActiveProgram(3, false), vxOK);
    const EG_Target t = target();
    EG_Target copy;
    // Copied and compared as raw bytes, padding included. VarnellEGFit::run can write to the
    // target it is given, so the driver must not hand it the caller's own.
    std::memcpy(&copy, &t, sizeof copy);
    const ProgramsMap before = driver.getParams();
    ASSERT_EQ(driver.autoFit(19, 0, &t), vxOK);

    EXPECT_EQ(std::memcmp(&copy, &t, sizeof copy), 0);
    EXPECT_EQ(driver.getActiveProgram(), 3);
    const ProgramsMap after = driver.getParams();
    for (int p = 1; p < 10; ++p)
        EXPECT_EQ(after.at(p), before.at(p)) << p;
    EXPECT_NE(after.at(0), before.at(0));
    // SpeechTK 55 on platform 19: (55 - 45) / 5.
    EXPECT_EQ(after.at(0).at("threshold"), 2);
    EXPECT_EQ(driver.getConfig()["VC_pos"], 0);
}

TEST_F(VarnellEGTest, ResponseArrayIsTheModellersOwn)
{
    VarnellEG driver;
    setResponses(driver);
    const float *first = driver.getFRArray(60);
    // Copied at once: the pointer is the same on every call, so a later call may replace what it
    // points to.
    const std::vector<float> values(first, first + 65);
    const float *second = driver.getFRArray(60);
    EXPECT_EQ(first, second);
    EXPECT_EQ(std::vector<float>(second, second + 65), values);
    EXPECT_NE(driver.getFRArray(80)[30], values[30]);
}

} // namespace
