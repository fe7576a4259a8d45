/*
 * Checks what the log writes, to which file, and when it writes at all. A Log object lives for one
 * statement, collects the values streamed into it and leaves one record. The tests replace each
 * time stamp by "|", so an expected text shows both the content and the number of records. Whether
 * anything is written depends on a file qqq in the working folder, which is looked up once and
 * remembered until the switch is reset.
 */
#include "app/log.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "apptestenvironment.h"

namespace
{

// A record is "\n[yyyy-MM-ddThh:mm:ss.zzz] " followed by the values.
QString withoutTimeStamps(QString text)
{
    static const QRegularExpression stamp(
        "\\n\\[\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] ");
    return text.replace(stamp, "|");
}

class LogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The file must exist before the first record decides the switch; the reset drops a
        // decision made by an earlier test.
        scratch.write("qqq", "");
        Log::resetSwitchForTest();
    }
    void TearDown() override { Log::resetSwitchForTest(); }
    ScratchFolder scratch;
};

TEST_F(LogTest, RecordStartsWithLineBreakAndTimeStamp)
{
    // A record without values still writes its stamp, which is why the text below starts with two
    // bars.
    Log("t.log", 4);
    Log("t.log", 4) << "a" << 1 << " b";
    const QString text = scratch.read("t.log");
    EXPECT_TRUE(
        QRegularExpression("^\\n\\[\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] \\n\\[")
            .match(text)
            .hasMatch())
        << text.toStdString();
    EXPECT_EQ(withoutTimeStamps(text), "||a1 b");
}

TEST_F(LogTest, SideChoosesThePrefixedFile)
{
    // Side 0 goes to the left file and side 1 to the right one; the other numbers used here, 4 and
    // 7, share the file without a prefix.
    Log("side.log", 0) << "left";
    Log("side.log", 1) << "right";
    Log("side.log", 4) << "none";
    Log("side.log", 7) << "other";
    EXPECT_EQ(withoutTimeStamps(scratch.read("leftUi--side.log")), "|left");
    EXPECT_EQ(withoutTimeStamps(scratch.read("rightUi--side.log")), "|right");
    EXPECT_EQ(withoutTimeStamps(scratch.read("side.log")), "|none|other");
}

TEST_F(LogTest, ValuesAreWrittenAsTheFormatsSay)
{
    // Floating-point values keep six significant digits, so 123456789.0 becomes 1.23457e+08 and
    // 1000000.0 turns to the exponent form.
    Log("v.log", 4) << true << "," << false << "," << short(-1) << "," << 0.1 << "," << 1000000.0
                    << "," << 123456789.0 << "," << 0.00001 << "," << 2.5f << "," << long(-70000)
                    << "," << QString("Ü");
    EXPECT_EQ(withoutTimeStamps(scratch.read("v.log")),
        "|true,false,-1,0.1,1e+06,1.23457e+08,1e-05,2.5,-70000,Ü");
}

TEST_F(LogTest, VectorDumpRoundsLimitsAndWrapsAtSixteen)
{
    // Each value takes eight characters with one decimal and is held within -9999 and 9999: 12345
    // gives 9999.0 and -20000 gives -9999.0. Seventeen values put the last one alone on a second
    // line.
    QVector<float> values(17, 0.0f);
    values[0] = 0.125f;
    values[1] = -0.125f;
    values[2] = 12345.0f;
    values[3] = -999.0f;
    values[4] = -20000.0f;
    values[16] = 1.0f;
    Log("vec.log", 4) << values;
    QString expected = "|\n     0.1    -0.1  9999.0  -999.0 -9999.0";
    for (int i = 5; i < 16; ++i)
        expected += "     0.0";
    expected += "\n     1.0";
    EXPECT_EQ(withoutTimeStamps(scratch.read("vec.log")), expected);

    Log("empty.log", 4) << QVector<float>();
    EXPECT_EQ(withoutTimeStamps(scratch.read("empty.log")), "|");
}

