#ifndef INTERFACES_FERROW_KVLINK_H
#define INTERFACES_FERROW_KVLINK_H

#include <cstdint>
#include <vector>

#include "interfaces/ferrow/kvtrace.h"
#include "platform/serial/serialport.h"
#include "platform/serial/serialportlist.h"

namespace ferrow
{

// The serial link to the box, the one state of the library per process: the port,
// the box's bit time, the pre-send delay and the diagnostic output. Requests and
// replies are framed; every failed read purges the port, and the next request
// waits until a late answer to the failed one has come and been dropped.
class KvLink
{
public:
    static constexpr uint32_t replyTimeoutMs = 500;

    static KvLink &instance();

    KvTrace &trace() { return trace_; }

    // COM number of the first port whose friendly name holds "ZO-301", or -1.
    int findBoxPort();
    int32_t open();
    void close();

    // One request and its reply. A payload too long for the 16-bit length field
    // is refused before anything is sent.
    int32_t transact(uint8_t type, uint8_t subCommand, const std::vector<uint8_t> &payload,
        uint8_t *reply, uint16_t replyLength, uint32_t timeoutMs = replyTimeoutMs);
    // One request and its reply, traced under the call's name.
    int32_t call(const char *name, uint8_t type, uint8_t subCommand,
        const std::vector<uint8_t> &payload = {}, uint8_t *reply = nullptr,
        uint16_t replyLength = 0);
    // The status query; a well-formed answer identifies the box on this link.
    int32_t queryStatus(uint8_t reply[2]);
    // Before the box's memory is written: noError once the box has identified itself.
    int32_t confirmBox();

    uint16_t bitTime() const { return bitTime_; }
    void setBitTime(uint16_t bitTime) { bitTime_ = bitTime; }
    uint16_t preSendDelay() const { return preSendDelay_; }
    void setPreSendDelay(uint16_t ms) { preSendDelay_ = ms; }
    void waitPreSendDelay();

private:
    int sendRequest(uint8_t type, uint8_t subCommand, const std::vector<uint8_t> &payload);
    int32_t receiveReply(uint8_t *destination, uint8_t type, uint16_t expected, uint32_t timeoutMs);
    int32_t readHeader(uint8_t header[7], uint8_t type, uint32_t timeoutMs);
    int32_t readData(uint8_t *destination, uint16_t count, uint32_t timeoutMs);
    int readBytes(uint8_t *destination, uint16_t count, uint32_t timeoutMs);
    void reportTimeout(uint16_t count, uint32_t timeoutMs, uint64_t start);
    void purge();
    // A failed reply: purges, and keeps the link out of step until the box's late
    // answer, if any, has come and gone.
    void loseStep();
    void settle();

    platform::SerialPort port_;
    platform::SerialPortList ports_;
    KvTrace trace_;
    uint16_t bitTime_ = 0;
    uint16_t preSendDelay_ = 0;
    bool identified_ = false;
    // Until this time a late answer to a failed request may still arrive; 0 when
    // the link is in step.
    uint64_t outOfStepUntilMs_ = 0;
};

} // namespace ferrow

#endif
