/*
 * Declares the implementation that binds the abstract calls to the real libraries, so that code
 * holding an FtdiCalls reaches the hardware through it. The library types are only
 * forward-declared, which keeps the libftdi and libusb headers out of the files that include this
 * one.
 */
#ifndef INTERFACES_PONTIX_LIBFTDICALLS_H
#define INTERFACES_PONTIX_LIBFTDICALLS_H

#include "interfaces/pontix/ftdicalls.h"

// The calls as libftdi and libusb make them.
class LibFtdiCalls : public FtdiCalls
{
public:
    ftdi_context *newContext() override;
    void freeContext(ftdi_context *context) override;
    // The text belongs to the context, so it has to be used before freeContext.
    const char *errorText(ftdi_context *context) override;

    int findAll(ftdi_context *context, ftdi_device_list **list, int vendor, int product) override;
    void freeList(ftdi_device_list **list) override;
    libusb_device *referenceDevice(libusb_device *device) override;
    void unreferenceDevice(libusb_device *device) override;
    int deviceDescriptor(libusb_device *device, libusb_device_descriptor *descriptor) override;
    int deviceStrings(ftdi_context *context, libusb_device *device, char *manufacturer,
        int manufacturerSize, char *product, int productSize, char *serial,
        int serialSize) override;

    int open(ftdi_context *context, libusb_device *device) override;
    int close(ftdi_context *context) override;
    int read(ftdi_context *context, uint8_t *buffer, int size) override;
    int write(ftdi_context *context, const uint8_t *buffer, int size) override;
    int pollModemStatus(ftdi_context *context, unsigned short *status) override;
};

#endif
