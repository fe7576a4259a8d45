#ifndef CHIPCORE_PROXELPROGRAMMER_H
#define CHIPCORE_PROXELPROGRAMMER_H

#include "chipcore/programmer.h"

// The Proxel USB programmer through Pontix, loaded at run time from the program
// folder. The loaded library and its entry points are shared by every
// ProxelProgrammer of the process (both ears); close keeps the library loaded.
class KRT_EXPORT ProxelProgrammer : public Programmer
{
public:
    using Programmer::Programmer;
    int16_t open() override;
    int16_t close() override;
    int16_t readWrite(uint16_t bitCount, const uint8_t *send, uint8_t *receive) override;
    StringPairMap getVersionInformation() override;
    // Asks the programmer for the bit timing of this side.
    int16_t calibrateTiming();

private:
    // 0, or 52 when the library or an entry point is missing, 1 when it finds no
    // programmer.
    static int16_t load();
    // Turns a Pontix result into a Chipcore result, after the wait every call
    // needs.
    int16_t finishCall(int result);
};

#endif
