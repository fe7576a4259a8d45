/*
 * Scans a bus of USB converters through SystemPontixUsb and checks both the device list and the
 * bookkeeping behind it. The first test hands the layer a fake of libftdi and libusb which answers
 * from a fixed table and counts contexts, lists and device references. The helper scan drives the
 * layer as a client does, first creating the list and then asking for each index, and the counters
 * are read after each scan and again after the layer is destroyed. The second test runs the same
 * layer on the real libraries and compares two scans with each other.
 */
#include "interfaces/pontix/systempontixusb.h"

#include "interfaces/pontix/libftdicalls.h"

#include <gtest/gtest.h>

#include <ftdi.h>
#include <libusb.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Converters on the bus as libftdi and libusb show them: a device is one byte
// of devices, its references counted; a list holds one reference of each of
// its devices until it is freed.
class FakeFtdiCalls : public FtdiCalls
{
public:
    struct Device {
        int vendor;
        int product;
        std::string description;
        std::string serial;
    };

    // The size is read from the member bus_, not from the parameter, which is already moved from.
    // This works because bus_ is declared before handles_, and members are initialised in the
    // order of declaration.
    explicit FakeFtdiCalls(std::vector<Device> bus)
        : bus_(std::move(bus))
        , handles_(bus_.size())
    {
    }

    // The references this process holds on device k, lists and layer together.
    int references(size_t k) const
    {
        // find is used because operator[] would insert an entry and could not be called in a const
        // method. A device that was never referenced has no entry and counts as 0.
        const auto found = references_.find(handle(k));
        return found == references_.end() ? 0 : found->second;
    }
    int contexts() const { return contexts_; }
    int lists() const { return lists_; }
    // Counts the unreference calls made on a device whose count was already 0; a correct run keeps
    // it at 0.
    int unreferencesOfUnheldDevices() const { return unheld_; }

    ftdi_context *newContext() override
    {
        ++contexts_;
        return new ftdi_context {};
    }
    void freeContext(ftdi_context *context) override
    {
        --contexts_;
        delete context;
    }
    const char *errorText(ftdi_context *) override { return "refused"; }

    int findAll(ftdi_context *, ftdi_device_list **list, int vendor, int product) override
    {
        *list = nullptr;
        // tail points at the link to fill next, first the caller's head pointer and then the next
        // field of the newest entry. Entries so keep bus order without a special case for the
        // first: a bus with matches at 1 and 3 gives the list 1, 3.
        ftdi_device_list **tail = list;
        int found = 0;
        for (size_t k = 0; k < bus_.size(); ++k) {
            if (bus_[k].vendor != vendor || bus_[k].product != product)
                continue;
            *tail = new ftdi_device_list { nullptr, referenceDevice(handle(k)) };
            tail = &(*tail)->next;
            ++found;
        }
        // A search without a match counts as a list too, so the caller must pass even an empty
        // list to freeList to bring lists() back to 0.
        ++lists_;
        return found;
    }
    void freeList(ftdi_device_list **list) override
    {
        // Each entry gives back the reference findAll took for it. The link is moved on before the
        // entry is deleted, and the caller's pointer ends as null.
        while (ftdi_device_list *entry = *list) {
            unreferenceDevice(entry->dev);
            *list = entry->next;
            delete entry;
        }
        --lists_;
    }
    libusb_device *referenceDevice(libusb_device *device) override
    {
        ++references_[device];
        return device;
    }
    void unreferenceDevice(libusb_device *device) override
    {
        // An unreference too many is counted apart instead of taking the count to -1, where a
        // later reference would cancel it and hide the mistake.
        if (references_[device] == 0)
            ++unheld_;
        else
            --references_[device];
    }
    int deviceDescriptor(libusb_device *device, libusb_device_descriptor *descriptor) override
    {
        // Only the two ids are filled in; the other descriptor fields keep whatever the caller had
        // there.
        const Device &d = bus_[index(device)];
        descriptor->idVendor = static_cast<uint16_t>(d.vendor);
        descriptor->idProduct = static_cast<uint16_t>(d.product);
        return 0;
    }
    int deviceStrings(ftdi_context *, libusb_device *device, char *, int, char *product,
        int productSize, char *serial, int serialSize) override
    {
        const Device &d = bus_[index(device)];
        // std::string::copy writes no terminating NUL. The last byte of the buffer is left alone,
        // so the text is terminated only if the caller zeroed the buffer beforehand. The
        // manufacturer buffer is not written at all.
        d.description.copy(product, static_cast<size_t>(productSize - 1));
        d.serial.copy(serial, static_cast<size_t>(serialSize - 1));
        return 0;
    }

    int open(ftdi_context *, libusb_device *) override { return 0; }
    int close(ftdi_context *) override { return 0; }
    int read(ftdi_context *, uint8_t *, int) override { return 0; }
    int write(ftdi_context *, const uint8_t *, int size) override { return size; }
    int pollModemStatus(ftdi_context *, unsigned short *) override { return 0; }

private:
    libusb_device *handle(size_t k) const
    {
        // The address of byte k serves as an opaque handle and is never dereferenced as a
        // libusb_device. handles_ must therefore not be resized after construction, or handles
        // already given out would no longer map to their devices.
        return reinterpret_cast<libusb_device *>(const_cast<char *>(&handles_[k]));
    }
    size_t index(libusb_device *device) const
    {
        // Reverses handle(): the distance from the first byte is the position on the bus, so the
        // pointer must be one that handle() made.
        return static_cast<size_t>(reinterpret_cast<const char *>(device) - handles_.data());
    }

