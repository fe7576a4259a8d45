/*
 * Checks how the driver recognises the chip at the other end of a programmer, by running it
 * against simulated instruments and examining both its state and the frames it sent. A test picks
 * an interface, installs an instrument for a chip family, calls detect or connected, then compares
 * the return value, the identity and the error queue. Recorded frames are shared state that
 * takeFrames hands over and empties, so it is called before the step under test as well as after
 * it. Interface selection has to come first, because without a programmer detection fails before
 * it reaches the instrument.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chipcore/errorcode.h"
#include "drivertest.h"

namespace
{

// GoogleTest builds a new fixture for each test, so detector starts with no interface, no detected
// family (-1) and an empty error queue. Inside one test it is reused across cases, and what an
// earlier case left behind is part of what is checked.
class DetectionTest : public DriverTest
{
protected:
    // The COM bridge detects every family through a Velion16 object.
    TestDriver detector { testFamily(typeVelion16) };
};

// Counts the data frames only. The 16-bit probe that precedes them is not included, so callers add
// 1: a Velion6 detection sends 1 + 2 = 3 frames, and a Halcyra detection 1 + 4 = 5.
int detectionFrameCount(int32_t ampType)
{
    if (ampType == typeVelion16)
        return 1;
    return ampType == typeVelion4 || ampType == typeVelion6 ? 2 : 4;
}

// The code field of a header: 7 bits at 9 after a 5-bit command (91), 7 bits at
// 8 for the codes with a wide block (84, 93), else 8 bits at 8.
uint32_t commandCodeOf(const platform::SimFrame &frame, uint16_t code)
{
    if (code == 91)
        return frame.field(9, 7);
    // Both codes fit in 7 bits (84 and 93 are below 128). Reading 8 bits here would take in the
    // first bit of the block field and give a wrong code whenever that bit is set.
    if (code == 84 || code == 93)
        return frame.field(8, 7);
    return frame.field(8, 8);
}

TEST_F(DetectionTest, EveryFamilyIsIdentifiedThroughEachProgrammer)
{
    const int16_t interfaces[] = { typeHipro, typeNoahlink, typeProxel };
    for (int16_t interface : interfaces) {
        for (const TestFamily &family : testFamilies()) {
            SCOPED_TRACE(std::string(family.name) + " on interface " + std::to_string(interface));
            // A new driver for each pair keeps the result independent of the family detected
            // before. It starts as Velion16, so any other family it reports must have come from
            // the instrument.
            TestDriver driver(testFamily(typeVelion16));
            ASSERT_EQ(driver.setIntefaceType(interface), vxOK);
            identityInstrument(family, family.defaultPlatformId).install();
            // Drops what was recorded so far, so that the frame count below belongs to detect
            // alone.
            takeFrames();

            ASSERT_EQ(driver.detect(), vxOK) << ::testing::PrintToString(driver.getErrorQueue());
            EXPECT_EQ(driver.getAmpTypeDetected(), family.ampType);
            EXPECT_EQ(driver.chipId(), family.chipId);
            EXPECT_EQ(driver.getPlatformId(), family.defaultPlatformId);
            const DetectionInfoMap info = driver.getDetectionInfo();
            EXPECT_EQ(info.at("Platform_ID"), family.defaultPlatformId);
            EXPECT_EQ(info.at("MANF_ID"), 5);
            EXPECT_EQ(info.at("AlgVer_Major"), 2);
            EXPECT_EQ(info.at("AlgVer_Minor"), 1);
            EXPECT_TRUE(driver.getErrorQueue().empty());

            const std::vector<platform::SimFrame> frames = takeFrames();
            // Frame 0 is the probe, 16 zero bits and the same for all families, since the driver
            // does not yet know which header the chip expects. The data frames follow from index
            // 1.
            ASSERT_EQ(frames.size(), 1u + detectionFrameCount(family.ampType));
            EXPECT_EQ(frames[0].bitCount, 16);
            EXPECT_EQ(frames[0].bytes, (std::vector<uint8_t> { 0, 0 }));
            const bool fiveBit = family.commandCode == 91;
            for (size_t i = 1; i < frames.size(); ++i) {
                // Velion16 has a fixed length to meet. For the other families this only requires
                // that all data frames are as long as the first one.
                EXPECT_EQ(
                    frames[i].bitCount, family.ampType == typeVelion16 ? 320 : frames[1].bitCount);
                EXPECT_EQ(commandCodeOf(frames[i], family.commandCode), family.commandCode);
                EXPECT_EQ(frames[i].field(0, fiveBit ? 5 : 4), 4u) << "detection command";
                // Blocks count from 0 while the data frames start at index 1, so frames[1] must
                // carry block 0. The block field follows the command directly, at bit 5 for code
                // 91 and at bit 4 otherwise.
                EXPECT_EQ(frames[i].field(fiveBit ? 5 : 4, 4), i - 1) << "frame index as block";
            }
        }
    }
}

// In simulation the family comes from the object itself, so each driver is built with the family
// it should report. Choosing the interface alone does not identify anything: the detected type
// stays -1 until detect has run.
TEST_F(DetectionTest, SimulationIdentifiesTheObjectsOwnFamilyWithoutExchange)
{
    for (const TestFamily &family : testFamilies()) {
        SCOPED_TRACE(family.name);
        TestDriver driver(family);
        ASSERT_EQ(driver.setIntefaceType(typeSimulation), vxOK);
        EXPECT_EQ(driver.getAmpTypeDetected(), -1);
        ASSERT_EQ(driver.detect(), vxOK);
        EXPECT_EQ(driver.getAmpTypeDetected(), family.ampType);
        EXPECT_EQ(driver.getPlatformId(), family.defaultPlatformId);
        EXPECT_EQ(driver.connected(), vxOK);
    }
    // Frames are collected once after the loop, so this covers detect and connected for all the
    // families together.
    EXPECT_TRUE(takeFrames().empty());
}

TEST_F(DetectionTest, HalcyraOnHiproFillsTheTarnFamilyKeys)
{
    ASSERT_EQ(detector.setIntefaceType(typeHipro), vxOK);
    identityInstrument(testFamily(typeHalcyra), 16).install();
    takeFrames();
    ASSERT_EQ(detector.detect(), vxOK);
    EXPECT_EQ(detector.getAmpTypeDetected(), typeHalcyra);
    std::vector<std::string> keys;
    // The map yields its keys in string order, which is why MANF_reserve_10 comes before
    // MANF_reserve_2 in the expected list. A key added or renamed in the driver has to be entered
    // at its sorted place.
    for (const auto &entry : detector.getDetectionInfo())
        keys.push_back(entry.first);
    // clang-format off
    const std::vector<std::string> expected = {
        "AlgVer_Major",    "AlgVer_Minor",   "MANF_ID",        "MANF_reserve_1", "MANF_reserve_10",
        "MANF_reserve_2",  "MANF_reserve_3", "MANF_reserve_4", "MANF_reserve_5", "MANF_reserve_6",
        "MANF_reserve_7",  "MANF_reserve_8", "MANF_reserve_9", "Platform_ID",    "reserved1",
        "reserved2",       "reserved3"};
    // clang-format on
    EXPECT_EQ(keys, expected);
    const std::vector<platform::SimFrame> frames = takeFrames();
    ASSERT_EQ(frames.size(), 5u);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(frames[i].bitCount, 80);
        EXPECT_EQ(frames[i].field(8, 8), 81u);
    }
}

// The checksum rules: which words count, and the families the parsers move.
TEST_F(DetectionTest, ChecksumRulesPerFamily)
{
    // One field is changed per case. checksumDelta is how much that change adds to the sum the
    // instrument reports, so a delta of 0 claims that the field is not summed: if the driver did
    // count it, detection would fail with a checksum error.
    struct Case {
        const char *what;
        int32_t family;
        uint32_t platformId;
        int fieldPos;
        int fieldWidth;
        uint32_t fieldValue;
        uint32_t checksumDelta;
        int32_t detected;
    };
    // Field positions run on through all answers, and a byte 8 bits into a word weighs 256. The
    // Cadmo rows replace a major version that is 2 by default, so 3 adds (3 - 2) * 256 = 256 and 4
    // adds (4 - 2) * 256 = 512. In the Velion16 row the field fills the upper half of a 32-bit
    // word, so 0xFFFF adds 0xFFFF0000.
    const Case cases[] = {
        { "Tarn: the high byte of the word at 16 does not count", typeTarn, 9, 24, 8, 0xAB, 0,
            typeTarn },
        { "VX3: the high byte of the word at 16 is reserved2 times 256", typeVX3, 6, 24, 8, 1, 256,
            typeVX3 },
        { "Tarn: reserved3 counts", typeTarn, 11, 96, 16, 7, 7, typeTarn },
        { "VO1: reserve 5 lies past its checksum", typeVO1, 3, 192, 16, 9, 0, typeVO1 },
        { "VO1 on platform 6 becomes DO2 special", typeVO1, 6, 64, 16, 3, 3, typeDO2_Special },
        { "Cadmo 3.x stays Cadmo", typeCadmo, 14, 40, 8, 3, 256, typeCadmo },
        { "Cadmo 4.x becomes Miravo and still adds its platform", typeCadmo, 14, 40, 8, 4, 512,
            typeMiravo },
        { "Velion4: the second answer's words count", typeVelion4, 21, 192, 16, 0x100, 0x100,
            typeVelion4 },
        { "Velion16: 32-bit words carry", typeVelion16, 24, 112, 16, 0xFFFF, 0xFFFF0000u,
            typeVelion16 },
    };
    ASSERT_EQ(detector.setIntefaceType(typeHipro), vxOK);
    // All cases go through the same detector, so each detection must also replace the family and
    // platform left by the one before. The Velion4 case, for example, starts from a detector that
    // last reported Miravo.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SimulatedInstrument instrument
            = identityInstrument(testFamily(c.family), c.platformId, c.checksumDelta);
        instrument.setField(c.fieldPos, c.fieldWidth, c.fieldValue);
        instrument.install();
        ASSERT_EQ(detector.detect(), vxOK) << ::testing::PrintToString(detector.getErrorQueue());
        EXPECT_EQ(detector.getAmpTypeDetected(), c.detected);
        EXPECT_EQ(detector.getPlatformId(), static_cast<int16_t>(c.platformId));
    }
}

// A wrong checksum clears the detection info and leaves the stored MDA alone, but the detected
// type stays set because it is known from the chip before the sums are compared. The platform
// identifier depends on the parser, as the table shows.
TEST_F(DetectionTest, ChecksumMismatchEmptiesTheIdentity)
{
    ASSERT_EQ(detector.setIntefaceType(typeHipro), vxOK);
    struct Case {
        int32_t family;
        uint32_t platformId;
        int16_t platformAfter;
        int32_t detectedAfter;
    };
    // The 16-bit parsers have run before the comparison; Velion16 parses only a
    // matching answer.
    const Case cases[] = {
        { typeTarn, 11, 11, typeTarn },
        { typeVO1, 6, 6, typeDO2_Special },
        { typeVelion6, 20, 20, typeVelion6 },
        { typeVelion16, 30, 24, typeVelion16 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.family);
        detector.clearErrorQueue();
        const ParamsMap mdaBefore = detector.storedMda();
        // The last argument shifts the reported checksum by 1 while no field is changed, so the
        // sum the driver computes is off by exactly one.
        identityInstrument(testFamily(c.family), c.platformId, 1).install();
        EXPECT_EQ(detector.detect(), vxChecksumError);
        EXPECT_TRUE(detector.getDetectionInfo().empty());
        EXPECT_EQ(detector.getPlatformId(), c.platformAfter);
        EXPECT_EQ(detector.getAmpTypeDetected(), c.detectedAfter);
        EXPECT_EQ(detector.storedMda(), mdaBefore);
        EXPECT_EQ(
            detector.getErrorQueue(), MessageQueue { line("Chipcore::detect", textChecksumError) });
    }
}

TEST_F(DetectionTest, Velion16IdentityGoesIntoTheStoredMda)
{
    ASSERT_EQ(detector.setIntefaceType(typeNoahlink), vxOK);
    SimulatedInstrument instrument
        = identityInstrument(testFamily(typeVelion16), 24, 0x1234 + 0x2A0000);
    instrument.setField(112, 16, 0x2A); // ModelID
    instrument.setField(128, 16, 0x1234); // MDA_0
    instrument.install();
    ASSERT_EQ(detector.detect(), vxOK) << ::testing::PrintToString(detector.getErrorQueue());
    const ParamsMap mda = detector.storedMda();
    EXPECT_EQ(mda.at("ModelID"), 0x2A);
    EXPECT_EQ(mda.at("MDA_0"), 0x1234);
    EXPECT_EQ(mda.at("MDA_9"), 0);
    EXPECT_EQ(mda.at("AlgVer_Build"), 0);
    const DetectionInfoMap info = detector.getDetectionInfo();
    // The same word appears under two names: MDA_0 in the stored MDA and MANF_reserve_1 in the
    // detection info. The info keeps the 17 keys that Halcyra also gives, so the MDA names must
    // not leak into it.
    EXPECT_EQ(info.at("MANF_reserve_1"), 0x1234);
    EXPECT_EQ(info.size(), 17u);
    EXPECT_EQ(info.count("MDA_0"), 0u);
}

// Goes through the points at which detection can break off. Which function name stands in the
// error line matters: a chip identifier that is not known is reported by isValidKnownInstrument,
// while silence or a known but different chip is reported by detect.
TEST_F(DetectionTest, FailuresOfTheProbeAndOfTheFrames)
{
    ASSERT_EQ(detector.setIntefaceType(typeHipro), vxOK);

    SimulatedInstrument(0x00, 80, 4).install();
    EXPECT_EQ(detector.detect(), vxNoInstrument);
    EXPECT_EQ(detector.getAmpTypeDetected(), -1);
    EXPECT_EQ(detector.getErrorQueue(),
        MessageQueue { line("Chipcore::isValidKnownInstrument", textNoInstrument) });

    detector.clearErrorQueue();
    // With no responder set there is no answer at all, unlike the instrument above, which answers
    // with an unknown chip identifier. The return value is the same and only the error line tells
    // them apart.
    platform::instrumentSimulator().setResponder(0, nullptr);
    EXPECT_EQ(detector.detect(), vxNoInstrument) << "nothing answers the probe";
    EXPECT_EQ(
        detector.getErrorQueue(), MessageQueue { line("Chipcore::detect", textNoInstrument) });

    detector.clearErrorQueue();
    SimulatedInstrument wrongFrame = identityInstrument(testFamily(typeCadmo), 10);
    // Data frames are counted from 0 here, so the third one answers with a chip that is known but
    // is not Cadmo. The probe and three data frames make the 4 frames expected below, and the
    // fourth data frame is not sent.
    wrongFrame.answerFrameAs(2, 0x8A);
    wrongFrame.install();
    takeFrames();
    EXPECT_EQ(detector.detect(), vxWrongInstrument);
    EXPECT_EQ(
        detector.getErrorQueue(), MessageQueue { line("Chipcore::detect", textWrongInstrument) });
    EXPECT_TRUE(detector.getDetectionInfo().empty());
    EXPECT_EQ(detector.getAmpTypeDetected(), typeCadmo);
    // The probe has already set the detected type to Cadmo, but the platform identifier is read
    // from the data frames, which were not completed. It therefore stays at 24, the value for
    // Velion16, and does not become 10.
    EXPECT_EQ(detector.getPlatformId(), 24);
    EXPECT_EQ(takeFrames().size(), 4u) << "the first failing frame ends the detection";

    // The instrument stops answering after the probe and the first data frame;
    // the identity of an earlier detection is gone.
    const SimulatedInstrument cadmo = identityInstrument(testFamily(typeCadmo), 10);
    cadmo.install();
    // A complete detection first, so that there is an identity to lose. Without it the empty
    // detection info checked below would prove nothing.
    ASSERT_EQ(detector.detect(), vxOK);
    ASSERT_FALSE(detector.getDetectionInfo().empty());
    int answered = 0;
    // Answers the probe and the first data frame, then goes silent, so the third frame is the last
    // one sent. The counter is captured by reference and must outlive the responder's use; the
    // install further down puts another responder in its place.
    platform::instrumentSimulator().setResponder(
        0, [cadmo, &answered](const platform::SimFrame &frame, platform::MemoryImage &) {
            return ++answered <= 2 ? cadmo.answer(frame) : platform::SimReply::none();
        });
    detector.clearErrorQueue();
    takeFrames();
    EXPECT_EQ(detector.detect(), vxNoInstrument);
    EXPECT_EQ(
        detector.getErrorQueue(), MessageQueue { line("Chipcore::detect", textNoInstrument) });
    EXPECT_TRUE(detector.getDetectionInfo().empty());
    EXPECT_EQ(detector.getAmpTypeDetected(), typeCadmo);
    EXPECT_EQ(detector.getPlatformId(), 24);
    EXPECT_EQ(takeFrames().size(), 3u);

    detector.clearErrorQueue();
    SimulatedInstrument unknownFrame = identityInstrument(testFamily(typeCadmo), 10);
    // Here the first data frame answers with an unknown chip, although the probe was answered
    // properly. The identifier is thus checked on data frames as well, with the same error as for
    // an unknown chip at the probe.
    unknownFrame.answerFrameAs(0, 0x77);
    unknownFrame.install();
    EXPECT_EQ(detector.detect(), vxNoInstrument);
    EXPECT_EQ(detector.getErrorQueue(),
        MessageQueue { line("Chipcore::isValidKnownInstrument", textNoInstrument) });
}

TEST_F(DetectionTest, NoInterfaceAndProxelCalibration)
{
    // Each call that needs a programmer leaves one line under its own name, in call order.
    EXPECT_EQ(detector.detect(), vxNoProgrammer);
    EXPECT_EQ(detector.connected(), vxNoProgrammer);
    EXPECT_EQ(detector.getErrorQueue(),
        (MessageQueue { line("Chipcore::detect", textNoProgrammer),
            line("Chipcore::connected", textNoProgrammer) }));
    detector.clearErrorQueue();

    // Calibration is refused for any interface in this test that is not Proxel, whether none is
    // chosen or Hipro is. This refusal differs from the others in that it adds nothing to the
    // error queue.
    EXPECT_EQ(detector.ProxelCalibrateTiming(), vxWrongProgrammer);
    ASSERT_EQ(detector.setIntefaceType(typeHipro), vxOK);
    EXPECT_EQ(detector.ProxelCalibrateTiming(), vxWrongProgrammer);
    EXPECT_TRUE(detector.getErrorQueue().empty());

    // A programmer that refuses to start leaves Pontix unloaded.
    setenv("PONTIX_STANDIN_INIT", "1", 1);
    EXPECT_EQ(detector.setIntefaceType(typeProxel), vxNoProgrammer);
    detector.clearErrorQueue();
    // Proxel remains the chosen interface although its start failed, otherwise the result would be
    // vxNoProgrammer. Detection calibrates the timing first, so the queue holds the line from
    // ProxelCalibrateTiming and then the one from detect, and no probe is sent.
    EXPECT_EQ(detector.detect(), vxProxelNotInitialized);
    EXPECT_EQ(detector.getErrorQueue(),
        (MessageQueue { line("Chipcore::ProxelCalibrateTiming", textProxelNotInitialized),
            line("Chipcore::detect", textProxelNotInitialized) }));
    EXPECT_EQ(detector.getAmpTypeDetected(), -1);
    EXPECT_TRUE(takeFrames().empty());
}

TEST_F(DetectionTest, ConnectedComparesWithTheCurrentChip)
{
    ASSERT_EQ(detector.setIntefaceType(typeHipro), vxOK);
    identityInstrument(testFamily(typeVelion16), 24).install();
    // A driver that has detected nothing yet compares with the chip of its own family. The check
    // takes a single 80-bit frame with command 8, although the data frames of Velion16 have 320
    // bits.
    EXPECT_EQ(detector.connected(), vxOK);
    const std::vector<platform::SimFrame> frames = takeFrames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].bitCount, 80);
    EXPECT_EQ(frames[0].field(0, 4), 8u);

    identityInstrument(testFamily(typeHalcyra), 16).install();
    EXPECT_EQ(detector.connected(), vxWrongInstrument);
    ASSERT_EQ(detector.detect(), vxOK);
    EXPECT_EQ(detector.connected(), vxOK) << "detection replaced the chip identifier";
    // Two comparisons part ways here. After detection connected goes by the Halcyra chip just
    // found, while isInstrumentObjectMatching still goes by the family the object was built with,
    // whose identifier is 0x06.
    EXPECT_FALSE(detector.isInstrumentObjectMatching(0x8A));
    EXPECT_TRUE(detector.isInstrumentObjectMatching(0x06));

    detector.clearErrorQueue();
    SimulatedInstrument(0x01, 80, 4).install();
    EXPECT_EQ(detector.connected(), vxNoInstrument);
    EXPECT_EQ(detector.getErrorQueue(),
        MessageQueue { line("Chipcore::isValidKnownInstrument", textNoInstrument) });
}

TEST_F(DetectionTest, ChipChecks)
{
    EXPECT_EQ(detector.isValidKnownInstrument(0x06), vxOK);
    EXPECT_EQ(detector.isDetectedChipId(0x06), vxOK);
    EXPECT_EQ(detector.validateDetectedChipId(0x06), vxOK);
    // Validation asks first whether the chip is known and then whether it is the current one. 0x8A
    // passes the first check and fails the second, 0x07 already fails the first, so each leaves
    // exactly one line.
    EXPECT_EQ(detector.validateDetectedChipId(0x8A), vxWrongInstrument);
    EXPECT_EQ(detector.validateDetectedChipId(0x07), vxNoInstrument);
    EXPECT_EQ(detector.getErrorQueue(),
        (MessageQueue { line("Chipcore::isDetectedChipId", textWrongInstrument),
            line("Chipcore::isValidKnownInstrument", textNoInstrument) }));
    detector.setDetectedAmpTypeAndChipId(0x2A);
    EXPECT_EQ(detector.getAmpTypeDetected(), typeCadmo);
    EXPECT_EQ(detector.chipId(), 0x2A);
    // An unknown identifier resets the detected type to -1 but does not overwrite the chip
    // identifier, which stays at the last known one, 0x2A.
    detector.setDetectedAmpTypeAndChipId(0x2B);
    EXPECT_EQ(detector.getAmpTypeDetected(), -1);
    EXPECT_EQ(detector.chipId(), 0x2A);
}

TEST_F(DetectionTest, IdentitySettersCheckTheirRanges)
{
    TestDriver cadmo(testFamily(typeCadmo));
    TestDriver halcyra(testFamily(typeHalcyra));
    EXPECT_EQ(cadmo.setPlatformId(14), vxOK);
    EXPECT_EQ(cadmo.getPlatformId(), 14);
    EXPECT_EQ(halcyra.setPlatformId(14), vxBadArgument);
    EXPECT_EQ(halcyra.getPlatformId(), 16);
    EXPECT_TRUE(halcyra.isPlatformIdValid(16));
    EXPECT_EQ(
        halcyra.getErrorQueue(), MessageQueue { line("Chipcore::setPlatformId", textBadArgument) });

    // The upper limit is inclusive: 2048 is taken, 2049 refused. Refused values leave the stored
    // one as it was.
    EXPECT_EQ(cadmo.setManfId(2048), vxOK);
    EXPECT_EQ(cadmo.setManfId(2049), vxBadArgument);
    EXPECT_EQ(cadmo.setManfId(-1), vxBadArgument);
    EXPECT_EQ(cadmo.getManfId(), 2048);

    EXPECT_EQ(cadmo.setRecSaturation(88388.3f), vxOK);
    EXPECT_EQ(cadmo.setRecSaturation(8838830.0f), vxOK);
    EXPECT_EQ(cadmo.setRecSaturation(88388.28f), vxBadArgument);
    // At this size neighbouring float values are 1 apart, so 8838831 is the very next value above
    // the limit. NaN needs its own case because comparisons with it are false, and a plain test
    // for below or above would let it through.
    EXPECT_EQ(cadmo.setRecSaturation(8838831.0f), vxBadArgument);
    EXPECT_EQ(cadmo.setRecSaturation(std::nanf("")), vxBadArgument);
    EXPECT_EQ(cadmo.getRecSaturation(), 8838830.0f);

    // Halves are exact in a float, so the values can be compared with EXPECT_EQ: point 64 holds
    // 32.0 and point 1 holds 0.5.
    FrArray response;
    for (int i = 0; i < frPointCount; ++i)
        response[i] = static_cast<float>(i) / 2;
    EXPECT_EQ(cadmo.setMicResponse(response.data()), vxOK);
    EXPECT_EQ(cadmo.setRecResponse(response.data()), vxOK);
    EXPECT_EQ(cadmo.getMicResponse()[64], 32.0f);
    EXPECT_EQ(cadmo.getRecResponse()[1], 0.5f);

    cadmo.clearErrorQueue();
    EXPECT_EQ(cadmo.setMicResponse(nullptr), vxBadArgument);
    EXPECT_EQ(cadmo.setRecResponse(nullptr), vxBadArgument);
    EXPECT_EQ(cadmo.getMicResponse()[64], 32.0f) << "a refused response keeps the old one";
    EXPECT_EQ(cadmo.getRecResponse()[1], 0.5f);
    EXPECT_EQ(cadmo.getErrorQueue(),
        (MessageQueue { line("Chipcore::setMicResponse", textBadArgument),
            line("Chipcore::setRecResponse", textBadArgument) }));
}

TEST_F(DetectionTest, ValidPlatformIdsPerFamily)
{
    struct Case {
        TestFamily family;
        std::vector<int16_t> valid;
    };
    const Case cases[] = {
        { testFamily(typeVO1), { 0, 1, 2, 3, 4, 5, 6, 7 } },
        { testFamily(typeDO2), { 0, 1, 2, 3, 4, 5, 6, 7 } },
        { testFamily(typeVX3), { 6 } },
        { testFamily(typeBrisko), { 7 } },
        { testFamily(typeVelion4), { 21 } },
        { testFamily(typeTarn), { 9, 11, 15 } },
        { testFamily(typeCadmo), { 10, 14 } },
        { testFamily(typeTarnNr), { 16, 22 } },
        { testFamily(typeHalcyra), { 16 } },
        { testFamily(typeVarnellEg), { 19 } },
        { testFamily(typeVelion6), { 20 } },
        { testFamily(typeVelion8), { 23 } },
        { testFamily(typeVelion16), { 24 } },
        { { "DO2 special", typeDO2_Special, 0, 0, 6, 5 }, { 6 } },
        { { "Miravo", typeMiravo, 0, 0, 10, 5 }, { 10, 14 } },
        // A type the table has no row for takes no identifier at all.
        { { "no family", 1, 0, 0, 3, 5 }, {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.family.name);
        TestDriver driver(c.family);
        // Runs past both ends of the identifiers in the table, which lie between 0 and 24. Because
        // the loop ascends, the last identifier taken is the highest valid one: Tarn ends at 15
        // even though 16 to 30 were tried after it.
        for (int16_t id = -1; id <= 30; ++id) {
            const bool valid = std::find(c.valid.begin(), c.valid.end(), id) != c.valid.end();
            EXPECT_EQ(driver.isPlatformIdValid(id), valid) << id;
            EXPECT_EQ(driver.setPlatformId(id), valid ? vxOK : vxBadArgument) << id;
        }
        EXPECT_EQ(
            driver.getPlatformId(), c.valid.empty() ? c.family.defaultPlatformId : c.valid.back())
            << "a refused identifier keeps the last one taken";
    }
}

// Detection sends every frame from the array the previous answer was unpacked
// into: only the header is new, the data bits are that answer's.
TEST_F(DetectionTest, EachFrameCarriesThePreviousAnswersData)
{
    struct Case {
        int32_t family;
        int frameBits;
        int frameCount;
        uint32_t marksInChecksum;
    };
    // A mark in the last data word of every answer but the last: Tarn-family
    // reserved2, MANF_reserve_3 and MANF_reserve_7; Velion6 MANF_reserve_6.
    const Case cases[]
        = { { typeHalcyra, 80, 4, 0x1111 + 0x2222 + 0x3333 }, { typeVelion6, 176, 2, 0x1111 } };
    ASSERT_EQ(detector.setIntefaceType(typeHipro), vxOK);
    for (const Case &c : cases) {
        const TestFamily &family = testFamily(c.family);
        SCOPED_TRACE(family.name);
        SimulatedInstrument instrument
            = identityInstrument(family, family.defaultPlatformId, c.marksInChecksum);
        // Marks the last 16 bits of each answer except the final one, which no later frame could
        // carry. For 80-bit answers the marks are 0x1111 at bit 64, 0x2222 at 144 and 0x3333 at
        // 224, and their sum goes into the checksum.
        for (int i = 0; i + 1 < c.frameCount; ++i)
            instrument.setField(
                c.frameBits * (i + 1) - 16, 16, 0x1111u * static_cast<uint32_t>(i + 1));
        instrument.install();
        takeFrames();
        ASSERT_EQ(detector.detect(), vxOK) << ::testing::PrintToString(detector.getErrorQueue());

        const std::vector<platform::SimFrame> frames = takeFrames();
        ASSERT_EQ(frames.size(), 1u + c.frameCount);
        // Also covers leftovers between detections: the Velion6 case uses the detector that has
        // just read the marked Halcyra answers.
        for (int bit = 16; bit < c.frameBits; ++bit)
            EXPECT_EQ(frames[1].bit(bit), 0) << "the first frame's data is cleared, bit " << bit;
        for (int i = 1; i < c.frameCount; ++i) {
            // Puts the recorded frame to the instrument again to get the answer the driver
            // received for it. The first 16 bits are left out of the comparison, since the driver
            // writes a new header there.
            const platform::SimReply previous = instrument.answer(frames[i]);
            platform::SimFrame answered;
            answered.bitCount = previous.bitCount;
            answered.bytes = previous.bytes;
            for (int bit = 16; bit < c.frameBits; ++bit)
                EXPECT_EQ(frames[1 + i].bit(bit), answered.bit(bit))
                    << "frame " << i << " bit " << bit;
            // Compares with the known mark directly, so the test does not rest on the replayed
            // answer alone: the second data frame must end in 0x1111, the third in 0x2222.
            EXPECT_EQ(
                frames[1 + i].field(c.frameBits - 16, 16), 0x1111u * static_cast<uint32_t>(i));
        }
    }
}

} // namespace
