#ifndef CHIPCORE_PROTECTEDMDA_H
#define CHIPCORE_PROTECTEDMDA_H

#include "chipcore/mda.h"

// An MDA whose access is guarded by a passcode. The passcode is the
// instrument's own: the driver's MDA unpacker takes it from the MDA read, and its
// packer writes it back. It is an equality test on a 16-bit value the instrument
// stores, not a protection of the data; it is never logged.
class KRT_EXPORT ProtectedMDA : public MDA
{
public:
    ProtectedMDA();
    ProtectedMDA(const ProtectedMDA &other) = default;
    ProtectedMDA &operator=(const ProtectedMDA &other) = default;

    // 49 and nothing changed when current is not the stored passcode; else the
    // new passcode is stored and the result is 0.
    int16_t setMdaPasscode(int32_t current, int32_t replacement);
    // Clears the protected MDA fields and puts the passcode back to its cleared
    // value; refused with 49, changing nothing, unless the current passcode is
    // presented: without that test any caller could wipe the guarded fields and
    // reset the passcode the instrument keeps.
    int16_t clearPasscodeAndMda(int32_t current);

    // Clears the MDA fields that the passcode protects in the stored MDA map.
    virtual void clearProtectedMemory() = 0;

protected:
    ~ProtectedMDA();

    int32_t mdaPasscode_;
};

#endif
