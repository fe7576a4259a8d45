#ifndef DRIVERS_COMMON_MICROCARDPORT_H
#define DRIVERS_COMMON_MICROCARDPORT_H

#include <functional>
#include <optional>
#include <string>

// Where the PCMCIA programming card's serial port is found: among the present
// devices by the card's hardware identifiers, else in its settings file.
namespace drivercommon
{

// The friendly name of the first present device with this hardware identifier.
using DeviceNameLookup = std::function<std::optional<std::string>(const std::string &hardwareId)>;

// The device search in use. This machine has no device-installation database to
// ask, so the default finds no card; tests put a device list in its place. An
// empty function restores the default.
void setDeviceNameLookup(DeviceNameLookup lookup);

// The card's port: the number after "COM" in the friendly name of the first card
// found, or -1.
int pcmciaCardPresent();
// The number after "COM" in a friendly name; -1 without "COM" or for 0.
int portFromFriendlyName(const std::string &name);

// The settings file: KRT_MCARD_INI when set, else /etc/krt/MCARD.INI.
std::string microcardIniPath();
// Key "Com Port" of section "Hardware" (default "xxxx"), its first three
// characters taken as zeros: "COM3" gives 3, the default 0.
int microcardIniPort();

} // namespace drivercommon

#endif
