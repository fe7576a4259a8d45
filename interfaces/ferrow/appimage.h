#ifndef INTERFACES_FERROW_APPIMAGE_H
#define INTERFACES_FERROW_APPIMAGE_H

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ferrow
{

// The application that the library puts into the box's flash: 38 pages of 256
// bytes, program code for the box's own processor, with its version as a 32-bit
// word at byte 136. It ships as the file "zo301app.bin" in the program folder;
// without it the library can start an application the box already has, but not
// write one.
class AppImage
{
public:
    static constexpr size_t pageSize = 256;
    static constexpr int pageCount = 38;
    static constexpr size_t imageSize = pageSize * pageCount;
    static constexpr const char *fileName = "zo301app.bin";

    // Reads the image from the program folder; false when it is missing or not of
    // the image's size.
    bool load();
    bool isLoaded() const { return !bytes_.empty(); }
    // 0 without an image, so that no application in the box counts as older.
    uint32_t version() const;
    const uint8_t *page(int index) const { return bytes_.data() + index * pageSize; }

private:
    std::vector<uint8_t> bytes_;
};

} // namespace ferrow

#endif
