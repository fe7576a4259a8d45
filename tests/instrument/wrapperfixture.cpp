/*
 * Prepares logging and the program folder for wrapper tests, reads back what wrappers log, and
 * steers the fake library through its fake_ entries.
 */
#include "tests/instrument/wrapperfixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "app/log.h"
#include "platform/programfolder.h"

void WrapperTest::SetUp()
{
    // Created before the switch is reset, so that the log finds the file when it looks again.
    QFile("qqq").open(QIODevice::WriteOnly);
    Log::resetSwitchForTest();
    platform::setProgramFolder(FAKE_PROGRAM_DIR);
}

void WrapperTest::TearDown()
{
    platform::setProgramFolder("");
    Log::resetSwitchForTest();
}

// A line break and time stamp before "Read: -1" become "|Read: -1"; a missing file gives an empty
// string.
QString WrapperTest::takeRecords(const QString &file)
{
    QFile log(file);
    log.open(QIODevice::ReadOnly);
    static const QRegularExpression stamp(
        "\\n\\[\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] ");
    const QString records = QString::fromUtf8(log.readAll()).replace(stamp, "|");
    log.remove();
    return records;
}

void WrapperTest::clearRecords()
{
    for (const char *file : { "hardware_access.log", "s_access.log", "get_rl.log" })
        QFile::remove(file);
}

void WrapperTest::useFake(const char *baseName)
{
    ASSERT_TRUE(fake.open(std::string(FAKE_PROGRAM_DIR) + "/lib" + baseName + ".so"))
        << fake.errorText();
    fake.entry<void (*)()>("fake_clear")();
}

void WrapperTest::answer(int16_t result, int16_t out)
{
    fake.entry<void (*)(int16_t, int16_t)>("fake_answer")(result, out);
}

void WrapperTest::fill(const std::string &bytes)
{
    fake.entry<void (*)(const char *, int)>("fake_fill")(
        bytes.data(), static_cast<int>(bytes.size()));
}

std::string WrapperTest::takeCalls()
{
    // Copied into a string first, because fake_clear may change the text behind the pointer.
    const std::string calls = fake.entry<const char *(*)()>("fake_calls")();
    fake.entry<void (*)()>("fake_clear")();
    return calls;
}
