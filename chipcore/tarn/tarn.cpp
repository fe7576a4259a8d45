/*
 * Refuses detection with vxswIncompleteMethod and reports itself unfinished through isIncomplete.
 */
#include "chipcore/tarn/tarn.h"

#include "chipcore/errorcode.h"

Tarn::~Tarn() = default;

int16_t Tarn::detect()
{
    return vxswIncompleteMethod;
}

bool Tarn::isIncomplete()
{
    return true;
}
