#ifndef PLATFORM_NOAHLINK_SAFEARRAYLIKE_H
#define PLATFORM_NOAHLINK_SAFEARRAYLIKE_H

#include <cstdint>
#include <memory>
#include <vector>

namespace platform
{
namespace noahlink
{

// The array in which the three-wire server takes and gives bytes. Besides the
// one-dimensional byte vector a well-behaved server uses, it can describe what a
// faulty server might hand back (more dimensions, wider elements, unreadable
// bounds or data), so that a client's checks of a reply can be exercised.
struct SafeArrayLike {
    int dimensions = 1;
    int elementSize = 1;
    bool boundsReadable = true;
    bool accessible = true;
    std::vector<uint8_t> data;

    int elementCount() const
    {
        return elementSize > 0 ? static_cast<int>(data.size()) / elementSize : 0;
    }

    static std::unique_ptr<SafeArrayLike> bytes(std::vector<uint8_t> values)
    {
        auto array = std::make_unique<SafeArrayLike>();
        array->data = std::move(values);
        return array;
    }
};

} // namespace noahlink
} // namespace platform

#endif
