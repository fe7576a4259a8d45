#include <gtest/gtest.h>

#include <vector>

#include "briskolibrary.h"
#include "ferrowfixture.h"

namespace
{

constexpr uint8_t paramsSet = 105;
constexpr uint8_t bitSerial = 120;
constexpr uint8_t bitRead = 10;

// The Brisko library on a simulated ZO-301 box through Ferrow. The box clocks out
// the 16 header elements of a frame and then samples the instrument for the
// rest, so the header of every reply is the request's own.
class BriskoQr2Test : public FerrowTest
{
protected:
    void SetUp() override
    {
        FerrowTest::SetUp();
        ASSERT_TRUE(briskoLibrary().isOpen()) << briskoLibrary().errorText();
        ASSERT_EQ(BRISKO(Brisko_Set_interface_type)(4), 0);
    }
    void TearDown() override
    {
        BRISKO(Brisko_Close)();
        FerrowTest::TearDown();
    }

    void open()
    {
        ASSERT_EQ(BRISKO(Brisko_Initialize)(), 0);
        ASSERT_EQ(BRISKO(Brisko_Set_RL_channel)(0), 0);
        simulator.clearRequests();
    }

    // The read request of one frame: 16 elements out, m in, the header packed
    // most significant bit first.
    static Bytes readRequest(uint16_t sampled, uint8_t header0, uint8_t header1)
    {
        return frame(bitSerial, bitRead,
            { 16, 0, 16, static_cast<uint8_t>(16 + sampled), 0, header0, header1 });
    }

    bool sent(const Bytes &request) const
    {
        for (const Bytes &r : requests()) {
            if (r == request)
                return true;
        }
        return false;
    }
};

TEST_F(BriskoQr2Test, OpenSetsTheLevelsAndTheBitSerialChannel)
{
    ASSERT_EQ(BRISKO(Brisko_Initialize)(), 0);
    // Left side, three lines at 1300 mV and the fourth at 700 mV, as the box codes them.
    EXPECT_TRUE(sent(frame(paramsSet, 0, { 0, 136, 136, 136, 73 })));
    EXPECT_TRUE(sent(frame(bitSerial, 0)));
    EXPECT_TRUE(sent(frame(bitSerial, 3)));
    EXPECT_EQ(BRISKO(Brisko_Get_last_interface_error)(), 0);

    simulator.clearRequests();
    ASSERT_EQ(BRISKO(Brisko_Set_RL_channel)(1), 0);
    EXPECT_EQ(requests().back(), frame(paramsSet, 0, { 1, 136, 136, 136, 73 }));
}

TEST_F(BriskoQr2Test, WithoutTheBoxTheOpenFails)
{
    unplug();
    EXPECT_EQ(BRISKO(Brisko_Initialize)(), 8);
    EXPECT_EQ(BRISKO(Brisko_Read)(-1), 4);
}

// The box refuses the read of its line parameters: nothing read is written back.
TEST_F(BriskoQr2Test, ParametersThatWereNotReadAreNotWrittenBack)
{
    ASSERT_EQ(KV_Init(), noError);
    const Bytes statusReply = simulator.replies().back();
    constexpr uint8_t paramsGet = 106;
    for (int channel : { -1, 1 }) {
        simulator.clearRequests();
        if (channel < 0) {
            simulator.queueReply(statusReply);
            simulator.queueReply(reply(paramsGet, 160));
            EXPECT_EQ(BRISKO(Brisko_Initialize)(), 8);
        } else {
            open();
            simulator.queueReply(reply(paramsGet, 160));
            EXPECT_NE(BRISKO(Brisko_Set_RL_channel)(channel), 0);
        }
        for (const Bytes &request : requests())
            EXPECT_NE(request[1], paramsSet) << channel;
    }
}

// The bit-serial channel's initialisation decides the open and stays its last
// error; what is set up after it does not cover a failure.
TEST_F(BriskoQr2Test, AFailedBitSerialInitialisationIsTheLastError)
{
    simulator.box().refuseNext(bitSerial, 3);
    EXPECT_EQ(BRISKO(Brisko_Initialize)(), 8);
    const int16_t refused = BRISKO(Brisko_Get_last_interface_error)();
    EXPECT_NE(refused, 0);
    EXPECT_TRUE(sent(frame(bitSerial, 2))) << "the channel's parameters are still read";
    EXPECT_EQ(BRISKO(Brisko_Close)(), 0);
    EXPECT_EQ(BRISKO(Brisko_Get_last_interface_error)(), refused) << "the close keeps it";
    open();
    EXPECT_EQ(BRISKO(Brisko_Get_last_interface_error)(), 0);
}

TEST_F(BriskoQr2Test, OnlyTheHeaderReachesTheInstrument)
{
    open();
    simulator.box().setInstrumentBits(std::vector<uint8_t>(64, 1));

    EXPECT_EQ(BRISKO(Brisko_Connected)(), 2) << "the line holds the request's own zeros";
    EXPECT_EQ(requests().back(), readRequest(0, 0x00, 0x00));

    EXPECT_EQ(BRISKO(Brisko_Read)(-1), 2) << "the header read back is not acknowledged";
    EXPECT_EQ(requests().back(), readRequest(64, 0x00, 0x1A));

    EXPECT_EQ(BRISKO(Brisko_Load)(-1), 2) << "a load frame comes back empty";
    EXPECT_EQ(requests().back(), readRequest(64, 0x80, 0x1A));

    EXPECT_EQ(BRISKO(Brisko_Mute)(), 2) << "the mute header is the request's, not the signature";
    EXPECT_EQ(requests().back(), readRequest(0, 0xF0, 0x1A));
    EXPECT_EQ(BRISKO(Brisko_Get_last_interface_error)(), 0);
}

TEST_F(BriskoQr2Test, VolumeStartQueryComesBackEmpty)
{
    open();
    int16_t start = 12;
    EXPECT_EQ(BRISKO(Brisko_GetVC_Start)(&start), 3);
    EXPECT_EQ(start, 12);
    const Bytes expected = frame(bitSerial, bitRead, { 16, 0, 16, 80, 0, 0xE0, 0x1A });
    EXPECT_EQ(requests().back(), expected);
}

} // namespace
