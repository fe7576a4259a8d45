/*
 * Drives the programming card through the MCARD32 calls. Opening finds a port, initialises the
 * card and sets its protocol; exchanges then pass one array element per bit and pack the reply
 * into bytes. Callers get the driver's own result codes, while the card library's code from
 * opening or side selection is kept for lastError.
 */
#include "drivers/common/microcardtransport.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "chipcore/shared/bitfields.h"
#include "drivers/common/commandframe.h"
#include "drivers/common/driverresults.h"
#include "drivers/common/microcardport.h"
#include "platform/debugoutput.h"
#include "platform/mcard/mcard32.h"

namespace drivercommon
{

namespace
{

constexpr int16_t cardOpen = 1;
constexpr int16_t portMode = 1;
constexpr int16_t sideMode = 3;
constexpr int16_t paramsKind = 2;
constexpr uint8_t bitSerialProtocol = 2;

} // namespace

int16_t MicrocardTransport::open()
{
    // A card that already reports itself open is used as it stands: its port and parameters are
    // not set again.
    lastStatus_ = microcardGetStatus(&cardState_);
    if (lastStatus_ == 0 && cardState_ == cardOpen)
        return vxOK;
    int port = pcmciaCardPresent();
    if (port == -1) {
        platform::debugOutput("VX: no Microcard found\n");
        if (!settingsFile_)
            return vxProgrammerError;
        // Only profiles with a settings file get this second source for the port; for the others a
        // missing card ends the open.
        port = microcardIniPort();
    }
    lastStatus_ = microcardSetComPort(static_cast<int16_t>(port), portMode);
    lastStatus_ = microcardInit();
    if (lastStatus_ != 0) {
        char text[64];
        std::snprintf(
            text, sizeof text, "VX: microcardInit() failure - error code %d\n", lastStatus_);
        platform::debugOutput(text);
        return settingsFile_ ? vxNoProgrammer : vxProgrammerError;
    }
    MicrocardParams params {};
    // The record is read first so that the write changes only the protocol and, when the profile
    // gives one, the bit rate; a rate of 0 keeps the card's own.
    const int16_t read = microcardGetParamsEx(paramsKind, &params);
    params.protocol = bitSerialProtocol;
    if (bitRate_ != 0)
        params.bitRate = bitRate_;
    lastStatus_ = microcardSetParamsEx(paramsKind, &params);
    // A record the card did not hand out was written back as guessed: that is no
    // set-up either.
    return read != 0 || lastStatus_ != 0 ? vxProgrammerError : vxOK;
}

// The last error is the code of the last open or side selection: neither the
// close nor an exchange writes it.
int16_t MicrocardTransport::close()
{
    static_cast<void>(microcardClose());
    return vxOK;
}

int16_t MicrocardTransport::setSide(int16_t channel)
{
    lastStatus_ = microcardSetSide(channel, sideMode);
    return lastStatus_ != 0 ? vxNoProgrammer : vxOK;
}

int16_t MicrocardTransport::exchange(int16_t channel, const FrameExchange &frame)
{
    if (sideEveryFrame_)
        setSide(channel);
    // Frames longer than a short frame bring all their elements.
    if (!frame.allElements && frame.bitCount > CommandFrame::frameBits)
        return vxBadArgument;
    // When both are given, allElements wins over the short frame's elements.
    const uint8_t *elements = frame.allElements ? frame.allElements : frame.elements->elements();
    std::vector<uint8_t> replyElements(static_cast<size_t>(frame.bitCount));
    if (microcardDSDReadWriteRaw(
            static_cast<int16_t>(frame.bitCount), elements, replyElements.data(), 0)
        != 0)
        return vxNoInstrument;
    // The caller's reply is touched only after a successful exchange and must hold the bit count
    // rounded up to whole bytes.
    std::fill(frame.reply, frame.reply + bitfields::byteCount(frame.bitCount), 0);
    bitfields::packMsb(replyElements.data(), frame.reply, frame.bitCount);
    return vxOK;
}

} // namespace drivercommon
