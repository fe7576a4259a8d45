#ifndef FUZZ_COMMON_REPLYSTREAM_H
#define FUZZ_COMMON_REPLYSTREAM_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace krtfuzz
{

// The fuzzer's bytes as the replies of one session, taken from the front in
// the order the session asks for them.
class ReplyStream
{
public:
    ReplyStream(const uint8_t *data, size_t size)
        : data_(data)
        , size_(size)
    {
    }

    bool atEnd() const { return position_ >= size_; }
    // 0 once the bytes are spent.
    uint8_t byte();
    uint16_t word();
    // Up to count bytes; fewer at the end.
    std::vector<uint8_t> take(size_t count);
    // A length byte, then that many bytes (fewer at the end).
    std::vector<uint8_t> chunk();

private:
    const uint8_t *data_;
    size_t size_;
    size_t position_ = 0;
};

// Seeds: with the variable KRT_FUZZ_SEED naming a folder, a target writes its
// seeds there at start and ends.
bool seedAsked();
void writeSeed(const char *name, const std::vector<uint8_t> &seed);
[[noreturn]] void seedsWritten();

} // namespace krtfuzz

#endif
