#include "fitting/fittingfamily.h"

#include <gtest/gtest.h>

#include "instrument/amptypecode.h"

namespace
{

// Every family code has a row of the fitting's own: a library fit, a NAL-NL2
// channel layout and an environment preset. A code that names no family fits
// with nothing and keeps the common parameter keys.
TEST(FittingFamily, EveryFamilyCodeHasAFittingRow)
{
    for (const AmpTypeCode::Code code : AmpTypeCode::familyCodes) {
        SCOPED_TRACE(int(code));
        const FittingFamily &family = fittingFamily(code);
        ASSERT_EQ(family.ampType, int(code)) << "a code without a fitting row";
        EXPECT_NE(family.fit, FitEntry::none);
        EXPECT_GT(family.nl2Layout.channels, 0);
        EXPECT_NE(family.environmentPreset, nullptr);
    }
    for (const int unknown : { int(AmpTypeCode::typeNone), 3, 25, 1002 }) {
        SCOPED_TRACE(unknown);
        const FittingFamily &family = fittingFamily(unknown);
        EXPECT_EQ(family.fit, FitEntry::none);
        EXPECT_EQ(family.nl2Layout.channels, 0);
        EXPECT_EQ(family.nl2Record, 0);
        EXPECT_EQ(family.environmentPreset, nullptr);
        EXPECT_STREQ(family.inputSelectionKey, "input_mux");
    }
}

} // namespace
