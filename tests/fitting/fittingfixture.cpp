#include "tests/fitting/fittingfixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "app/log.h"

void FittingTest::SetUp()
{
    // The file has to exist before the log's switch is reset on the next line.
    QFile("qqq").open(QIODevice::WriteOnly);
    Log::resetSwitchForTest();
    slot.folder = NL2_STANDIN_DIR;
    ASSERT_TRUE(standIn.open(std::string(NL2_STANDIN_DIR) + "/libNAL-NL2.so"))
        << standIn.errorText();
    // Drops calls and scripted answers left from before this test.
    standIn.entry<void (*)()>("nl2standin_clear")();
}

void FittingTest::TearDown()
{
    standIn.close();
    Log::resetSwitchForTest();
}

QStringList FittingTest::takeRecords(const QString &file)
{
    QFile log(file);
    log.open(QIODevice::ReadOnly);
    static const QRegularExpression stamp(
        "\\n\\[\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}\\] ");
    QStringList records = QString::fromUtf8(log.readAll()).split(stamp);
    log.remove();
    // The text before the first stamp is no record. A missing or empty log splits into one empty
    // piece, so the result is an empty list.
    records.removeFirst();
    return records;
}

QStringList FittingTest::takeNl2Calls()
{
    const QString calls
        = QString::fromLatin1(standIn.entry<const char *(*)()>("nl2standin_calls")());
    standIn.entry<void (*)()>("nl2standin_clear")();
    QStringList lines = calls.split('\n', Qt::SkipEmptyParts);
    lines.removeAll(QStringLiteral("dllVersion()"));
    return lines;
}

QStringList FittingTest::callNames(const QStringList &calls)
{
    QStringList names;
    for (const QString &call : calls)
        names << call.left(call.indexOf('('));
    return names;
}

void FittingTest::scriptOutput(const char *function, const std::vector<double> &values)
{
    standIn.entry<void (*)(const char *, const double *, int)>("nl2standin_setOutput")(
        function, values.data(), static_cast<int>(values.size()));
}

void FittingTest::scriptResult(const char *function, int result)
{
    standIn.entry<void (*)(const char *, int)>("nl2standin_setResult")(function, result);
}

void FittingTest::setAudiogram(int (&row)[13], std::initializer_list<int> values)
{
    // Takes at most 13 values; with fewer, the rest of the row keeps its contents.
    int i = 0;
    for (int value : values)
        row[i++] = value;
}
