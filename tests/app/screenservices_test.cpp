/*
 * Checks how the global data hands out the service that shows messages and progress. Without a
 * registered service a headless one answers with neutral values; a recording one takes over for as
 * long as it lives, and afterwards the headless one is back.
 */
#include "app/screenservices.h"

#include <gtest/gtest.h>

#include "app/quilldata.h"
#include "tests/support/recordingscreens.h"

namespace
{

TEST(ScreenServices, WithoutAWindowNothingIsShownAndNothingIsFound)
{
    ScreenServices &screens = glb_data.screens();
    EXPECT_NE(dynamic_cast<HeadlessScreens *>(&screens), nullptr);
    EXPECT_FALSE(screens.information("Key", "Title", "text", true));
    EXPECT_FALSE(screens.warning(
        "Key", "Title", "text", false, ScreenServices::Over::ConfigEditorOnTuningPage));
    EXPECT_FALSE(screens.critical("Key", "Title", "text", false));
    EXPECT_EQ(screens.question("Key", "Title", "text", false, true, "Yes", "No", "Cancel"),
        ScreenServices::NotShown);
    std::unique_ptr<ProgressSink> sink = screens.progress("Working...", 0, 5);
    // Even without a window there is a sink, so code that reports progress can call next() without
    // a check.
    ASSERT_NE(sink, nullptr);
    sink->next(7);
    EXPECT_EQ(screens.currentPage(), PageBlank);
    EXPECT_EQ(screens.clientGender(), 0);
    EXPECT_EQ(screens.clientBirthDay(), QString());
    EXPECT_FALSE(screens.anyModelSelected());
    EXPECT_EQ(screens.familyModelText(0), QString());
}

TEST(ScreenServices, ARegisteredServiceAnswersUntilItGoes)
{
    {
        RecordingScreens recording;
        recording.modelSelected = true;
        EXPECT_EQ(&glb_data.screens(), &recording);
        // A model chosen on the instrument screen counts as a selection.
        EXPECT_EQ(glb_data.binauralSelectionState(), 0);
        {
            auto sink = glb_data.screens().progress("Writing to instrument...", 0, 5);
            sink->next();
            // next() counts one step and next(2) two, which makes the three recorded below. The
            // inner block destroys the sink, and that marks the run as ended.
            sink->next(2);
        }
        ASSERT_EQ(recording.progressRuns.size(), 1);
        EXPECT_EQ(recording.progressRuns[0].text, "Writing to instrument...");
        EXPECT_EQ(recording.progressRuns[0].steps, 3);
        EXPECT_TRUE(recording.progressRuns[0].ended);
    }
    EXPECT_NE(dynamic_cast<HeadlessScreens *>(&glb_data.screens()), nullptr);
    // With the recorded selection gone, the two empty slots decide again.
    EXPECT_EQ(glb_data.binauralSelectionState(), 1);
}

} // namespace
