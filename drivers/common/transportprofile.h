#ifndef DRIVERS_COMMON_TRANSPORTPROFILE_H
#define DRIVERS_COMMON_TRANSPORTPROFILE_H

#include <cstdint>

#include "chipcore/shared/hiprosetup.h"
#include "drivers/common/driverresults.h"

namespace drivercommon
{

constexpr uint32_t commandBit(int command)
{
    return 1u << command;
}

// How a family's library drives the programming interfaces where the families
// differ: the user identifier it tags a set-up HI-PRO box with, whether the card
// selects the side again before every frame and the bit rate it runs at, and the
// commands whose QR2 replies carry the instrument's data (the others come back
// empty).
struct TransportProfile {
    const char *hiproUserTag = hiprosetup::userIdTag;
    // Whether a command sequence the HI-PRO box failed to run counts as no reply
    // (2) rather than as the box's own status.
    bool hiproNoReplyOnFailedSequence = false;
    bool microcardSideEveryFrame = true;
    uint16_t microcardBitRate = 0; // 0 keeps the card's own
    // Without the settings file the card is used only when it is listed among the
    // present devices, and every failure of its opening is a programmer error.
    bool microcardSettingsFile = true;
    bool servesQr2 = true;
    uint32_t qr2DataCommands = commandBit(cmdConnected) | commandBit(cmdMute) | commandBit(cmdREAD)
        | commandBit(cmdDETECT) | commandBit(cmdGetStatus);
};

// The user identifier with which the Halcyra450, Velion8, Brisko, VarnellEG and
// Halcyra libraries tag a HI-PRO box they have set up.
constexpr char productDriverHiproTag[] = "RDH M9";

// The profile of the libraries that tag a set-up HI-PRO box with the product
// drivers' user identifier.
inline TransportProfile productDriverProfile()
{
    TransportProfile profile;
    profile.hiproUserTag = productDriverHiproTag;
    return profile;
}

// The profile of the libraries that report a command sequence the HI-PRO box
// failed to run as no reply from the instrument.
inline TransportProfile noReplyOnFailedSequenceProfile()
{
    TransportProfile profile;
    profile.hiproNoReplyOnFailedSequence = true;
    return profile;
}

} // namespace drivercommon

#endif
