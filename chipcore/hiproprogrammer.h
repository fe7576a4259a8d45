#ifndef CHIPCORE_HIPROPROGRAMMER_H
#define CHIPCORE_HIPROPROGRAMMER_H

#include "chipcore/programmer.h"

// The HI-PRO box through its interface library. Both ears share the one box and
// select their side before every transfer.
class KRT_EXPORT HiproProgrammer : public Programmer
{
public:
    using Programmer::Programmer;
    int16_t open() override;
    int16_t close() override;
    int16_t readWrite(uint16_t bitCount, const uint8_t *send, uint8_t *receive) override;

private:
    // 1 when logged in and set up; 205 for firmware below 2.1; else the failing
    // call's status.
    int16_t logInAndSetUp();
    bool transfer(uint16_t bitCount, const uint8_t *send, uint8_t *receive);
    int16_t boxErrorNumber();
};

#endif
