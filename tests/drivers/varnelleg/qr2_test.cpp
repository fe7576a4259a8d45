#include <gtest/gtest.h>

#include "drivers/common/driverresults.h"
#include "drivers/varnelleg/varnellegframes.h"
#include "drivers/varnelleg/varnellegstate.h"
#include "ferrowfixture.h"

namespace
{

using namespace drivercommon;
using varnelleg::state;

constexpr uint8_t bitSerial = 120;
constexpr uint8_t bitRead = 10;
constexpr uint8_t bitTiming = 11;

// The VarnellEG frames on a simulated ZO-301 box through Ferrow. The box clocks
// out the 16 header elements of a frame and samples the instrument for the rest.
class VarnellEGQr2Test : public FerrowTest
{
protected:
    void SetUp() override
    {
        FerrowTest::SetUp();
        state().currentChannel = 0;
        state().selectedInterface = typeQR2;
        ASSERT_EQ(state().interfaces.open(typeQR2), 0);
        simulator.clearRequests();
    }
    void TearDown() override
    {
        state().interfaces.close(typeQR2);
        state().selectedInterface = -1;
        FerrowTest::TearDown();
    }

    static Bytes readRequest(uint8_t sampled, uint8_t header0, uint8_t header1)
    {
        return frame(bitSerial, bitRead,
            { 16, 0, 16, static_cast<uint8_t>(16 + sampled), 0, header0, header1 });
    }
};

TEST_F(VarnellEGQr2Test, OnlyTheHeaderReachesTheInstrument)
{
    simulator.box().setInstrumentBits(std::vector<uint8_t>(64, 1));
    EXPECT_EQ(varnelleg::transferCommand(cmdLOCK, 0), 2) << "a lock reply comes back empty";
    EXPECT_EQ(requests().back(), readRequest(64, 0x40, 0x4A));
    EXPECT_EQ(varnelleg::transferCommand(cmdREAD, -1), 2)
        << "the header read back is the request's own";
    EXPECT_EQ(requests().back(), readRequest(64, 0x00, 0x4A));
    EXPECT_EQ(varnelleg::transferCommand(cmdConnected, 0), 2);
    EXPECT_EQ(requests().back(), readRequest(0, 0x00, 0x00));
    EXPECT_EQ(state().interfaces.lastError(typeQR2), 0);
}

// The side is set by a read of the box's levels and their write-back with the
// channel and the first level changed: the other three stay as the box had
// them. 900, 500 and 100 are the box bytes 94, 52 and 10; 1300 is 136.
TEST_F(VarnellEGQr2Test, ChoosingASideKeepsTheOtherLevelsOfTheBox)
{
    const KvParams levels { 0, 2000, 900, 500, 100, 0 };
    ASSERT_EQ(KV_SetParams(&levels), noError);
    EXPECT_EQ(state().interfaces.setSide(typeQR2, 1), 0);
    EXPECT_EQ(simulator.box().parameterBytes(), (Bytes { 1, 136, 94, 52, 10 }));
}

// The status that the box gave the last open or side selection stays the last
// error through every exchange and the close after it; the next open writes it
// anew. The box refuses the read of its levels with status 160, a failed task.
TEST_F(VarnellEGQr2Test, TheLastErrorIsThatOfTheLastOpenOrSideSelection)
{
    constexpr uint8_t paramsGet = 106;
    simulator.queueReply(reply(paramsGet, 160));
    EXPECT_EQ(state().interfaces.setSide(typeQR2, 1), 1);
    EXPECT_EQ(requests(), std::vector<Bytes>({ frame(paramsGet, 0) })) << "nothing written back";
    EXPECT_EQ(state().interfaces.lastError(typeQR2), errKVTaskFailure);

    simulator.clearRequests();
    EXPECT_EQ(varnelleg::transferCommand(cmdConnected, 0), 2);
    EXPECT_EQ(requests(),
        std::vector<Bytes>({ frame(bitSerial, bitTiming), readRequest(0, 0x00, 0x00) }));
    EXPECT_EQ(simulator.replies().back()[2], 0) << "the box took the read";
    EXPECT_EQ(state().interfaces.lastError(typeQR2), errKVTaskFailure) << "after a read";
    state().interfaces.close(typeQR2);
    EXPECT_EQ(state().interfaces.lastError(typeQR2), errKVTaskFailure) << "after the close";

    ASSERT_EQ(state().interfaces.open(typeQR2), 0);
    EXPECT_EQ(state().interfaces.lastError(typeQR2), 0) << "after the next open";
}

} // namespace
