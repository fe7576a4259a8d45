#ifndef CHIPCORE_PROGRAMMER_H
#define CHIPCORE_PROGRAMMER_H

#include <cstdint>

#include "chipcore/chipcoretypes.h"
#include "platform/export.h"

// One programming interface as a chip driver uses it: open it, exchange frames
// with the instrument on this side (0 left, 1 right), close it. readWrite sends
// the (n + 7) / 8 bytes of an n-bit frame and fills as many bytes of the receive
// buffer with the answer. The last error is the raw status of the last library
// call, as each transport records it.
class KRT_EXPORT Programmer
{
public:
    explicit Programmer(int16_t side);
    virtual ~Programmer();
    Programmer(const Programmer &) = delete;
    Programmer &operator=(const Programmer &) = delete;

    virtual int16_t open() = 0;
    virtual int16_t close() = 0;
    virtual int16_t readWrite(uint16_t bitCount, const uint8_t *send, uint8_t *receive) = 0;
    virtual int16_t getLastError();
    // Empty unless the transport has versions to tell.
    virtual StringPairMap getVersionInformation();

    int16_t side() const { return side_; }

protected:
    int16_t lastError_ = 0;

private:
    int16_t side_;
};

#endif
