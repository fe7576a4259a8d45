#ifndef DRIVERS_COMMON_PARAMERRORQUEUE_H
#define DRIVERS_COMMON_PARAMERRORQUEUE_H

#include <deque>
#include <string>

namespace drivercommon
{

// The messages of the range checks, oldest first: a parameter name of at most 20
// characters and a description of at most 100.
class ParamErrorQueue
{
public:
    static constexpr size_t nameSize = 21;
    static constexpr size_t descriptionSize = 101;

    // A text too long for its buffer is not queued.
    bool push(const char *name, const char *description);
    // Copies the oldest message with its terminators into buffers of nameSize and
    // descriptionSize bytes and removes it; false when the queue is empty.
    bool pop(char *name, char *description);
    bool empty() const { return messages_.empty(); }
    void clear() { messages_.clear(); }

private:
    struct Message {
        std::string name;
        std::string description;
    };
    std::deque<Message> messages_;
};

} // namespace drivercommon

#endif
