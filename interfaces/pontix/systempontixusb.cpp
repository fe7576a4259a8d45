/*
 * Carries out numbered FTDI device-list calls through libftdi and hands the HID calls to hidapi.
 * ftdiCreateDeviceList fills devices_ with referenced devices, and the indexes given to
 * ftdiDeviceInfo and ftdiOpen count into that vector, so they hold only until the next list is
 * made. An opened device gets a libftdi context of its own, which is its handle until ftdiClose
 * frees it; making a new list therefore leaves open handles alone.
 */
#include "interfaces/pontix/systempontixusb.h"

#include <cstring>
#include <ftdi.h>
#include <hidapi.h>
#include <libusb.h>

#include "platform/clock.h"
#include "platform/debugoutput.h"

namespace
{

// Statuses of the FTDI device-list semantics.
constexpr int statusOk = 0;
constexpr int statusInvalidHandle = 1;
constexpr int statusDeviceNotFound = 2;
constexpr int statusDeviceNotOpened = 3;
constexpr int statusIoError = 4;

// The programmer's converters: the FTDI default and the programmer's own ids.
struct UsbId {
    int vendor;
    int product;
};
constexpr UsbId converterIds[] = { { 0x0403, 0x6001 }, { 0xFD59, 0x0001 } };

ftdi_context *context(PontixUsb::Handle handle)
{
    return static_cast<ftdi_context *>(handle);
}

// strncpy writes no NUL when the text fills the space, so the last byte is set by hand: a size of
// 16 keeps at most 15 characters.
void copyText(char *destination, size_t size, const char *text)
{
    std::strncpy(destination, text, size - 1);
    destination[size - 1] = '\0';
}

} // namespace

SystemPontixUsb::SystemPontixUsb(FtdiCalls &calls)
    : calls_(calls)
{
}

SystemPontixUsb::~SystemPontixUsb()
{
    releaseList();
}

// Why libftdi refused, for the debugger output: a programmer that is there but
// may not be opened must not read as no programmer at all.
void SystemPontixUsb::reportFtdiError(const char *call, ftdi_context *ctx)
{
    platform::debugOutput(std::string("Pontix: ") + call + " failed: " + calls_.errorText(ctx));
}

// The devices belong to the list's context, so their references are dropped before it is freed.
// Calling this again does nothing, as the vector is left empty and the pointer null.
void SystemPontixUsb::releaseList()
{
    for (libusb_device *device : devices_)
        calls_.unreferenceDevice(device);
    devices_.clear();
    if (listContext_)
        calls_.freeContext(listContext_);
    listContext_ = nullptr;
}

int SystemPontixUsb::ftdiCreateDeviceList(uint32_t &count)
{
    releaseList();
    count = 0;
    listContext_ = calls_.newContext();
    if (!listContext_)
        return statusIoError;
    for (const UsbId &id : converterIds) {
        ftdi_device_list *list = nullptr;
        // A failed search for one id pair does not stop the search for the other, and the call
        // still reports success with whatever was found.
        if (calls_.findAll(listContext_, &list, id.vendor, id.product) < 0)
            continue;
        // Freeing the list gives up its own hold on the devices; the extra reference taken here
        // keeps them valid until releaseList.
        for (ftdi_device_list *entry = list; entry; entry = entry->next)
            devices_.push_back(calls_.referenceDevice(entry->dev));
        calls_.freeList(&list);
    }
    count = static_cast<uint32_t>(devices_.size());
    return statusOk;
}

int SystemPontixUsb::ftdiDeviceInfo(uint32_t index, uint32_t &flags, uint32_t &id,
    char serial[serialSize], char description[descriptionSize])
{
    if (index >= devices_.size())
        return statusDeviceNotFound;
    libusb_device_descriptor descriptor {};
    if (calls_.deviceDescriptor(devices_[index], &descriptor) != 0)
        return statusIoError;
    flags = 0;
    // Vendor in the upper half, product in the lower: 0x0403 and 0x6001 give 0x04036001.
    id = (static_cast<uint32_t>(descriptor.idVendor) << 16) | descriptor.idProduct;
    char manufacturer[descriptionSize] = {};
    char product[descriptionSize] = {};
    char number[serialSize] = {};
    // Unreadable strings are logged but are no failure: the caller still gets the id, and texts
    // that were not filled come out empty because the buffers start zeroed.
    if (calls_.deviceStrings(listContext_, devices_[index], manufacturer, sizeof manufacturer,
            product, sizeof product, number, sizeof number)
        < 0)
        reportFtdiError("ftdi_usb_get_strings", listContext_);
    copyText(serial, serialSize, number);
    copyText(description, descriptionSize, product);
    return statusOk;
}

