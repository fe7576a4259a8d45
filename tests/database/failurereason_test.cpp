/*
 * Pins the words a user reads when the database or the file system reports a failure.
 * FailureReason gets a made-up QSqlError, a system error number or a system text, and answers a
 * common cause with a phrase that mostly carries the original words in brackets, any other with
 * the original words alone. WriteTransaction::reasonAndReport is checked for the longer form,
 * which adds advice. No database is opened, and the expected system texts are the English ones of
 * Linux.
 */
#include <cerrno>
#include <string>

#include <QCoreApplication>
#include <QSqlError>

#include <gtest/gtest.h>

#include "database/failurereason.h"
#include "database/writetransaction.h"
#include "tests/support/markingtranslator.h"
#include "tests/support/qttestsupport.h"

namespace
{

// Fills the error's database text and its native code, given as text, which are the parts the
// reasons depend on. "Unable to fetch row" is the driver's text and appears in no expected reason.
QSqlError sqliteError(int code, const QString &text)
{
    return QSqlError("Unable to fetch row", text, QSqlError::StatementError, QString::number(code));
}

} // namespace

// The common causes as SQLite reports them, by its result codes (an extended
// code by its primary one), and any other in SQLite's words alone.
TEST(FailureReasonTest, ADatabaseErrorOfACommonCauseIsPhrased)
{
    // 264 is an extended code: its low byte, 264 - 256 = 8, is the primary code, so it gets the
    // read-only phrase. Code 26 has no brackets, since SQLite's words would only repeat the
    // phrase. Codes 14 and 10 have no phrase.
    const struct {
        int code;
        QString text;
        QString reason;
    } cases[] = {
        { 11, "database disk image is malformed",
            "the file is damaged (database disk image is malformed)" },
        { 26, "file is not a database", "the file is not a database" },
        { 13, "database or disk is full", "the disk is full (database or disk is full)" },
        { 8, "attempt to write a readonly database",
            "the file is read-only (attempt to write a readonly database)" },
        { 3, "access permission denied",
            "the program may not use the file or its folder (access permission denied)" },
        { 264, "attempt to write a readonly database",
            "the file is read-only (attempt to write a readonly database)" },
        { 14, "unable to open database file", "unable to open database file" },
        { 10, "disk I/O error", "disk I/O error" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(FailureReason::ofDatabase(sqliteError(c.code, c.text)).toStdString(),
            c.reason.toStdString())
            << c.code;
}

// The system's words as the system gives them, and as Qt words them in its
// file errors; a cause without a phrase keeps the system's words alone.
TEST(FailureReasonTest, ASystemErrorOfACommonCauseIsPhrased)
{
    const struct {
        int error;
        QString reason;
    } cases[] = {
        { EACCES, "the program may not use the file or its folder (Permission denied)" },
        { EPERM, "the program may not use the file or its folder (Operation not permitted)" },
        { ENOENT, "the folder or the file does not exist (No such file or directory)" },
        { ENOTDIR, "the folder or the file does not exist (Not a directory)" },
        { ENOSPC, "the disk is full (No space left on device)" },
        { EDQUOT, "the disk is full (Disk quota exceeded)" },
        { EROFS, "the file is read-only (Read-only file system)" },
        { EISDIR, "Is a directory" },
        { EFBIG, "File too large" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(FailureReason::ofSystemError(c.error).toStdString(), c.reason.toStdString())
            << c.error;
        // The same cause must be found from the words alone, without the number, and give the same
        // reason as above.
        EXPECT_EQ(FailureReason::ofSystemText(qt_error_string(c.error)).toStdString(),
            c.reason.toStdString())
            << c.error;
    }
    // A text that matches no known cause comes back unchanged.
    EXPECT_EQ(FailureReason::ofSystemText("Unknown error").toStdString(), "Unknown error");
}

TEST(FailureReasonTest, AReasonOnALineOfItsOwnIsASentence)
{
    // The first letter is raised and a full stop added. A text that already ends in one gets no
    // second, and an empty text stays empty instead of becoming a lone full stop.
    EXPECT_EQ(FailureReason::asSentence("the disk is full (No space left on device)").toStdString(),
        "The disk is full (No space left on device).");
    EXPECT_EQ(FailureReason::asSentence("Is a directory.").toStdString(), "Is a directory.");
    EXPECT_EQ(FailureReason::asSentence(QString()).toStdString(), "");
}

// The phrase is the user's language; the detail stays the system's.
TEST(FailureReasonTest, ThePhraseIsTranslated)
{
    // A translator can only be installed once the application object exists.
    ensureApplication();
    MarkingTranslator german("FailureReason");
    QCoreApplication::installTranslator(&german);
    const QString reason = FailureReason::ofDatabase(sqliteError(11, "Page 2: btreeInitPage()"));
    const QString system = FailureReason::ofSystemError(ENOENT);
    // Both reasons are made while the translator is installed and compared after it is removed, so
    // that later cases in the same program read English again. The mark "de: " stands before the
    // phrase and not inside the brackets, which shows that the detail was not translated.
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(reason.toStdString(), "de: the file is damaged (Page 2: btreeInitPage())");
    EXPECT_EQ(system.toStdString(),
        "de: the folder or the file does not exist (No such file or directory)");
}

// A write that fails tells what it means and what to do, then SQLite's words.
TEST(FailureReasonTest, AFailedWriteSaysWhatToDo)
{
    // Codes 13 and 11 give the meaning and the advice on a first line and SQLite's words on the
    // second. Code 19 has no advice, so its text begins directly with the report, without an empty
    // line before it.
    const struct {
        int code;
        QString text;
        QString reason;
    } cases[] = {
        { 13, "database or disk is full",
            "The disk that holds the database is full. Make room on it and try again.\nThe "
            "database reported: database or disk is full" },
        { 11, "database disk image is malformed",
            "The database file is damaged. Restore it from a backup.\nThe database reported: "
            "database disk image is malformed" },
        { 19, "UNIQUE constraint failed: tblPatientInfo.Id",
            "The database reported: UNIQUE constraint failed: tblPatientInfo.Id" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(WriteTransaction::reasonAndReport(sqliteError(c.code, c.text)).toStdString(),
            c.reason.toStdString())
            << c.code;
}
