/*
 * Hands out the fuzzer's bytes from one advancing position and writes seed files. Reads past the
 * end give 0 or fewer bytes, never an error, because word and chunk are built on byte and take,
 * which check the end.
 */
#include "fuzz/common/replystream.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace krtfuzz
{

uint8_t ReplyStream::byte()
{
    return atEnd() ? 0 : data_[position_++];
}

uint16_t ReplyStream::word()
{
    // Low byte first: 0x34 then 0x12 gives 0x1234, and a lone last byte gets a high byte of 0.
    const uint16_t low = byte();
    return static_cast<uint16_t>(low | byte() << 8);
}

std::vector<uint8_t> ReplyStream::take(size_t count)
{
    const size_t n = atEnd() ? 0 : std::min(count, size_ - position_);
    std::vector<uint8_t> bytes(data_ + position_, data_ + position_ + n);
    position_ += n;
    return bytes;
}

std::vector<uint8_t> ReplyStream::chunk()
{
    return take(byte());
}

bool seedAsked()
{
    return std::getenv("KRT_FUZZ_SEED") != nullptr;
}

void writeSeed(const char *name, const std::vector<uint8_t> &seed)
{
    // Call only once seedAsked has returned true, since a null getenv result must not reach
    // std::string.
    const std::string path = std::string(std::getenv("KRT_FUZZ_SEED")) + "/" + name;
    FILE *file = std::fopen(path.c_str(), "wb");
    const bool written = file && std::fwrite(seed.data(), 1, seed.size(), file) == seed.size();
    if (file)
        std::fclose(file);
    std::fprintf(
        stderr, "%s: %zu bytes%s\n", path.c_str(), seed.size(), written ? "" : " NOT WRITTEN");
    if (!written)
        std::exit(1);
}

void seedsWritten()
{
    std::exit(0);
}

} // namespace krtfuzz