int SystemPontixUsb::ftdiOpen(uint32_t index, Handle &handle)
{
    handle = nullptr;
    if (index >= devices_.size())
        return statusDeviceNotFound;
    ftdi_context *ctx = calls_.newContext();
    if (!ctx)
        return statusIoError;
    if (calls_.open(ctx, devices_[index]) < 0) {
        // The error text comes from the context, so it is reported before the context is freed.
        // The handle stays null, which leaves the caller nothing to close.
        reportFtdiError("ftdi_usb_open_dev", ctx);
        calls_.freeContext(ctx);
        return statusDeviceNotOpened;
    }
    handle = ctx;
    return statusOk;
}

int SystemPontixUsb::ftdiClose(Handle handle)
{
    if (!handle)
        return statusInvalidHandle;
    // The context is freed even when closing fails, so the handle is spent either way.
    const int result = calls_.close(context(handle));
    calls_.freeContext(context(handle));
    return result < 0 ? statusIoError : statusOk;
}

int SystemPontixUsb::ftdiRead(Handle handle, uint8_t *buffer, uint32_t count, uint32_t &read)
{
    read = 0;
    if (!handle)
        return statusInvalidHandle;
    // libftdi hands back what has arrived; wait for the rest up to the time-out.
    const uint64_t deadline = platform::nowMs() + context(handle)->usb_read_timeout;
    // The deadline is looked at only after an empty read. With count 10, pieces of 4 and 6 bytes
    // end the loop at once; 4 bytes and then silence end it at the deadline with read at 4 and
    // still statusOk, so the caller must compare read with count.
    while (read < count) {
        const int n = calls_.read(context(handle), buffer + read, static_cast<int>(count - read));
        if (n < 0)
            return statusIoError;
        read += static_cast<uint32_t>(n);
        if (n == 0 && platform::nowMs() >= deadline)
            break;
    }
    return statusOk;
}

int SystemPontixUsb::ftdiWrite(
    Handle handle, const uint8_t *buffer, uint32_t count, uint32_t &written)
{
    written = 0;
    if (!handle)
        return statusInvalidHandle;
    // A short write is a success too; written tells how much was taken.
    const int n = calls_.write(context(handle), buffer, static_cast<int>(count));
    if (n < 0)
        return statusIoError;
    written = static_cast<uint32_t>(n);
    return statusOk;
}

int SystemPontixUsb::ftdiSetTimeouts(Handle handle, uint32_t readMs, uint32_t writeMs)
{
    if (!handle)
        return statusInvalidHandle;
    // ftdiRead takes its own deadline from this same field, so the value limits the whole read and
    // not just one libftdi call.
    context(handle)->usb_read_timeout = static_cast<int>(readMs);
    context(handle)->usb_write_timeout = static_cast<int>(writeMs);
    return statusOk;
}

int SystemPontixUsb::ftdiGetStatus(Handle handle)
{
    if (!handle)
        return statusInvalidHandle;
    // The modem bits are thrown away; what counts is whether the request got through.
    unsigned short modem = 0;
    return calls_.pollModemStatus(context(handle), &modem) < 0 ? statusIoError : statusOk;
}

PontixUsb::Handle SystemPontixUsb::hidOpen(uint16_t vendorId, uint16_t productId)
{
    hid_device *device = hid_open(vendorId, productId, nullptr);
    if (!device) {
        std::string why;
        // There is no device to ask, so null requests the library's general error. The text is
        // wide, and characters outside ASCII are logged as question marks.
        if (const wchar_t *text = hid_error(nullptr)) {
            for (; *text; ++text)
                why += *text < 128 ? static_cast<char>(*text) : '?';
        }
        platform::debugOutput("Pontix: hid_open failed: " + why);
    }
    return device;
}

int SystemPontixUsb::hidWrite(Handle device, const uint8_t *data, size_t length)
{
    return hid_write(static_cast<hid_device *>(device), data, length);
}

int SystemPontixUsb::hidReadTimeout(Handle device, uint8_t *data, size_t length, int ms)
{
    return hid_read_timeout(static_cast<hid_device *>(device), data, length, ms);
}

void SystemPontixUsb::hidClose(Handle device)
{
    hid_close(static_cast<hid_device *>(device));
}

void SystemPontixUsb::hidExit()
{
    hid_exit();
}
