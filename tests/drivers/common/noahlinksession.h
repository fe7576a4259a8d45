#ifndef TESTS_DRIVERS_COMMON_NOAHLINKSESSION_H
#define TESTS_DRIVERS_COMMON_NOAHLINKSESSION_H

// A fitting session over NOAHlink, as every library on the shared transport
// code runs it: the interface opens after its 2 s start-up wait, the family's
// own session goes through, and the last frame the server took is the lock,
// each byte least significant bit first (0x02, the family's byte, 0x06).
//
// A library's transport fixture takes part by giving open(type), its clock,
// noahlinkFamilyByte (the lock's family byte as it goes out) and
// runNoahlinkSession(server), and instantiates the suite with
// INSTANTIATE_TYPED_TEST_SUITE_P(<Library>, NoahlinkSessionTest, <Fixture>).

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/noahlink/fakethreewireserver.h"

namespace driverfacetesting
{

template <class Fixture> class NoahlinkSessionTest : public Fixture
{
protected:
    // Outlives the fixture's teardown, which closes the library and uninstalls it.
    platform::noahlink::FakeThreeWireServer server;
};

TYPED_TEST_SUITE_P(NoahlinkSessionTest);

TYPED_TEST_P(NoahlinkSessionTest, RunsASessionLeastSignificantBitFirst)
{
    platform::noahlink::installThreeWireServer(&this->server);
    this->open(3);
    EXPECT_EQ(this->clock.sleptMs(), 2000u);
    this->runNoahlinkSession(this->server);
    const std::vector<uint8_t> lock
        = { 0x02, TypeParam::noahlinkFamilyByte, 0x06, 0, 0, 0, 0, 0, 0, 0 };
    EXPECT_EQ(this->server.lastWrite(0), lock);
}

REGISTER_TYPED_TEST_SUITE_P(NoahlinkSessionTest, RunsASessionLeastSignificantBitFirst);

} // namespace driverfacetesting

#endif
