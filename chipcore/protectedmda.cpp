/*
 * Guards passcode change and clearing with one equality test against the stored value. Both
 * methods return on a mismatch before they touch anything, so a refused call leaves fields and
 * passcode as they were.
 */
#include "chipcore/protectedmda.h"

#include "chipcore/errorcode.h"
#include "chipcore/librarysettings.h"

ProtectedMDA::ProtectedMDA()
    : mdaPasscode_(LibrarySettings::clearedPasscode())
{
}

ProtectedMDA::~ProtectedMDA() = default;

int16_t ProtectedMDA::setMdaPasscode(int32_t current, int32_t replacement)
{
    if (current != mdaPasscode_)
        return vxWrongPasscode;
    mdaPasscode_ = replacement;
    return vxOK;
}

int16_t ProtectedMDA::clearPasscodeAndMda(int32_t current)
{
    if (current != mdaPasscode_)
        return vxWrongPasscode;
    clearProtectedMemory();
    mdaPasscode_ = LibrarySettings::clearedPasscode();
    return vxOK;
}
