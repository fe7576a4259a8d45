#ifndef TESTS_SUPPORT_RANGEENDS_H
#define TESTS_SUPPORT_RANGEENDS_H

#include <algorithm>

// The minimum, the maximum and one step inside each of a range, taken in turn:
// the values a round trip gives each key.
inline int rangeEnd(int minimum, int maximum, int step, int turn)
{
    step = std::max(step, 1);
    switch (((turn % 4) + 4) % 4) {
    case 0:
        return minimum;
    case 1:
        return maximum;
    case 2:
        return std::min(minimum + step, maximum);
    default:
        return std::max(maximum - step, minimum);
    }
}

#endif
