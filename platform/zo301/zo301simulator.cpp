/*
 * Puts the simulated box behind a pseudo-terminal, so that a program can open it like a serial
 * port. pump() drives it: it collects bytes from the master side, cuts them into request frames,
 * has the box answer each and writes out the replies whose time has come. Requests and replies are
 * also recorded. Nothing here runs by itself, so pump() must be called repeatedly while the
 * program waits for an answer.
 */
#include "platform/zo301/zo301simulator.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include "platform/clock.h"

namespace platform
{

namespace
{

constexpr uint8_t startOfHeader = 166;
constexpr uint8_t endOfHeader = 167;
constexpr uint8_t endOfData = 168;
constexpr size_t headerSize = 7;

} // namespace

Zo301Simulator::Zo301Simulator()
{
    if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) {
        master_ = slave_ = -1;
        return;
    }
    termios settings {};
    tcgetattr(slave_, &settings);
    // Raw mode stops the terminal layer from echoing bytes or translating line ends, which would
    // corrupt binary frames.
    cfmakeraw(&settings);
    tcsetattr(slave_, TCSANOW, &settings);
    // Without this, the read in receive() would block as soon as the input is empty.
    fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    devicePath_ = ttyname(slave_);
}

Zo301Simulator::~Zo301Simulator()
{
    if (master_ >= 0) {
        close(slave_);
        close(master_);
    }
}

std::vector<uint8_t> Zo301Simulator::replyFrame(
    uint8_t type, uint8_t status, const std::vector<uint8_t> &data)
{
    std::vector<uint8_t> frame;
    frame.reserve(headerSize + data.size() + 1);
    frame = { startOfHeader, type, status, 0, static_cast<uint8_t>(data.size()),
        static_cast<uint8_t>(data.size() >> 8), endOfHeader };
    frame.insert(frame.end(), data.begin(), data.end());
    // A frame without data has no end mark either: it is 7 bytes long, while 3 data bytes make 11.
    if (!data.empty())
        frame.push_back(endOfData);
    return frame;
}

void Zo301Simulator::pump()
{
    receive();
    // One read can bring several requests, so frames are taken until an incomplete one remains; it
    // stays in the input for the next call.
    while (takeFrame()) { }
    sendDueReplies();
}

void Zo301Simulator::receive()
{
    uint8_t chunk[512];
    for (;;) {
        const ssize_t n = read(master_, chunk, sizeof(chunk));
        if (n <= 0)
            return;
        input_.insert(input_.end(), chunk, chunk + n);
    }
}

// Takes one complete request frame off the input; bytes before a start of header
// are line noise and dropped.
bool Zo301Simulator::takeFrame()
{
    while (!input_.empty() && input_.front() != startOfHeader)
        input_.erase(input_.begin());
    if (input_.size() < headerSize)
        return false;
    if (input_[6] != endOfHeader) {
        // Drops just the false start byte, because the real start may be among the six bytes after
        // it. Returning true makes pump() try again.
        input_.erase(input_.begin());
        return true;
    }
    const size_t length = input_[4] | input_[5] << 8;
    const size_t frameSize = headerSize + (length ? length + 1 : 0);
    if (input_.size() < frameSize)
        return false;
    const std::vector<uint8_t> frame(input_.begin(), input_.begin() + frameSize);
    input_.erase(input_.begin(), input_.begin() + frameSize);
    requests_.push_back(frame);
    answer(frame);
    return true;
}

void Zo301Simulator::answer(const std::vector<uint8_t> &frame)
{
    // The request has already been recorded by takeFrame(), so a silent box still shows what it
    // received.
    if (silent_)
        return;
    std::vector<uint8_t> bytes;
    // A scripted reply replaces the box's own: the request never reaches the box and changes
    // nothing there.
    if (!scripted_.empty()) {
        bytes = std::move(scripted_.front());
        scripted_.pop_front();
    } else if (frame.size() > headerSize && frame.back() != endOfData) {
        bytes = replyFrame(frame[1], Zo301Box::refused, {});
    } else {
        const size_t length = frame.size() > headerSize ? frame.size() - headerSize - 1 : 0;
        const Zo301Request request { frame[1], frame[2],
            std::vector<uint8_t>(frame.begin() + headerSize, frame.begin() + headerSize + length) };
        const Zo301Reply reply = box_.answer(request);
        bytes = replyFrame(frame[1], reply.status, reply.data);
    }
    replies_.push_back(bytes);
    pending_.push_back({ nowMs() + replyDelayMs_, std::move(bytes) });
}

void Zo301Simulator::send(const std::vector<uint8_t> &bytes)
{
    // Goes in front of the replies still waiting, with due time 0 so that their delay does not
    // apply.
    pending_.push_front({ 0, bytes });
    sendDueReplies();
}

void Zo301Simulator::sendDueReplies()
{
    // Only the front is looked at, so replies keep their order even if a later one is due sooner.
    while (!pending_.empty() && pending_.front().dueMs <= nowMs()) {
        const std::vector<uint8_t> bytes = std::move(pending_.front().bytes);
        pending_.pop_front();
        // Bytes from earlier replies may still be unread, so they count towards the level to wait
        // for.
        const size_t expected = waitingAtPort() + bytes.size();
        if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()))
            continue;
        // Another reader may take bytes at once, so the count might never reach the expected
        // level.
        if (readerElsewhere_)
            continue;
        // The tty layer hands bytes over to the far end a moment later; wait for
        // that, so that the reply is there by the time the caller looks.
        for (int tries = 0; tries < 1000 && waitingAtPort() < expected; ++tries) {
            pollfd entry { slave_, POLLIN, 0 };
            poll(&entry, 1, 1);
        }
    }
}

size_t Zo301Simulator::waitingAtPort() const
{
    pollfd entry { slave_, POLLIN, 0 };
    poll(&entry, 1, 0);
    int count = 0;
    ioctl(slave_, FIONREAD, &count);
    return count > 0 ? static_cast<size_t>(count) : 0;
}

} // namespace platform
