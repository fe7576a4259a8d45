/*
 * Drives OutputDialog through its buttons and its closing, and checks the text shown, the files
 * saved and the messages told. Each test, and each data row, starts in a scratch folder that holds
 * history.html, with message boxes and the file chooser answered by scripts, so nothing waits for
 * a user. A reply must be queued and chooser.answer set before the click or close that asks for
 * it, because the question is answered while that call runs. Relative names in the tests resolve
 * against the current folder, which is why the folder is entered first.
 */
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QtTest>

#include "tests/ui/onscreencheck.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/dialogs/outputdialog.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
}

// Gives "<missing>" for a file that cannot be opened, so that a file never written is not taken
// for an empty one. clearThenSaveWritesAnEmptyFile() depends on the difference.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QPushButton *button(QWidget &window, const char *name)
{
    auto *found = window.findChild<QPushButton *>(name);
    // Callers dereference the result at once, so a missing button ends the run here with its name
    // instead of crashing on null.
    if (!found)
        qFatal("no button %s", name);
    return found;
}

QTextBrowser *textBox(QWidget &window)
{
    return window.findChild<QTextBrowser *>("tbMessage");
}

// As plain text this is "Version 3.1\nFitting & tuning faster.": the heading and the paragraph
// become a line each, the bold tags go and the entity becomes a plain ampersand.
const QByteArray history
    = "<html><body><h2>Version 3.1</h2><p>Fitting &amp; <b>tuning</b> faster.</p></body></html>";

} // namespace

// A file chooser that answers as a user would, and counts its questions.
struct ScriptedChooser {
    // The path handed back as the chosen file; a null string plays the user who cancels.
    QString answer;
    int asked = 0;
};

class OutputDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row too. The folder comes first, since history.html is written by a
    // relative name.
    void init()
    {
        scratch.enter();
        MsgBoxScript::install();
        // One test object serves all tests, so the answer and the count of the previous one must
        // not carry over.
        chooser = ScriptedChooser();
        // The lambda reads chooser when it is called, not when it is installed, so a test may
        // change the answer while its window is already open.
        OutputDialog::setFileChooser([this](QWidget *) {
            ++chooser.asked;
            return chooser.answer;
        });
        writeFile("history.html", history);
    }
    // Runs after a failed test as well. The chooser is taken out here because its lambda holds a
    // pointer to this test object.
    void cleanup()
    {
        OutputDialog::setFileChooser(nullptr);
        MsgBoxScript::uninstall();
        scratch.leave();
    }

    // The flags are bits: 1024 and 2048 each show the save button, 4096 shows the clear button,
    // and the close button is there even with 0.
    void theButtonsFollowTheFlags_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("clear");
        QTest::newRow("close only") << 0 << false << false;
        QTest::newRow("ok: save with reminder") << 1024 << true << false;
        QTest::newRow("save") << 2048 << true << false;
        QTest::newRow("save all: clear") << 4096 << false << true;
        QTest::newRow("all") << (1024 | 2048 | 4096) << true << true;
    }
    void theButtonsFollowTheFlags()
    {
        QFETCH(int, buttons);
        QFETCH(bool, save);
        QFETCH(bool, clear);
        auto *window = new OutputDialog(nullptr, "history.html", "Title", buttons, Qt::NonModal);
        window->show();
        // isVisible() is true only inside a window that is shown, so show() has to come before
        // these checks.
        QCOMPARE(button(*window, "pbSave")->isVisible(), save);
        QCOMPARE(button(*window, "pbClear")->isVisible(), clear);
        QVERIFY(button(*window, "pbClose")->isVisible());
        window->close();
    }

    // A window placed wholly or partly off the screen, as a larger or a
    // second monitor leaves it, opens whole on the screen there is; one larger
    // than the screen shrinks to it.
    void aWindowOffTheScreenOpensOnIt_data()
    {
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        QTest::addColumn<QRect>("placed");
        QTest::newRow("wholly right of it") << QRect(3000, 100, 700, 500);
        // On a 1000x800 area at 0,0, right() is 999 and bottom() is 799, so the window starts at
        // 899,699 and only 101 pixels of it show each way.
        QTest::newRow("partly below and right of it")
            << QRect(room.right() - 100, room.bottom() - 100, 700, 500);
        QTest::newRow("above and left of it") << QRect(-900, -700, 700, 500);
        // Starts 50 pixels in and is 400 wider than the area, so it can pass only if the dialog
        // both moves and shrinks it or moves it to the left edge.
        QTest::newRow("larger than it")
            << QRect(room.left() + 50, room.top(), room.width() + 400, room.height() + 300);
    }
    void aWindowOffTheScreenOpensOnIt()
    {
        QFETCH(QRect, placed);
        auto *window = new OutputDialog(nullptr, "history.html", "Title", 0, Qt::NonModal);
        window->setGeometry(placed);
        window->show();
        // The frame around the window is known only once the window system has put it on the
        // screen, and offScreenFault() measures that frame.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QString fault = offScreenFault(*window);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        window->close();
    }

    void anHtmlFileIsShownFormattedAndSavedAsPlainText()
    {
        // QPointer turns null when the dialog is deleted, which lets the end of the test check
        // that closing also deletes it.
        QPointer<OutputDialog> window = new OutputDialog(nullptr, "history.html",
            "Fitting Software Revision History", 2048, Qt::ApplicationModal);
        window->show();
        QCOMPARE(window->windowTitle(), QString("Fitting Software Revision History"));
        QCOMPARE(window->windowModality(), Qt::ApplicationModal);
        QCOMPARE(window->size(), QSize(700, 500));
        QCOMPARE(textBox(*window)->toPlainText(), QString("Version 3.1\nFitting & tuning faster."));
        QVERIFY(!saveScreenshot(*window, "outputdialog").isEmpty());
        chooser.answer = QDir::current().filePath("copy");
        button(*window, "pbSave")->click();
        QCOMPARE(readFile("copy"), QByteArray("Version 3.1\nFitting & tuning faster."));
        button(*window, "pbClose")->click();
        // The deletion may wait for the event loop, so this polls while events run instead of
        // checking once.
        QTRY_VERIFY(window.isNull());
        // Flag 2048 without 1024 brings no reminder, so closing asks nothing.
        QVERIFY(MsgBoxScript::shown().isEmpty());
    }

    void plainTextStaysPlain()
    {
        // The "<" would be at risk if the file were read as HTML; it has to come back unchanged.
        writeFile("notes.txt", "a < b\nsecond line");
        auto *window = new OutputDialog(nullptr, "notes.txt", "Notes", 0, Qt::NonModal);
        QCOMPARE(textBox(*window)->toPlainText(), QString("a < b\nsecond line"));
        window->close();
    }

    void aMissingFileIsToldAndTheWindowStaysEmpty()
    {
        const QString path = QDir::current().filePath("RevisionHistory.html");
        auto *window = new OutputDialog(
            nullptr, path, "Fitting Software Revision History", 0, Qt::ApplicationModal);
        // The message is already there before show(): the file is read while the dialog is
        // constructed.
        const QList<ShownMessageBox> shown = MsgBoxScript::shown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].key, QString("File opening problem"));
        QCOMPARE(shown[0].title, QString("Error"));
        QCOMPARE(shown[0].text, "Unable to open file: " + path);
        QVERIFY(!shown[0].dontShowOffered);
        QVERIFY(textBox(*window)->toPlainText().isEmpty());
        window->close();
    }

    // No closes without asking for a file. Yes asks once, and a chooser that is then cancelled
    // still lets the window close, with nothing written.
    void theReminderIsOfferedOnce_data()
    {
        QTest::addColumn<int>("reply");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("chooserAsked");
        QTest::addColumn<bool>("written");
        QTest::newRow("no") << int(MsgBoxScript::PressNo) << "" << 0 << false;
        QTest::newRow("yes, save cancelled") << int(MsgBoxScript::PressYes) << "" << 1 << false;
        QTest::newRow("yes, saved") << int(MsgBoxScript::PressYes) << "saved.txt" << 1 << true;
    }
    void theReminderIsOfferedOnce()
    {
        QFETCH(int, reply);
        QFETCH(QString, answer);
        QFETCH(int, chooserAsked);
        QFETCH(bool, written);
        // Only a real file name is joined to the current folder; otherwise the chooser returns a
        // null string, as after a cancel.
        chooser.answer = answer.isEmpty() ? QString() : QDir::current().filePath(answer);
        QPointer<OutputDialog> window
            = new OutputDialog(nullptr, "history.html", "Log", 1024, Qt::NonModal);
        window->show();
        MsgBoxScript::queue(MsgBoxScript::Reply(reply));
        window->close();
        const QList<ShownMessageBox> shown = MsgBoxScript::shown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].key, QString("Question"));
        QCOMPARE(shown[0].title, QString("Don't forget..."));
        QCOMPARE(shown[0].text,
            QString("You might need this information... Save a copy of the text before closing the "
                    "window?"));
        // Only the first two buttons are compared, so further entries in the list do not matter.
        QCOMPARE(shown[0].buttons.mid(0, 2), QStringList({ "Yes", "No" }));
        QCOMPARE(chooser.asked, chooserAsked);
        QCOMPARE(QFile::exists("saved.txt"), written);
        // The window closes whatever the answer.
        QTRY_VERIFY(window.isNull());
    }

    // The text is not lost: the window stays until it is saved or given up.
    void aReminderSaveThatCannotWriteKeepsTheWindowOpen()
    {
        // Opening a file for writing does not create its folder, so this path fails reliably.
        chooser.answer = QDir::current().filePath("no-such-folder/out.txt");
        QPointer<OutputDialog> window
            = new OutputDialog(nullptr, "history.html", "Log", 1024, Qt::NonModal);
        window->show();
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        // close() returns false when the dialog refuses the close event.
        QVERIFY(!window->close());
        // Lets a pending deletion run; without it the null check below could pass just because the
        // deletion had not happened yet.
        QTest::qWait(0);
        QVERIFY(!window.isNull());
        QVERIFY(window->isVisible());
        QCOMPARE(MsgBoxScript::shownKeys(), (QStringList { "Question", "File saving problem" }));
        QCOMPARE(MsgBoxScript::shown()[1].text, "Unable to save file: " + chooser.answer);
        QCOMPARE(textBox(*window)->toPlainText(), QString("Version 3.1\nFitting & tuning faster."));

        chooser.answer = QDir::current().filePath("kept.txt");
        // The refused close leaves the reminder in force, so the second attempt asks again and
        // needs a reply of its own.
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        window->close();
        QCOMPARE(MsgBoxScript::shownKeys().last(), QString("Question"));
        QCOMPARE(readFile("kept.txt"), QByteArray("Version 3.1\nFitting & tuning faster."));
        QTRY_VERIFY(window.isNull());
    }

    void noReminderAfterASave()
    {
        chooser.answer = QDir::current().filePath("early.txt");
        QPointer<OutputDialog> window
            = new OutputDialog(nullptr, "history.html", "Log", 1024, Qt::NonModal);
        window->show();
        // This save already satisfies the reminder of flag 1024, so the close below shows no box
        // and no reply is queued.
        button(*window, "pbSave")->click();
        window->close();
        QVERIFY(MsgBoxScript::shown().isEmpty());
        QTRY_VERIFY(window.isNull());
    }

    void clearThenSaveWritesAnEmptyFile()
    {
        chooser.answer = QDir::current().filePath("empty.txt");
        auto *window = new OutputDialog(nullptr, "history.html", "Log", 2048 | 4096, Qt::NonModal);
        window->show();
        button(*window, "pbClear")->click();
        QVERIFY(textBox(*window)->toPlainText().isEmpty());
        button(*window, "pbSave")->click();
        // An empty array proves that the file exists and is empty, as a missing one would read
        // "<missing>".
        QCOMPARE(readFile("empty.txt"), QByteArray());
        window->close();
    }

    void aSaveThatCannotWriteIsTold()
    {
        chooser.answer = QDir::current().filePath("no-such-folder/out.txt");
        auto *window = new OutputDialog(nullptr, "history.html", "Log", 2048, Qt::NonModal);
        button(*window, "pbSave")->click();
        const QList<ShownMessageBox> shown = MsgBoxScript::shown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, "Unable to save file: " + chooser.answer);
        window->close();
    }

    void textCanBeAppendedWithoutAFile()
    {
        // This constructor takes no path, so there is no file to fail on and no message.
        auto *window = new OutputDialog(nullptr, "Log", 0, Qt::NonModal);
        QVERIFY(MsgBoxScript::shown().isEmpty());
        QCOMPARE(window->appendText("first"), 0);
        window->appendText("second");
        QCOMPARE(textBox(*window)->toPlainText(), QString("first\nsecond"));
        window->close();
    }

    void aFormFileInTheStyleFolderReplacesTheBuiltInForm()
    {
        // The form file must be in place before the dialog is constructed, which is when the form
        // is chosen.
        QDir().mkpath("style");
        QFile::copy(KRT_SOURCE_DIR "/ui/dialogs/outputdialog.ui", "style/outputdialog.ui");
        QPointer<OutputDialog> window
            = new OutputDialog(nullptr, "history.html", "Log", 2048, Qt::NonModal);
        window->show();
        QCOMPARE(textBox(*window)->toPlainText(), QString("Version 3.1\nFitting & tuning faster."));
        // The flags rule a loaded form too: 2048 without 4096 hides the clear button.
        QVERIFY(!button(*window, "pbClear")->isVisible());
        chooser.answer = QDir::current().filePath("loaded.txt");
        button(*window, "pbSave")->click();
        QVERIFY(QFile::exists("loaded.txt"));
        button(*window, "pbClose")->click();
        QTRY_VERIFY(window.isNull());
    }

private:
    UiScratchFolder scratch;
    ScriptedChooser chooser;
};

// Creates the application and runs the private slots, pairing each with its _data slot. The class
// is declared in a .cpp file, so its moc output has to be included below.
QTEST_MAIN(OutputDialogTest)
#include "outputdialog_test.moc"