    std::vector<Device> bus_;
    std::vector<char> handles_;
    std::map<libusb_device *, int> references_;
    int contexts_ = 0;
    int lists_ = 0;
    int unheld_ = 0;
};

struct Listed {
    uint32_t id;
    std::string serial;
    std::string description;

    bool operator==(const Listed &other) const
    {
        return id == other.id && serial == other.serial && description == other.description;
    }
};

// GoogleTest prints a Listed through this operator when a comparison fails. The id appears in
// hexadecimal, for instance 4036001 for 0x04036001, and the stream is set back to decimal
// afterwards.
std::ostream &operator<<(std::ostream &out, const Listed &listed)
{
    return out << std::hex << listed.id << std::dec << " " << listed.serial << " "
               << listed.description;
}

std::vector<Listed> scan(SystemPontixUsb &usb)
{
    // The start values 99 and, below, flags 7 differ from the expected results, so a call that
    // returns 0 without writing its outputs is noticed.
    uint32_t count = 99;
    EXPECT_EQ(usb.ftdiCreateDeviceList(count), 0);
    std::vector<Listed> listed;
    for (uint32_t k = 0; k < count; ++k) {
        uint32_t flags = 7;
        uint32_t id = 0;
        char serial[PontixUsb::serialSize] = {};
        char description[PontixUsb::descriptionSize] = {};
        EXPECT_EQ(usb.ftdiDeviceInfo(k, flags, id, serial, description), 0) << k;
        EXPECT_EQ(flags, 0u) << k;
        listed.push_back({ id, serial, description });
    }
    return listed;
}

// Each scan lists the converters of both ids once, in the order of the ids;
// the devices of the scan before are let go, each once, and the layer holds
// one reference of each device it lists, none of a device it lost, and none
// at all once it is gone.
TEST(SystemPontixUsb, EachScanListsTheConvertersOnceAndLetsTheLastGo)
{
    // The FD59 device comes first on the bus but last in the expected list, which shows that the
    // order follows the ids searched and not the bus. Device 2 matches neither id. The expected id
    // has the vendor in the upper 16 bits and the product in the lower: 0x0403 and 0x6001 give
    // 0x04036001.
    FakeFtdiCalls calls(
        { { 0xFD59, 0x0001, "Pontix USB", "PX100" }, { 0x0403, 0x6001, "FT232R USB UART", "A1" },
            { 0x1234, 0x5678, "Mouse", "M" }, { 0x0403, 0x6001, "FT232R USB UART", "A2" } });
    const std::vector<Listed> expected = { { 0x04036001, "A1", "FT232R USB UART" },
        { 0x04036001, "A2", "FT232R USB UART" }, { 0xFD590001, "PX100", "Pontix USB" } };
    {
        // The inner block ends the layer's life before the final counts are read. The fake is
        // declared outside it because the layer uses it until its destructor is done.
        SystemPontixUsb usb(calls);
        for (int round = 1; round <= 2; ++round) {
            EXPECT_EQ(scan(usb), expected) << "scan " << round;
            // The second round is the telling one: if the references of the first scan were kept,
            // this count would be 2.
            EXPECT_EQ(calls.references(0), 1) << "scan " << round;
            EXPECT_EQ(calls.references(1), 1) << "scan " << round;
            EXPECT_EQ(calls.references(2), 0) << "scan " << round;
            EXPECT_EQ(calls.references(3), 1) << "scan " << round;
            EXPECT_EQ(calls.contexts(), 1) << "scan " << round << ": the list's context alone";
            EXPECT_EQ(calls.lists(), 0) << "scan " << round;
            EXPECT_EQ(calls.unreferencesOfUnheldDevices(), 0) << "scan " << round;
        }
        uint32_t flags = 0;
        uint32_t id = 0;
        char serial[PontixUsb::serialSize] = {};
        char description[PontixUsb::descriptionSize] = {};
        // Three devices have the indexes 0 to 2, so 3 is the first index past the end and must be
        // refused with 2.
        EXPECT_EQ(usb.ftdiDeviceInfo(3, flags, id, serial, description), 2) << "no fourth";
    }
    for (size_t k = 0; k < 4; ++k)
        EXPECT_EQ(calls.references(k), 0) << k;
    EXPECT_EQ(calls.contexts(), 0);
    EXPECT_EQ(calls.unreferencesOfUnheldDevices(), 0);
}

// The same through libftdi and libusb on this machine's bus, whatever it holds.
TEST(SystemPontixUsb, TheSystemLibrariesScanTwiceAlike)
{
    LibFtdiCalls calls;
    SystemPontixUsb usb(calls);
    // The two start values differ, so the last comparison fails if neither call writes its count.
    // The status is only compared between the calls, since a machine may have no usable bus.
    uint32_t first = 99;
    uint32_t second = 98;
    const int status = usb.ftdiCreateDeviceList(first);
    EXPECT_EQ(usb.ftdiCreateDeviceList(second), status);
    EXPECT_EQ(second, first);
}

} // namespace
