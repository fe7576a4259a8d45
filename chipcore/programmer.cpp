/*
 * Keeps the side and last raw status of a transport, with overridable default answers.
 */
#include "chipcore/programmer.h"

Programmer::Programmer(int16_t side)
    : side_(side)
{
}

Programmer::~Programmer() = default;

int16_t Programmer::getLastError()
{
    return lastError_;
}

StringPairMap Programmer::getVersionInformation()
{
    return StringPairMap();
}
