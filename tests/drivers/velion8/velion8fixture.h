#ifndef TESTS_DRIVERS_VELION8_VELION8FIXTURE_H
#define TESTS_DRIVERS_VELION8_VELION8FIXTURE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "drivers/velion8/velion8interfaces.h"
#include "drivers/velion8/velion8state.h"
#include "platform/clock.h"
#include "platform/hipro/hiprobox.h"
#include "platform/mcard/microcardcard.h"
#include "platform/noahlink/fakethreewireserver.h"
#include "platform/noahlink/threewireserver.h"
#include "platform/programfolder.h"
#include "platform/simulator/instrumentsimulator.h"
#include "platform/velion8sim/velion8instrument.h"

using Bytes = std::vector<uint8_t>;
using Frames = std::vector<platform::SimFrame>;

// The library's state as loaded, a Velion8 instrument on each channel whose
// image and manufacturing area carry their sums, and every stand-in fresh.
class Velion8Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The reset comes before install(), since a later one could remove the instruments again.
        platform::instrumentSimulator().reset();
        platform::hiproBox().reset();
        platform::microcardCard().reset();
        platform::setClock(&clock);
        resetLibrary();
        for (platform::Velion8Instrument *instrument : { &left, &right }) {
            instrument->install();
            instrument->writeImageChecksum();
            instrument->writeManufacturingChecksum();
        }
    }
    void TearDown() override
    {
        // Closed while clock and server are still in place. Both are members of the fixture, so
        // the platform has to let go of them before it is destroyed.
        velion8::interfaceClose();
        platform::noahlink::installThreeWireServer(nullptr);
        platform::setClock(nullptr);
        platform::setProgramFolder("");
        // The environment outlives a test, so a value set by one would reach the next.
        unsetenv("KRT_EXTENSION_FOLDER");
        unsetenv("PONTIX_STANDIN_TIMING");
    }

    static void resetLibrary()
    {
        velion8::LibraryState &s = velion8::state();
        s.ears[0] = velion8::EarState {};
        s.ears[1] = velion8::EarState {};
        s.currentChannel = 0;
        s.selectedInterface = drivercommon::typeNone;
        s.frame.clear();
        s.datalog = velion8::DatalogSlots {};
    }

    void open(int16_t type, int16_t ear = 0)
    {
        velion8::state().selectedInterface = type;
        velion8::state().currentChannel = ear;
        // A failure leaves open() but not its caller; within SetUp it makes GoogleTest skip the
        // test body.
        ASSERT_EQ(velion8::interfaceOpen(), 0);
        platform::instrumentSimulator().clearFrames();
    }
    void openNoahlink(int16_t ear = 0)
    {
        platform::noahlink::installThreeWireServer(&server);
        open(drivercommon::typeNoahlink, ear);
    }

    static velion8::EarState &ear() { return velion8::state().currentEar(); }
    static Frames frames() { return platform::instrumentSimulator().frames(); }
    static void clearFrames() { platform::instrumentSimulator().clearFrames(); }

    platform::ManualClock clock;
    platform::noahlink::FakeThreeWireServer server;
    platform::Velion8Instrument left { 0 };
    platform::Velion8Instrument right { 1 };
};

// A reply of bitCount elements as the instrument shifts them back, from one
// element per bit.
inline platform::SimReply elementReply(const std::vector<uint8_t> &elements)
{
    return platform::SimReply::fromBits(elements);
}

// bitCount elements with the 16-bit header and the given 16-bit words after it,
// each least significant bit first.
inline std::vector<uint8_t> headerAndWords(
    int bitCount, uint16_t header, std::vector<uint16_t> words)
{
    // Elements past the given words stay 0. The count must be at least 16, as the header is
    // written without a bounds check.
    std::vector<uint8_t> bits(bitCount, 0);
    for (int i = 0; i < 16; ++i)
        bits[i] = (header >> i) & 1;
    for (size_t k = 0; k < words.size(); ++k) {
        // Word k starts at element 16 + 16 * k, so 80 elements hold four words and a fifth is
        // dropped.
        for (int i = 0; i < 16 && 16 + 16 * k + i < bits.size(); ++i)
            bits[16 + 16 * k + i] = (words[k] >> i) & 1;
    }
    return bits;
}

#endif
