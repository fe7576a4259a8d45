#include "drivers/common/qr2transport.h"

#include <algorithm>

#include "chipcore/shared/bitfields.h"
#include "drivers/common/commandframe.h"
#include "drivers/common/driverresults.h"
#include "interfaces/ferrow/ferrow.h"

namespace drivercommon
{

namespace
{

constexpr uint16_t lineLevel = 1300;
constexpr uint16_t fourthLevel = 700;
constexpr uint16_t bitSerialSetting = 10000;
constexpr uint16_t payloadBits = CommandFrame::frameBits - CommandFrame::headerBits;

uint16_t sampledBits(int command)
{
    return command == cmdConnected || command == cmdMute ? 0 : payloadBits;
}

} // namespace

int16_t Qr2Transport::open()
{
    lastStatus_ = KV_Init();
    if (lastStatus_ != noError)
        return vxProgrammerError;
    KvParams params {};
    // A record that was not read is never written back to the box.
    lastStatus_ = KV_GetParams(&params);
    if (lastStatus_ != noError)
        return vxProgrammerError;
    params.channel = 0;
    params.level1 = lineLevel;
    params.level2 = lineLevel;
    params.level3 = lineLevel;
    params.level4 = fourthLevel;
    static_cast<void>(KV_SetParams(&params));
    static_cast<void>(KV_KVDSetParamDefaults());
    // The bit-serial channel's initialisation decides the open and is the status
    // kept; the set-up of its parameters after it is not.
    lastStatus_ = KV_KVDInit();
    KvdParams bitSerial {};
    static_cast<void>(KV_KVDGetParams(&bitSerial));
    bitSerial.setting = bitSerialSetting;
    static_cast<void>(KV_KVDSetParams(&bitSerial));
    return lastStatus_ != noError ? vxProgrammerError : vxOK;
}

// The status of the last open or side selection stays the last error: neither
// the close nor an exchange writes it.
int16_t Qr2Transport::close()
{
    static_cast<void>(KV_Close());
    return vxOK;
}

int16_t Qr2Transport::setSide(int16_t channel)
{
    KvParams params {};
    lastStatus_ = KV_GetParams(&params);
    if (lastStatus_ != noError)
        return vxNoProgrammer;
    params.channel = static_cast<uint16_t>(channel);
    params.level1 = lineLevel;
    lastStatus_ = KV_SetParams(&params);
    return lastStatus_ != noError ? vxNoProgrammer : vxOK;
}

int16_t Qr2Transport::exchange(int16_t, const FrameExchange &frame)
{
    uint16_t bitTime = 0;
    KV_KVDGetTiming(&bitTime);
    uint8_t replyElements[CommandFrame::frameBits] = {};
    uint16_t status = 0;
    const int32_t result = KV_KVDRead(frame.elements->elements(), CommandFrame::headerBits,
        replyElements, sampledBits(frame.command), &status);
    if (result != noError)
        return static_cast<int16_t>(result);
    std::fill(frame.reply, frame.reply + CommandFrame::frameBytes, 0);
    if (frame.command >= 0 && frame.command < 32
        && (dataCommands_ & commandBit(frame.command)) != 0)
        bitfields::packMsb(replyElements, frame.reply, CommandFrame::frameBits);
    return vxOK;
}

} // namespace drivercommon
