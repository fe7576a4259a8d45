#ifndef CHIPCORE_LIBRARYSETTINGS_H
#define CHIPCORE_LIBRARYSETTINGS_H

#include <cstdint>

#include "chipcore/drivertypes.h"
#include "platform/export.h"

// Values the whole library shares. Neither value is ever written to a log or a
// queue.
//
// The write guard is a safety interlock against changing calibration fields by
// accident, not access control: a configuration or MDA map changes protected
// fields only when its "test" entry carries this value. It is not zero, because a
// map without a "test" entry reads 0 there.
//
// The cleared passcode is what an MDA passcode holds at construction and after
// it is cleared; every cleared instrument carries it.
class KRT_EXPORT LibrarySettings
{
public:
    static uint16_t writeGuard();
    static int32_t clearedPasscode();
    // True when the map's "test" entry holds the write guard.
    static bool carriesWriteGuard(const ParamsMap &map);
};

#endif
