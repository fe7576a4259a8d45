/*
 * Picks the USB calls in use: the replacement if one is set, else a single system object built on
 * first use and kept until exit.
 */
#include "interfaces/pontix/pontixusb.h"

#include <atomic>

#include "interfaces/pontix/libftdicalls.h"
#include "interfaces/pontix/systempontixusb.h"

namespace
{

SystemPontixUsb &systemUsb()
{
    static LibFtdiCalls calls;
    static SystemPontixUsb usb(calls);
    return usb;
}

std::atomic<PontixUsb *> replacement { nullptr };

} // namespace

PontixUsb &pontixUsb()
{
    PontixUsb *usb = replacement.load();
    return usb ? *usb : systemUsb();
}

void setPontixUsb(PontixUsb *usb)
{
    replacement.store(usb);
}
