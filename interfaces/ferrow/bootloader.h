#ifndef INTERFACES_FERROW_BOOTLOADER_H
#define INTERFACES_FERROW_BOOTLOADER_H

#include <cstdint>

namespace ferrow
{

class KvLink;

// The box's boot loader. bootUpdateAppFlash writes the library's application
// into the flash when the box's EEPROM header says that its own is missing,
// unmarked or older; bootRunApp starts the application when the header marks it
// valid. The valid mark is cleared while the flash is rewritten, so an update
// that breaks off leaves the box in its boot loader to be updated again.
int32_t bootUpdateAppFlash(KvLink &link);
int32_t bootRunApp(KvLink &link);

} // namespace ferrow

#endif
