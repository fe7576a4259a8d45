#ifndef PLATFORM_ZO301_ZO301SIMULATOR_H
#define PLATFORM_ZO301_ZO301SIMULATOR_H

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/zo301/zo301box.h"

namespace platform
{

// A ZO-301 box at the far end of a pseudo-terminal pair. The program under test
// opens devicePath() as its serial port; pump() takes in its request frames,
// keeps each one as it arrived and answers it as the box does, after the reply
// delay on the platform clock. Tests can put raw replies of their own in place
// of the box's answers, or keep the box silent.
class Zo301Simulator
{
public:
    Zo301Simulator();
    ~Zo301Simulator();
    Zo301Simulator(const Zo301Simulator &) = delete;
    Zo301Simulator &operator=(const Zo301Simulator &) = delete;

    bool isOpen() const { return master_ >= 0; }
    const std::string &devicePath() const { return devicePath_; }
    Zo301Box &box() { return box_; }

    void pump();

    // Every request frame received, byte for byte, in order.
    const std::vector<std::vector<uint8_t>> &requests() const { return requests_; }
    void clearRequests() { requests_.clear(); }
    // Every reply given, its own or a scripted one, byte for byte, in order.
    const std::vector<std::vector<uint8_t>> &replies() const { return replies_; }

    // The next request is answered with these bytes instead of the box's reply.
    void queueReply(std::vector<uint8_t> bytes) { scripted_.push_back(std::move(bytes)); }
    // Bytes sent at once, unasked.
    void send(const std::vector<uint8_t> &bytes);
    // How many bytes sent to the program under test wait unread at its port.
    size_t waitingAtPort() const;
    void setSilent(bool silent) { silent_ = silent; }
    void setReplyDelayMs(uint64_t ms) { replyDelayMs_ = ms; }
    // The program under test reads the port in a process of its own, so a reply
    // is not held back until it has reached the far end.
    void setReaderElsewhere(bool elsewhere) { readerElsewhere_ = elsewhere; }

    static std::vector<uint8_t> replyFrame(
        uint8_t type, uint8_t status, const std::vector<uint8_t> &data);

private:
    struct PendingReply {
        uint64_t dueMs;
        std::vector<uint8_t> bytes;
    };

    void receive();
    bool takeFrame();
    void answer(const std::vector<uint8_t> &frame);
    void sendDueReplies();

    int master_ = -1;
    int slave_ = -1;
    std::string devicePath_;
    Zo301Box box_;
    std::vector<uint8_t> input_;
    std::vector<std::vector<uint8_t>> requests_;
    std::vector<std::vector<uint8_t>> replies_;
    std::deque<std::vector<uint8_t>> scripted_;
    std::deque<PendingReply> pending_;
    bool silent_ = false;
    uint64_t replyDelayMs_ = 0;
    bool readerElsewhere_ = false;
};

} // namespace platform

#endif
