/*
 * Supplies the library's two shared constants and tests a map for the write guard.
 */
#include "chipcore/librarysettings.h"

namespace
{

constexpr uint16_t writeGuardValue = 0x5A3C;
constexpr int32_t clearedPasscodeValue = 0;
constexpr char guardKey[] = "test";

static_assert(writeGuardValue != 0, "a map without a guard entry must not count as guarded");

} // namespace

uint16_t LibrarySettings::writeGuard()
{
    return writeGuardValue;
}

int32_t LibrarySettings::clearedPasscode()
{
    return clearedPasscodeValue;
}

bool LibrarySettings::carriesWriteGuard(const ParamsMap &map)
{
    const auto it = map.find(guardKey);
    // An absent entry fails here before the comparison, and find adds nothing to the map.
    return it != map.end() && it->second == writeGuardValue;
}
