#ifndef CHIPCORE_SIMULATIONPROGRAMMER_H
#define CHIPCORE_SIMULATIONPROGRAMMER_H

#include "chipcore/programmer.h"

// The interface without input or output: everything succeeds and no buffer is
// touched. The chip drivers never parse an answer under simulation.
class KRT_EXPORT SimulationProgrammer : public Programmer
{
public:
    using Programmer::Programmer;
    int16_t open() override;
    int16_t close() override;
    int16_t readWrite(uint16_t bitCount, const uint8_t *send, uint8_t *receive) override;
};

#endif
