/*
 * Forwards each call of the interface straight to one libftdi or libusb function, passing
 * arguments and result through unchanged. The object holds no state: contexts, device lists and
 * device references belong to the caller, who must pair each with its release. Errors come back as
 * the libraries' own negative codes.
 */
#include "interfaces/pontix/libftdicalls.h"

#include <ftdi.h>
#include <libusb.h>

ftdi_context *LibFtdiCalls::newContext()
{
    return ftdi_new();
}

void LibFtdiCalls::freeContext(ftdi_context *context)
{
    ftdi_free(context);
}

const char *LibFtdiCalls::errorText(ftdi_context *context)
{
    return ftdi_get_error_string(context);
}

int LibFtdiCalls::findAll(ftdi_context *context, ftdi_device_list **list, int vendor, int product)
{
    return ftdi_usb_find_all(context, list, vendor, product);
}

void LibFtdiCalls::freeList(ftdi_device_list **list)
{
    ftdi_list_free(list);
}

// Freeing the list drops the list's references, so a device kept beyond freeList needs one taken
// here first, and later one call of unreferenceDevice.
libusb_device *LibFtdiCalls::referenceDevice(libusb_device *device)
{
    return libusb_ref_device(device);
}

void LibFtdiCalls::unreferenceDevice(libusb_device *device)
{
    libusb_unref_device(device);
}

int LibFtdiCalls::deviceDescriptor(libusb_device *device, libusb_device_descriptor *descriptor)
{
    return libusb_get_device_descriptor(device, descriptor);
}

int LibFtdiCalls::deviceStrings(ftdi_context *context, libusb_device *device, char *manufacturer,
    int manufacturerSize, char *product, int productSize, char *serial, int serialSize)
{
    return ftdi_usb_get_strings(
        context, device, manufacturer, manufacturerSize, product, productSize, serial, serialSize);
}

int LibFtdiCalls::open(ftdi_context *context, libusb_device *device)
{
    return ftdi_usb_open_dev(context, device);
}

int LibFtdiCalls::close(ftdi_context *context)
{
    return ftdi_usb_close(context);
}

// May return fewer bytes than size, or 0 when nothing has arrived; only a negative value is an
// error.
int LibFtdiCalls::read(ftdi_context *context, uint8_t *buffer, int size)
{
    return ftdi_read_data(context, buffer, size);
}

int LibFtdiCalls::write(ftdi_context *context, const uint8_t *buffer, int size)
{
    return ftdi_write_data(context, buffer, size);
}

int LibFtdiCalls::pollModemStatus(ftdi_context *context, unsigned short *status)
{
    return ftdi_poll_modem_status(context, status);
}
