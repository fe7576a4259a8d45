#ifndef TESTS_INTERFACES_FERROW_FERROWFIXTURE_H
#define TESTS_INTERFACES_FERROW_FERROWFIXTURE_H

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "interfaces/ferrow/ferrow.h"
#include "platform/zo301/simulatorclock.h"
#include "platform/zo301/zo301simulator.h"

using Bytes = std::vector<uint8_t>;

// A simulated box plugged in as the second of two serial ports, a clock under
// which it answers, and the library's debugger output caught line by line.
class FerrowTest : public ::testing::Test
{
protected:
    FerrowTest();
    void SetUp() override;
    void TearDown() override;

    void unplug();
    // KV_Init against the box in its application, then a clean request log.
    void initBox();

    // A request frame as the library must send it.
    static Bytes frame(uint8_t type, uint8_t subCommand, const Bytes &payload = {});
    static Bytes reply(uint8_t type, uint8_t status, const Bytes &data = {});
    const std::vector<Bytes> &requests() const { return simulator.requests(); }
    bool saw(const std::string &line) const;

    platform::Zo301Simulator simulator;
    platform::SimulatorClock clock;
    std::string folder;
    std::vector<std::string> lines;
};

#endif
