/*
 * Tests the validators that pull a value into its allowed range and report each correction. One
 * takes both bounds from the catalogue, one takes the upper bound from the model's ceiling array,
 * and one uses the model's matrix gain ceiling as the lower bound for one instrument. A correction
 * shows in three places: the returned value, a record in a log file and a status text on the
 * screens object. The tests check these together, because a value inside its range must leave no
 * trace in the last two.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "app/log.h"
#include "app/quilldata.h"
#include "catalogue/ampparamvalidate.h"
#include "families.h"
#include "tests/support/caseworkfolder.h"
#include "tests/support/qttestsupport.h"
#include "tests/support/recordingscreens.h"

namespace
{

// The names are relative to the current folder. The side validator writes to the prefixed files
// for instruments 0 and 1; the other two validators use the file without a prefix.
const char *const logFiles[] = { "errors.log", "leftUi--errors.log", "rightUi--errors.log" };
const QString atMaximum = "The value you are trying to change is already at maximum: ";
const QString atMinimum = "The value you are trying to change is already at minumum: ";
// Stands for "no status text was set", which an empty text could not be told apart from.
const char *const untouched = "untouched";

// The records of a log file without their time stamps.
QStringList records(const QString &fileName)
{
    // A missing file gives an empty list, just as an empty file would, so tests that need a log to
    // be absent ask QFile::exists instead.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList result;
    // section() from field 1 keeps everything after the first "] ", including later brackets, so a
    // key such as BEQ_gain[2] survives intact.
    for (const QString &line : QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts))
        result.append(line.section("] ", 1));
    return result;
}

// Each test in a work folder of its own with logging on ("qqq" in it), so it
// starts with no log files and meets no other case's; no status text and no
// ceilings.
class Validation : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ensureApplication(); }

    void SetUp() override
    {
        // An empty file is enough. It is created before the switch is reset, so that a decision
        // made afterwards finds it.
        QFile qqq("qqq");
        qqq.open(QIODevice::WriteOnly);
        Log::resetSwitchForTest();
        glb_data.matrixGainCeilings.clear();
        glb_data.telecoilMatrixGainCeilings.clear();
    }

    QString statusText() const
    {
        // Looks at the newest text alone, so a test with several clamps has to check after each
        // one.
        return screens.statusTexts.isEmpty() ? untouched : screens.statusTexts.last();
    }

    void TearDown() override { Log::resetSwitchForTest(); }

    // Fixture members are constructed anew for every test before SetUp runs, so the "qqq" file is
    // created with the work folder already in place.
    CaseWorkFolder work;
    RecordingScreens screens;
};

TEST_F(Validation, ValuesInsideTheRangePassSilently)
{
    struct Case {
        int type;
        const char *key;
        int value;
    };
    const Case cases[] = {
        { brisko, "matrix_gain", 0 }, { brisko, "matrix_gain", 47 }, { halcyra, "MPO Level", -24 },
        { halcyra, "MPO Level", 0 }, { halcyra, "MPO Level", -10 }, // no snapping to the step
        { brisko, "no_such_key", -5 }, { calder, "matrix_gain", 500 },
        { brisko, "no_such_key", 70000 }, // wider than 16 bits: still unchanged
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        EXPECT_EQ(ampParamValidate(c.type, c.key, c.value), c.value);
        // None of these keys carries an index, so the array validator has no ceiling for them and
        // must pass the same values.
        EXPECT_EQ(ampParamValidateArray(c.type, c.key, c.value, "Brisko -> B312"), c.value);
    }
    for (const char *name : logFiles)
        EXPECT_FALSE(QFile::exists(name)) << name;
    EXPECT_EQ(statusText(), untouched);
}

TEST_F(Validation, ClampsToTheCatalogueRangeWithLogAndStatusText)
{
    struct Case {
        int type;
        const char *key;
        int value;
        int result;
        const char *record;
        QString status;
    };
    const Case cases[] = {
        { brisko, "matrix_gain", 48, 47, "ampParamValidate(matrix_gain) value = 48; range 0 to 47",
            atMaximum + "Matrix Gain" },
        { brisko, "matrix_gain", -1, 0, "ampParamValidate(matrix_gain) value = -1; range 0 to 47",
            atMinimum + "Matrix Gain" },
        { halcyra, "MPO Level", -30, -24, "ampParamValidate(MPO Level) value = -30; range -24 to 0",
            atMinimum + "MPO Level" },
        { halcyra, "MPO Level", 3, 0, "ampParamValidate(MPO Level) value = 3; range -24 to 0",
            atMaximum + "MPO Level" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.record);
        // Starts each case without a log, so the comparison below proves that one clamp writes
        // exactly one record.
        QFile::remove("errors.log");
        EXPECT_EQ(ampParamValidate(c.type, c.key, c.value), c.result);
        // The record names the parameter by its key, while the status text uses the display name:
        // matrix_gain against "Matrix Gain".
        EXPECT_EQ(records("errors.log"), QStringList { c.record });
        EXPECT_EQ(statusText(), c.status);
    }
    EXPECT_FALSE(QFile::exists("leftUi--errors.log"));
}

TEST_F(Validation, ArrayValidatorTakesItsUpperBoundFromTheModel)
{
    const QString model = "Brisko -> B312";
    glb_data.gainCeilingArrays[model] = QStringList { "10", "12", "14" };
    // A key without an index has no upper bound of its own: the value is its bound.
    EXPECT_EQ(ampParamValidateArray(brisko, "matrix_gain", -3, model), 0);
    // The range reads "0 to -3" because the upper bound is the value itself. The catalogue's
    // minimum is applied as well, and so the result is 0.
    EXPECT_EQ(records("errors.log"),
        QStringList { "ampParamValidate(matrix_gain) value = -3; range 0 to -3" });
    EXPECT_EQ(statusText(), atMinimum + "Matrix Gain");
    // 60 passes although the catalogue's maximum is 47: this validator does not consult that
    // maximum.
    EXPECT_EQ(ampParamValidateArray(brisko, "matrix_gain", 60, model), 60);
    EXPECT_EQ(ampParamValidateArray(brisko, "BEQ_gain[2]", 14, model), 14);
    EXPECT_EQ(ampParamValidateArray(brisko, "BEQ_gain[2]", -9, model), -9);
    // Still the single record from the first call, so the three calls since then were silent.
    EXPECT_EQ(records("errors.log").size(), 1);

    // Above the model's ceiling the value is clamped once and stays clamped.
    QFile::remove("errors.log");
    EXPECT_EQ(ampParamValidateArray(brisko, "BEQ_gain[2]", 15, model), 14);
    // The range reads 14 to 14 because, for this key, the lower bound is the value after it was
    // lowered. Were it the original 15, the second check would raise the result again.
    EXPECT_EQ(records("errors.log"),
        QStringList { "ampParamValidate(BEQ_gain[2]) value = 15; range 14 to 14" });
    // No display name follows, since none is found for the indexed key.
    EXPECT_EQ(statusText(), atMaximum);
}

TEST_F(Validation, MatrixGainCeilingOfTheModelIsTheLowerBound)
{
    // The first slot holds no instrument: its model key is empty.
    glb_data.matrixGainCeilings[""] = "6";
    // The telecoil ceiling is set to 20 to show that it plays no part in these calls: 6 passes and
    // 5 is raised to 6, not to 20.
    glb_data.telecoilMatrixGainCeilings[""] = "20";
    for (int value : { 6, 20, 47 })
        EXPECT_EQ(ampParamValidateForSide(brisko, "matrix_gain", value, 0, 1), value);
    EXPECT_FALSE(QFile::exists("leftUi--errors.log"));
    EXPECT_EQ(statusText(), untouched);

    EXPECT_EQ(ampParamValidateForSide(brisko, "matrix_gain", 5, 0, 1), 6);
    EXPECT_EQ(statusText(), atMinimum + "Matrix Gain");
    EXPECT_EQ(ampParamValidateForSide(brisko, "matrix_gain", 50, 0, 1), 47);
    EXPECT_EQ(statusText(), atMaximum + "Matrix Gain");
    // Records are compared letter by letter. In the side validator the one for the upper bound has
    // a colon after the key and the one for the lower bound has none.
    EXPECT_EQ(records("leftUi--errors.log"),
        (QStringList { "ampParamValidate(matrix_gain) value = 5; range 6 to 47",
            "ampParamValidate(matrix_gain): value = 50; range 6 to 47" }));
    EXPECT_FALSE(QFile::exists("errors.log"));
}

TEST_F(Validation, SideValidatorLogsUnderTheInstrumentsPrefix)
{
    glb_data.matrixGainCeilings[""] = "6";
    EXPECT_EQ(ampParamValidateForSide(brisko, "matrix_gain", 2, 1, 0), 6);
    EXPECT_EQ(records("rightUi--errors.log"),
        QStringList { "ampParamValidate(matrix_gain) value = 2; range 6 to 47" });
    // Any other index is the second instrument, and the logger adds no prefix.
    EXPECT_EQ(ampParamValidateForSide(brisko, "matrix_gain", 2, 7, 0), 6);
    // The count stays at 1, so the call with index 7 did not write to the second instrument's
    // file, although it used that instrument's ceiling.
    EXPECT_EQ(records("rightUi--errors.log").size(), 1);
    EXPECT_EQ(records("errors.log"),
        QStringList { "ampParamValidate(matrix_gain) value = 2; range 6 to 47" });
    EXPECT_FALSE(QFile::exists("leftUi--errors.log"));
}

TEST_F(Validation, ModelWithoutCeilingGetsLowerBoundZero)
{
    EXPECT_EQ(ampParamValidateForSide(brisko, "matrix_gain", 0, 0, 0), 0);
    EXPECT_EQ(ampParamValidateForSide(brisko, "matrix_gain", -4, 0, 0), 0);
    // SetUp emptied the map, so this entry was created by the calls above. It is asserted before
    // the next line, whose operator[] would insert it anyway.
    ASSERT_TRUE(glb_data.matrixGainCeilings.contains(""));
    EXPECT_TRUE(glb_data.matrixGainCeilings[""].isEmpty());
    // A ceiling that is not a number counts as 0, so the value 0 still passes.
    glb_data.matrixGainCeilings[""] = "six";
    EXPECT_EQ(ampParamValidateForSide(brisko, "matrix_gain", 0, 0, 0), 0);
}

TEST_F(Validation, CeilingAboveTheMaximumNeverRaisesAValueOutOfRange)
{
    glb_data.matrixGainCeilings[""] = "50";
    EXPECT_EQ(ampParamValidateForSide(brisko, "matrix_gain", 47, 0, 0), 47);
    // The ceiling of 50 is cut to the maximum of 47, which leaves 47 as the one permitted value,
    // so 30 is raised to it.
    EXPECT_EQ(ampParamValidateForSide(brisko, "matrix_gain", 30, 0, 0), 47);
    // The ceiling is reported on each call, even when the value passes. The first call leaves one
    // record and the second leaves two, one for the ceiling and one for the clamp.
    EXPECT_EQ(records("leftUi--errors.log"),
        (QStringList { "ampParamValidate(matrix_gain): ceiling 50 above maximum 47 for model ''",
            "ampParamValidate(matrix_gain): ceiling 50 above maximum 47 for model ''",
            "ampParamValidate(matrix_gain) value = 30; range 47 to 47" }));
}

// Calder has no catalogue rows, so no maximum: its value is its own upper bound
// and the model's ceiling still raises it.
TEST_F(Validation, TheCeilingHoldsForAKeyTheCatalogueLacks)
{
    glb_data.matrixGainCeilings[""] = "6";
    EXPECT_EQ(ampParamValidateForSide(calder, "matrix_gain", 2, 0, 0), 6);
    EXPECT_EQ(statusText(), atMinimum);
    EXPECT_EQ(ampParamValidateForSide(calder, "matrix_gain", 9, 0, 0), 9);
    // For 2 the range reads "6 to 2": the upper bound is the value and the lower one is the
    // ceiling, which wins. The value 9 lies above 6 and leaves no record.
    EXPECT_EQ(records("leftUi--errors.log"),
        QStringList { "ampParamValidate(matrix_gain) value = 2; range 6 to 2" });
}

TEST_F(Validation, WithoutMainWindowAClampIsOnlyLogged)
{
    // With no screens set, the clamp must still return 47 and write its record, and just leave out
    // the status text.
    glb_data.setScreens(nullptr);
    EXPECT_EQ(ampParamValidate(brisko, "matrix_gain", 99), 47);
    glb_data.setScreens(&screens);
    EXPECT_EQ(records("errors.log").size(), 1);
    EXPECT_EQ(statusText(), untouched);
}

} // namespace
