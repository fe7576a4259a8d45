#ifndef INTERFACES_PONTIX_FTDICALLS_H
#define INTERFACES_PONTIX_FTDICALLS_H

#include <cstdint>

struct ftdi_context;
struct ftdi_device_list;
struct libusb_device;
struct libusb_device_descriptor;

// The libftdi and libusb calls of the system USB layer, one for one, so that
// tests can put a fake in their place.
class FtdiCalls
{
public:
    virtual ~FtdiCalls() = default;

    virtual ftdi_context *newContext() = 0;
    virtual void freeContext(ftdi_context *context) = 0;
    virtual const char *errorText(ftdi_context *context) = 0;

    // The devices of the ids, each referenced by the list; negative on failure.
    virtual int findAll(ftdi_context *context, ftdi_device_list **list, int vendor, int product)
        = 0;
    virtual void freeList(ftdi_device_list **list) = 0;
    virtual libusb_device *referenceDevice(libusb_device *device) = 0;
    virtual void unreferenceDevice(libusb_device *device) = 0;
    virtual int deviceDescriptor(libusb_device *device, libusb_device_descriptor *descriptor) = 0;
    virtual int deviceStrings(ftdi_context *context, libusb_device *device, char *manufacturer,
        int manufacturerSize, char *product, int productSize, char *serial, int serialSize)
        = 0;

    virtual int open(ftdi_context *context, libusb_device *device) = 0;
    virtual int close(ftdi_context *context) = 0;
    virtual int read(ftdi_context *context, uint8_t *buffer, int size) = 0;
    virtual int write(ftdi_context *context, const uint8_t *buffer, int size) = 0;
    virtual int pollModemStatus(ftdi_context *context, unsigned short *status) = 0;
};

#endif