TEST_F(LogTest, NameValueDumpGroupsKeysOfOneShape)
{
    QMap<QString, short> map { { "C1_TK", 3 }, { "C2_TK", 4 }, { "VC_MAP", 1 } };
    Log("nv.log", 4) << map;
    EXPECT_EQ(withoutTimeStamps(scratch.read("nv.log")), "|\n  C1_TK = 3  4\n  VC_MAP = 1\n");

    // A QHash has no order of its own, so the dump has to sort: C2_TK comes before C10_TK, gives
    // the line its name, and its 5 stands before the 7.
    QHash<QString, long> hash { { "VC_MAP", 1 }, { "VC_MAP2", 2 }, { "C10_TK", 7 },
        { "C2_TK", 5 } };
    Log("nv2.log", 4) << hash;
    EXPECT_EQ(withoutTimeStamps(scratch.read("nv2.log")), "|\n  C2_TK = 5  7\n  VC_MAP = 1  2\n");

    Log("nv3.log", 4) << QMap<QString, long>();
    EXPECT_EQ(withoutTimeStamps(scratch.read("nv3.log")), "|\n");
}

TEST_F(LogTest, InnerRecordOfTheSameFileLandsFirst)
{
    auto inner = [] {
        Log("n.log", 4) << "inner";
        return 5;
    };
    // The inner record ends inside the function, before the outer statement does. Each record must
    // therefore be written whole at its end, or the two would mix.
    Log("n.log", 4) << "outer " << inner();
    EXPECT_EQ(withoutTimeStamps(scratch.read("n.log")), "|inner|outer 5");
}

TEST(LogEscape, ControlCharactersCannotStartARecordOfTheirOwn)
{
    // The backslash is doubled too, so an escaped line break differs from a backslash and an n
    // that were in the text. Letters outside ASCII stay readable.
    const struct {
        QString text;
        QString escaped;
    } cases[] = {
        { "plain <xml> text", "plain <xml> text" },
        { "a\n[2026-01-01T00:00:00.000] forged", "a\\n[2026-01-01T00:00:00.000] forged" },
        { "\r\t\\", "\\r\\t\\\\" },
        { QString("\x1b[2J") + QChar(0x7f) + QChar(0x85) + QChar(0x2028),
            "\\u001b[2J\\u007f\\u0085\\u2028" },
        { QString::fromUtf8("Größe"), QString::fromUtf8("Größe") },
    };
    for (const auto &c : cases)
        EXPECT_EQ(Log::escaped(c.text), c.escaped) << c.text.toStdString();
}

TEST(LogSwitch, WithoutQqqNothingIsWrittenEvenIfItAppearsLater)
{
    ScratchFolder scratch;
    Log::resetSwitchForTest();
    // This first record finds no qqq and fixes the switch at off, so the file created next changes
    // nothing.
    Log("off.log", 4) << "lost";
    scratch.write("qqq", "");
    Log("off.log", 0) << "still lost";
    EXPECT_FALSE(QFile::exists("off.log"));
    EXPECT_FALSE(QFile::exists("leftUi--off.log"));
    EXPECT_FALSE(QFile::exists("NUL"));
    EXPECT_FALSE(Log::enabled());
    Log::resetSwitchForTest();
}

TEST(LogSwitch, DecidedInTheFolderOfTheFirstRecord)
{
    ScratchFolder scratch;
    scratch.write("qqq", "");
    Log::resetSwitchForTest();
    Log::decideSwitch();
    QDir().mkdir("later");
    QDir::setCurrent("later");
    QFile::remove(scratch.path() + "/qqq");
    // The decision outlasts both the change of folder and the removal of qqq, while the relative
    // file name follows the current folder.
    Log("moved.log", 4) << "kept";
    EXPECT_TRUE(QFile::exists("moved.log"));
    Log::resetSwitchForTest();
}

} // namespace
