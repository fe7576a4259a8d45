#ifndef INTERFACES_PONTIX_PONTIXLIBRARY_H
#define INTERFACES_PONTIX_PONTIXLIBRARY_H

#include <cstdint>

#include "interfaces/pontix/pontixlock.h"
#include "interfaces/pontix/pontixstate.h"

// What each export of Pontix does, over the library's one state; every call that
// talks to the programmer holds the lock.
class PontixLibrary
{
public:
    int init();
    int close();
    bool isInitialized();
    int getTiming(int mode);
    int readWrite(uint16_t channel, int bitCount, const void *send, void *receive);
    int readWriteI2C(uint16_t address, int sendLength, int receiveLength, const void *send,
        void *receive, int speed, int option);
    int playTone(const uint16_t values[6]);
    int firmwareVersion() const { return state_.firmwareVersion; }

private:
    // Opens the first qualifying FTDI programmer that gives its identity answer.
    void findFtdiProgrammer();
    bool tryFtdiDevice(uint32_t index);

    PontixState state_;
    PontixLock lock_;
};

PontixLibrary &pontixLibrary();

#endif
