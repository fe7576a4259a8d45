#ifndef INSTRUMENT_RAWRECORD_H
#define INSTRUMENT_RAWRECORD_H

#include <array>
#include <cstdint>
#include <cstring>

// A family library's record as zeroed bytes, read and written by offset: for
// the records whose layouts clash in name between families (each library has
// its own Generic_Detect_data) or that no delivered library defines. A call
// that fills nothing leaves zeros, never undefined bytes.
template <int Bytes> class RawRecord
{
public:
    template <typename Record> Record *as() { return reinterpret_cast<Record *>(bytes.data()); }
    int32_t word(int offset) const { return get<int32_t>(offset); }
    int16_t shortWord(int offset) const { return get<int16_t>(offset); }
    void setWord(int offset, int32_t value) { set(offset, value); }
    void setShortWord(int offset, int16_t value) { set(offset, value); }

private:
    template <typename T> T get(int offset) const
    {
        T value = 0;
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    }
    template <typename T> void set(int offset, T value)
    {
        std::memcpy(bytes.data() + offset, &value, sizeof value);
    }

    alignas(8) std::array<uint8_t, Bytes> bytes {};
};

// The manufacturer data records of the Velion4 (396 bytes, 32-bit words) and
// Velion6 (202 bytes, 16-bit words) libraries, by offset.
namespace velion4mda
{
constexpr int bytes = 396;
constexpr int algVerMajor = 0;
constexpr int algVerMinor = 2;
constexpr int modelId = 12;
constexpr int passCode = 16;
constexpr int reserve(int k)
{
    return 20 + 4 * k;
}
} // namespace velion4mda

namespace velion6mda
{
constexpr int bytes = 202;
constexpr int modelId = 8;
constexpr int passCode = 10;
constexpr int reserve(int k)
{
    return 14 + 2 * k;
}
} // namespace velion6mda

#endif
