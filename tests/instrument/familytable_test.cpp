#include "instrument/family.h"

#include <gtest/gtest.h>

#include "instrument/amptypecode.h"

namespace
{

// Every family code has a row of operations and values of its own: channels
// and program slots. A code that names no family has no row and the defaults,
// none of either.
TEST(FamilyTable, EveryFamilyCodeNamesAFamily)
{
    for (const AmpTypeCode::Code code : AmpTypeCode::familyCodes) {
        SCOPED_TRACE(int(code));
        const Family *family = familyOf(code);
        ASSERT_NE(family, nullptr) << "a code without a family";
        EXPECT_EQ(family->ampType, int(code));
        EXPECT_GT(familyValues(code).channels, 0) << "a code without values";
        EXPECT_GT(familyValues(code).programSlots, 0);
    }
    for (const int unknown : { int(AmpTypeCode::typeNone), 3, 25, 1002 }) {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(familyOf(unknown), nullptr);
        EXPECT_EQ(familyValues(unknown).channels, 0);
        EXPECT_EQ(familyValues(unknown).programSlots, 0);
    }
}

} // namespace
