#ifndef CHIPCORE_NOAHLINKPROGRAMMER_H
#define CHIPCORE_NOAHLINKPROGRAMMER_H

#include "chipcore/programmer.h"

// NOAHlink through kelpie. The link is one per process: closing either ear's
// programmer closes it for both.
class KRT_EXPORT NoahLinkProgrammer : public Programmer
{
public:
    using Programmer::Programmer;
    ~NoahLinkProgrammer() override;
    int16_t open() override;
    int16_t close() override;
    int16_t readWrite(uint16_t bitCount, const uint8_t *send, uint8_t *receive) override;

    // The longest transfer whose answer is turned around.
    static constexpr uint16_t maxBits = 2500;
};

#endif
