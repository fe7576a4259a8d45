/*
 * Brings the application in the box's flash up to date through the boot loader and starts it, each
 * request going through KvLink::transact. An update reads the EEPROM header, decides by its mark
 * and version, clears the mark, erases and writes the pages, reads them back, and only then
 * restores the mark. bootRunApp starts nothing without that mark, so an update that breaks off
 * after clearing it leaves an application that won't be started.
 */
#include "interfaces/ferrow/bootloader.h"

#include <algorithm>
#include <array>
#include <vector>

#include "interfaces/ferrow/appimage.h"
#include "interfaces/ferrow/kvconversions.h"
#include "interfaces/ferrow/kvlink.h"
#include "interfaces/ferrow/kvrecords.h"

namespace ferrow
{

namespace
{

constexpr uint8_t bootLoaderType = 102;
constexpr uint8_t readEeprom = 'r';
constexpr uint8_t writeEeprom = 'w';
constexpr uint8_t erasePage = 'E';
constexpr uint8_t writePage = 'W';
constexpr uint8_t readFlash = 'R';
constexpr uint8_t runApplication = 'A';

constexpr uint32_t validMark = 0xDEADBEEF;
constexpr uint32_t neverWritten = 0x0000FFFF;
constexpr uint16_t headerSize = 16;

using EepromHeader = std::array<uint8_t, headerSize>;

int32_t readHeader(KvLink &link, EepromHeader &header)
{
    return link.transact(
        bootLoaderType, readEeprom, addressAndCount(0, headerSize), header.data(), headerSize);
}

int32_t writeEepromBytes(KvLink &link, const uint8_t *bytes, uint16_t count)
{
    std::vector<uint8_t> payload = addressAndCount(0, count);
    payload.insert(payload.end(), bytes, bytes + count);
    return link.transact(bootLoaderType, writeEeprom, payload, nullptr, 0);
}

// The last page, 37, starts at 37 * 256 = 9472, so each page address fits 16 bits.
uint16_t pageAddress(int page)
{
    return static_cast<uint16_t>(page * AppImage::pageSize);
}

// Runs all three tests without returning early, so the trace names every reason for an update.
bool updateNeeded(KvTrace &trace, const EepromHeader &header, uint32_t imageVersion)
{
    bool needed = false;
    const uint32_t version = longAt(header.data() + 12);
    if (longAt(header.data()) != validMark) {
        trace.message("Flash not flagged as valid");
        needed = true;
    }
    // Needs its own test: 0x0000FFFF is 65535, which would count as newer than an image of version
    // 7 in the comparison below.
    if (version == neverWritten) {
        trace.message("EEPROM never written");
        needed = true;
    }
    if (version < imageVersion) {
        trace.message("Flash has old version");
        needed = true;
    }
    return needed;
}

int32_t writeFlash(KvLink &link, const AppImage &image)
{
    for (int page = 0; page < AppImage::pageCount; ++page) {
        std::vector<uint8_t> payload;
        appendWord(payload, pageAddress(page));
        if (link.transact(bootLoaderType, erasePage, payload, nullptr, 0) != noError) {
            link.trace().message("Could not erase flash");
            return errKVReload;
        }
        // The payload still holds the page address from the erase request, so the write request is
        // that address followed by the 256 bytes.
        payload.insert(payload.end(), image.page(page), image.page(page) + AppImage::pageSize);
        if (link.transact(bootLoaderType, writePage, payload, nullptr, 0) != noError) {
            link.trace().message("Could not write flash");
            return errKVReload;
        }
    }
    return noError;
}

int32_t verifyFlash(KvLink &link, const AppImage &image)
{
    std::array<uint8_t, AppImage::pageSize> buffer {};
    for (int page = 0; page < AppImage::pageCount; ++page) {
        if (link.transact(bootLoaderType, readFlash,
                addressAndCount(pageAddress(page), AppImage::pageSize), buffer.data(),
                AppImage::pageSize)
            != noError) {
            link.trace().message("Could not read flash after update");
            return errKVReload;
        }
        if (!std::equal(buffer.begin(), buffer.end(), image.page(page))) {
            link.trace().message("Flash verification failed");
            return errKVReload;
        }
    }
    return noError;
}

int32_t updateAppFlash(KvLink &link)
{
    KvTrace &trace = link.trace();
    EepromHeader header {};
    if (readHeader(link, header) != noError) {
        trace.message("Could not read EEPROM");
        return errKVReload;
    }
    AppImage image;
    // A failed load isn't an error yet. The version is then 0, so a box with a valid mark and a
    // written version passes as up to date, and the missing image matters only once an update is
    // needed.
    image.load();
    if (!updateNeeded(trace, header, image.version())) {
        trace.message("Not updating flash");
        return noError;
    }
    if (!image.isLoaded()) {
        trace.message("No application image to write");
        return errKVReload;
    }
    trace.message("Updating application code...");
    // The mark must go before the first page is erased. If a later step fails, the header still
    // reads as invalid, and the next update starts over from page 0.
    const uint8_t clearedMark[4] = {};
    if (writeEepromBytes(link, clearedMark, sizeof(clearedMark)) != noError) {
        trace.message("Could not write EEPROM");
        return errKVReload;
    }
    const int32_t written = writeFlash(link, image);
    if (written != noError)
        return written;
    const int32_t verified = verifyFlash(link, image);
    if (verified != noError)
        return verified;
    // Bytes 0 to 3 take the mark and 12 to 15 the version; bytes 4 to 11 go back as they were
    // read.
    putLong(header.data(), validMark);
    putLong(header.data() + 12, image.version());
    if (writeEepromBytes(link, header.data(), headerSize) != noError)
        return errKVReload;
    trace.message("Application update successful");
    return noError;
}

} // namespace

int32_t bootUpdateAppFlash(KvLink &link)
{
    link.trace().enter("bootUpdateAppFlash");
    return link.trace().exit("bootUpdateAppFlash", updateAppFlash(link));
}

int32_t bootRunApp(KvLink &link)
{
    link.trace().enter("bootRunApp");
    EepromHeader header {};
    // Stands both when the header can't be read and when its mark is missing.
    int32_t result = errKVTaskFailure;
    if (readHeader(link, header) == noError && longAt(header.data()) == validMark)
        result = link.transact(bootLoaderType, runApplication, {}, nullptr, 0);
    return link.trace().exit("bootRunApp", result);
}

} // namespace ferrow
