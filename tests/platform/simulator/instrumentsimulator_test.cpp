/*
 * Checks the simulated instrument: frames go in through exchange(), are recorded, and are answered
 * by a queued reply or else by the responder set for the frame's channel. A responder works on its
 * channel's memory image, which a test fills beforehand with withImage. The rest pins down the bit
 * order, on which frames, images and replies must agree: bits count from the most significant bit
 * of the first byte, but a field's value has its lowest bit first.
 */
#include "platform/simulator/instrumentsimulator.h"

#include <gtest/gtest.h>

namespace
{

using platform::InstrumentSimulator;
using platform::MemoryImage;
using platform::SimFrame;
using platform::SimReply;

// The bit count is given apart from the bytes, since a frame need not end on a byte boundary.
SimFrame frame(int channel, int bits, std::vector<uint8_t> bytes)
{
    SimFrame f;
    f.channel = channel;
    f.bitCount = bits;
    f.bytes = std::move(bytes);
    return f;
}

// The simulator is one shared object, so each test starts with a reset; otherwise frames, queued
// replies and responders of an earlier test would show up here.
class SimulatorTest : public ::testing::Test
{
protected:
    void SetUp() override { sim.reset(); }
    InstrumentSimulator &sim = platform::instrumentSimulator();
};

TEST_F(SimulatorTest, RecordsEveryFrameAndAnswersNothingWithoutInstrument)
{
    const SimReply reply = sim.exchange(frame(0, 16, { 0x0C, 0x8A }));
    EXPECT_FALSE(reply.answered);
    sim.exchange(frame(1, 80, std::vector<uint8_t>(10, 0xFF)));
    // This is a copy, so clearFrames() below does not touch it.
    const auto frames = sim.frames();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].channel, 0);
    EXPECT_EQ(frames[0].bitCount, 16);
    EXPECT_EQ(frames[0].bytes, (std::vector<uint8_t> { 0x0C, 0x8A }));
    EXPECT_EQ(frames[1].channel, 1);
    sim.clearFrames();
    EXPECT_TRUE(sim.frames().empty());
}

TEST_F(SimulatorTest, ScriptedRepliesComeFirstThenTheResponderOnItsChannel)
{
    sim.withImage(0, [](MemoryImage &image) {
        image.resize(64);
        image.setField(8, 8, 0x8A);
    });
    sim.setResponder(0, [](const SimFrame &f, MemoryImage &image) {
        // Answer the header back with the chip identifier from the image.
        std::vector<uint8_t> bits(f.bitCount, 0);
        // Bits go out highest first: 0x8A fills places 8 to 15 with 1000 1010, which fromBits
        // packs into the second byte as 0x8A again.
        for (int k = 0; k < 8; ++k)
            bits[8 + k] = (image.field(8, 8) >> (7 - k)) & 1;
        return SimReply::fromBits(bits);
    });
    sim.queueReply(SimReply::of({ 0x12, 0x34 }, 16));

    EXPECT_EQ(sim.exchange(frame(0, 16, { 0, 0 })).bytes, (std::vector<uint8_t> { 0x12, 0x34 }));
    const SimReply fromImage = sim.exchange(frame(0, 16, { 0, 0 }));
    ASSERT_TRUE(fromImage.answered);
    EXPECT_EQ(fromImage.bitCount, 16);
    EXPECT_EQ(fromImage.bytes, (std::vector<uint8_t> { 0x00, 0x8A }));
    EXPECT_FALSE(sim.exchange(frame(1, 16, { 0, 0 })).answered) << "channel 1 has no instrument";
}

TEST_F(SimulatorTest, AResponderCanBeTakenAndWrapped)
{
    EXPECT_FALSE(sim.responder(0)) << "no instrument yet";
    EXPECT_FALSE(sim.responder(5)) << "no such channel";
    sim.setResponder(0, [](const SimFrame &, MemoryImage &) { return SimReply::of({ 0x5A }, 8); });
    // A copy is needed, because the next setResponder replaces the stored one. The wrapper holds
    // the copy by value but seen by reference, so it must not be called once this test has
    // returned.
    const InstrumentSimulator::Responder instrument = sim.responder(0);
    ASSERT_TRUE(instrument);
    int seen = 0;
    sim.setResponder(0, [instrument, &seen](const SimFrame &f, MemoryImage &image) {
        ++seen;
        return instrument(f, image);
    });
    EXPECT_EQ(sim.exchange(frame(0, 8, { 0 })).bytes, std::vector<uint8_t> { 0x5A });
    EXPECT_EQ(seen, 1);
}

TEST_F(SimulatorTest, FieldsReadLeastSignificantBitFirstFromFrameOrderBytes)
{
    // 0x0C 0x8A is the header of command 0, block 3, code 81.
    const SimFrame f = frame(0, 16, { 0x0C, 0x8A });
    // 0x0C is sent as 0000 1100: the second four bits, lowest first, give 1 + 2 = 3. 0x8A is sent
    // as 1000 1010 and gives 1 + 16 + 64 = 81.
    EXPECT_EQ(f.field(0, 4), 0u);
    EXPECT_EQ(f.field(4, 4), 3u);
    EXPECT_EQ(f.field(8, 8), 81u);
    EXPECT_EQ(f.bit(200), 0) << "past the end";

    MemoryImage image;
    image.resize(40);
    // The size is in bits: of the places 30 to 45 only 30 to 39 exist, so ten ones remain, 0x3FF.
    image.setField(30, 16, 0xFFFF);
    EXPECT_EQ(image.field(30, 16), 0x3FFu) << "bits past the end are neither written nor read";
}

TEST_F(SimulatorTest, RepliesFromBitsPackMostSignificantBitFirst)
{
    // The tenth bit lands in the second byte's second place, 0x40, and the unused places stay
    // zero. In the same way 12 bits need two bytes, so the third one given to of() is dropped.
    const SimReply reply = SimReply::fromBits({ 1, 0, 0, 0, 0, 0, 0, 0, 0, 1 });
    EXPECT_EQ(reply.bitCount, 10);
    EXPECT_EQ(reply.bytes, (std::vector<uint8_t> { 0x80, 0x40 }));
    EXPECT_EQ(SimReply::of({ 1, 2, 3 }, 12).bytes.size(), 2u);
}

} // namespace
