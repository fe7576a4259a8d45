/*
 * Reads the application image from the program folder and keeps it only at its exact size, 38 *
 * 256 = 9728 bytes.
 */
#include "interfaces/ferrow/appimage.h"

#include <fstream>
#include <iterator>

#include "interfaces/ferrow/kvconversions.h"
#include "platform/programfolder.h"

namespace ferrow
{

namespace
{

constexpr size_t versionOffset = 136;

} // namespace

bool AppImage::load()
{
    // Cleared first, so a failed reload leaves no image rather than the previous one.
    bytes_.clear();
    std::ifstream file(platform::programFolder() + "/" + fileName, std::ios::binary);
    if (!file)
        return false;
    std::vector<uint8_t> bytes(
        (std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (bytes.size() != imageSize)
        return false;
    bytes_ = std::move(bytes);
    return true;
}

uint32_t AppImage::version() const
{
    return isLoaded() ? longAt(bytes_.data() + versionOffset) : 0;
}

} // namespace ferrow
