/*
 * Tests the message boxes without a user: MsgBoxScript answers each box, so the blocking calls of
 * MsgBox return. A test queues its replies before the call, then compares the returned number, the
 * boxes recorded by the script and the list of silenced keys in the user settings. What can be
 * seen only while a box is open is copied out by an observer into local variables and compared
 * after the call. The script is installed anew for every test and data row, and the global switch
 * for the check box is set back to 1.
 */
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QSettings>
#include <QWindow>
#include <QtTest>

#include "app/quilldata.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/msgboxscript.h"

// Lets a Reply be a column of test data, which is kept in a QVariant. The macro specialises a
// template and has to stand outside any namespace.
Q_DECLARE_METATYPE(MsgBoxScript::Reply)

namespace
{

QSettings userSettings()
{
    // Scope and both names must match those MsgBox stores under, or the tests would look at
    // another file. The braces construct the result in place, as QSettings cannot be copied.
    return { QSettings::IniFormat, QSettings::UserScope, "Acme", "Fitting" };
}

QString storedList()
{
    // A missing entry reads as a null string, which compares equal to an empty one.
    return userSettings().value("DisabledMsgBoxList").toString();
}

// Every entry point, by name.
int show(const QString &entry, const QString &key, bool showDontShow)
{
    // Names not matched by a branch fall through to questionWithExtra at the end; the data rows
    // call it "withExtra".
    if (entry == "information")
        return MsgBox::information(key, nullptr, "Title", "text", showDontShow);
    if (entry == "critical")
        return MsgBox::critical(key, nullptr, "Title", "text", showDontShow);
    if (entry == "warning")
        return MsgBox::warning(key, nullptr, "Title", "text", showDontShow);
    if (entry == "question")
        return MsgBox::question(key, nullptr, "Title", "text", showDontShow, true, "Yes", "No");
    if (entry == "yesNoCancel")
        return MsgBox::questionYesNoCancel(
            key, nullptr, "Title", "text", showDontShow, "Yes", "No", "Cancel");
    return MsgBox::questionWithExtra(
        key, nullptr, "Title", "text", showDontShow, true, "Save", "Discard", "Later", "Exit");
}

void makePicture(const char *path)
{
    QDir().mkpath("style/images");
    // The folder is made first because save does not create it; the file format follows from the
    // suffix of the path.
    QImage picture(48, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    picture.save(path);
}

} // namespace

class MsgBoxTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        scratch.enter();
        MsgBoxScript::install();
        // A global that checkBoxNeedsTheCallerAndTheSetting changes, so it is set again before
        // each test.
        glb_data.showDontShowThisMessageButton = 1;
    }
    void cleanup()
    {
        MsgBoxScript::uninstall();
        scratch.leave();
    }

    void eachEntryPointShowsItsButtonsAndResult_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<MsgBoxScript::Reply>("reply");
        QTest::addColumn<int>("result");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("icon");
        const QStringList ok { "Ok" };
        // Boxes with a single button give 1 however they end: by the button, by Escape or by the
        // title bar.
        QTest::newRow("information ok")
            << "information" << MsgBoxScript::PressAccept << 1 << ok << 1;
        QTest::newRow("information escape")
            << "information" << MsgBoxScript::PressEscape << 1 << ok << 1;
        QTest::newRow("warning closed") << "warning" << MsgBoxScript::CloseWindow << 1 << ok << 2;
        QTest::newRow("critical ok") << "critical" << MsgBoxScript::PressAccept << 1 << ok << 3;
        const QStringList yesNo { "Yes", "No" };
        // Questions tell their endings apart: Yes gives 16384, No 65536, and Escape or closing 0,
        // so a caller can distinguish a dismissed question from a No.
        QTest::newRow("question yes")
            << "question" << MsgBoxScript::PressYes << 16384 << yesNo << 4;
        QTest::newRow("question no") << "question" << MsgBoxScript::PressNo << 65536 << yesNo << 4;
        QTest::newRow("question escape")
            << "question" << MsgBoxScript::PressEscape << 0 << yesNo << 4;
        QTest::newRow("question closed")
            << "question" << MsgBoxScript::CloseWindow << 0 << yesNo << 4;
        const QStringList three { "Yes", "No", "Cancel" };
        QTest::newRow("cancel third")
            << "yesNoCancel" << MsgBoxScript::PressExtra << 4194304 << three << 4;
        QTest::newRow("cancel escape")
            << "yesNoCancel" << MsgBoxScript::PressEscape << 0 << three << 4;
        const QStringList four { "Save", "Discard", "Later", "Exit" };
        QTest::newRow("extra yes") << "withExtra" << MsgBoxScript::PressYes << 16384 << four << 4;
        // The third button gives 4194304, the same as Cancel in the three-button question, while
        // the accepting one gives 1 as in an Ok box.
        QTest::newRow("extra third")
            << "withExtra" << MsgBoxScript::PressExtra << 4194304 << four << 4;
        QTest::newRow("extra accept") << "withExtra" << MsgBoxScript::PressAccept << 1 << four << 4;
    }
    void eachEntryPointShowsItsButtonsAndResult()
    {
        QFETCH(QString, entry);
        QFETCH(MsgBoxScript::Reply, reply);
        QFETCH(int, result);
        QFETCH(QStringList, buttons);
        QFETCH(int, icon);
        // Queued before the call, since show returns only after the box has ended.
        MsgBoxScript::queue(reply);
        QCOMPARE(show(entry, "Key", false), result);
        const QList<ShownMessageBox> shown = MsgBoxScript::shown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].key, QString("Key"));
        QCOMPARE(shown[0].title, QString("Title"));
        QCOMPARE(shown[0].text, QString("text"));
        QCOMPARE(shown[0].buttons, buttons);
        QCOMPARE(shown[0].icon, icon);
        // Nothing left over means the box took exactly the reply meant for it.
        QCOMPARE(MsgBoxScript::pendingReplies(), 0);
    }

    void aBoxThatPreventsClosingEndsOnlyByAButton()
    {
        // One box consumes all three replies: Escape and closing leave it open, and only No ends
        // it with 65536. If either of the first two ended it, the result would differ and replies
        // would remain queued.
        MsgBoxScript::queue(MsgBoxScript::PressEscape);
        MsgBoxScript::queue(MsgBoxScript::CloseWindow);
        MsgBoxScript::queue(MsgBoxScript::PressNo);
        QCOMPARE(show("withExtra", "Key", false), 65536);
        QCOMPARE(MsgBoxScript::pendingReplies(), 0);
    }

    void onlyTheAcceptingButtonRecordsTheKey_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<MsgBoxScript::Reply>("reply");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("stored");
        // A key is stored with a comma in front, so the first one gives ",Key". In the rows that
        // record nothing, either the box was left unticked or something other than the accepting
        // button ended it.
        QTest::newRow("ok ticked") << "critical" << MsgBoxScript::PressAccept << true << ",Key";
        QTest::newRow("ok unticked") << "critical" << MsgBoxScript::PressAccept << false << "";
        QTest::newRow("escape ticked") << "information" << MsgBoxScript::PressEscape << true << "";
        QTest::newRow("title bar ticked") << "warning" << MsgBoxScript::CloseWindow << true << "";
        QTest::newRow("yes ticked") << "question" << MsgBoxScript::PressYes << true << "";
        QTest::newRow("no ticked") << "question" << MsgBoxScript::PressNo << true << "";
        QTest::newRow("cancel ticked") << "yesNoCancel" << MsgBoxScript::PressExtra << true << "";
        QTest::newRow("extra's accept ticked")
            << "withExtra" << MsgBoxScript::PressAccept << true << ",Key";
    }
    void onlyTheAcceptingButtonRecordsTheKey()
    {
        QFETCH(QString, entry);
        QFETCH(MsgBoxScript::Reply, reply);
        QFETCH(bool, ticked);
        QFETCH(QString, stored);
        MsgBoxScript::queue(reply, ticked);
        show(entry, "Key", true);
        // Three views of the same list have to agree: the raw setting, the lookup of the key and
        // the count. ",Key" must count as 1, not 2, despite the empty piece before the comma.
        QCOMPARE(storedList(), stored);
        QCOMPARE(MsgBox::isMessageDisabled("Key"), !stored.isEmpty());
        QCOMPARE(MsgBox::disabledMessageCount(), stored.isEmpty() ? 0 : 1);
    }

    void aSilencedKeyIsNotShownUntilTheListIsCleared()
    {
        // Accepting with the tick silences "Once"; the next box appends its key, which gives
        // ",Once,Twice".
        MsgBoxScript::queue(MsgBoxScript::PressAccept, true);
        QVERIFY(MsgBox::information("Once", nullptr, "T", "text", true));
        MsgBoxScript::queue(MsgBoxScript::PressAccept, true);
        QVERIFY(MsgBox::warning("Twice", nullptr, "T", "text", true));
        QCOMPARE(storedList(), QString(",Once,Twice"));
        QCOMPARE(MsgBox::disabledMessageCount(), 2);
        // Empties the record, so the sizes checked from here on count only later boxes.
        MsgBoxScript::clear();

        // A silenced box returns 0 and is not shown, even though these calls do not offer the
        // check box.
        for (const char *entry : { "information", "critical", "warning" })
            QCOMPARE(show(entry, "Once", false), 0);
        // The questions pass true here: they can be silenced only where the check box is
        // requested.
        QCOMPARE(show("question", "Once", true), 0);
        QCOMPARE(show("yesNoCancel", "Twice", true), 0);
        // Keys are compared exactly.
        MsgBoxScript::queue(MsgBoxScript::PressAccept);
        QVERIFY(MsgBox::information("once", nullptr, "T", "text", false));
        QCOMPARE(MsgBoxScript::shown().size(), 1);

        MsgBox::clearDisabledMessages();
        QCOMPARE(storedList(), QString());
        QCOMPARE(MsgBox::disabledMessageCount(), 0);
        MsgBoxScript::queue(MsgBoxScript::PressAccept);
        QVERIFY(MsgBox::information("Once", nullptr, "T", "text", true));
        // The two boxes are "once", which differs in case, and "Once" after the list was cleared;
        // the silenced calls in between left no record.
        QCOMPARE(MsgBoxScript::shown().size(), 2);
    }

    void blankEntriesAreNotCounted()
    {
        // Splitting at the commas gives an empty piece, A, a space, an empty piece, B and an empty
        // piece; only A and B count.
        userSettings().setValue("DisabledMsgBoxList", ",A, ,,B,");
        QCOMPARE(MsgBox::disabledMessageCount(), 2);
    }

    // A question that was never offered for silencing cannot be silenced by
    // another box of the same key: the exit question must always be asked.
    void aQuestionWithoutTheCheckBoxIsAlwaysAsked()
    {
        userSettings().setValue("DisabledMsgBoxList", ",Information");
        // One reply serves both calls: the first asks despite the listed key and returns 16384,
        // the second requests the check box, is silenced and returns 0 without a box.
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        QCOMPARE(
            MsgBox::question("Information", nullptr, "Exit", "Sure?", false, true, "Yes", "No"),
            16384);
        QCOMPARE(
            MsgBox::question("Information", nullptr, "Exit", "Sure?", true, true, "Yes", "No"), 0);
        QCOMPARE(MsgBoxScript::shown().size(), 1);
    }

    void checkBoxNeedsTheCallerAndTheSetting_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("offered");
        // The check box appears only when the caller asks for it and the setting is 1; each other
        // row takes away one of the two.
        QTest::newRow("asked, allowed") << true << 1 << true;
        QTest::newRow("asked, not allowed") << true << 0 << false;
        QTest::newRow("not asked, allowed") << false << 1 << false;
    }
    void checkBoxNeedsTheCallerAndTheSetting()
    {
        QFETCH(bool, asked);
        QFETCH(int, setting);
        QFETCH(bool, offered);
        glb_data.showDontShowThisMessageButton = setting;
        // Every row asks for a tick. Where the box is not offered there is nothing to tick, so the
        // key must stay unrecorded.
        MsgBoxScript::queue(MsgBoxScript::PressAccept, true);
        MsgBox::critical("Key", nullptr, "T", "text", asked);
        QCOMPARE(MsgBoxScript::shown()[0].dontShowOffered, offered);
        QCOMPARE(MsgBox::isMessageDisabled("Key"), offered);
    }

    void iconIsHiddenWhenItsPictureIsMissing()
    {
        // Starts as the opposite of the first expected value, so the check fails if the observer
        // is not called.
        bool iconShown = true;
        // Visibility is read while the box is open, as a child of a closed dialog is never
        // visible. The lambda refers to a local variable and must not be called after this
        // function returns.
        MsgBoxScript::setObserver([&iconShown](QDialog &box) {
            iconShown = box.findChild<QLabel *>("lblIcon")->isVisible();
        });
        QFile::remove("style/images/msg_Critical.png");
        // No reply is queued, so this counts on the script ending such a box by itself.
        MsgBox::critical("Key", nullptr, "T", "text", false);
        QVERIFY(!iconShown);
        // Made between two boxes with the same arguments, which shows that each box looks for its
        // picture again.
        makePicture("style/images/msg_Critical.png");
        MsgBox::critical("Key", nullptr, "T", "text", false);
        QVERIFY(iconShown);
    }

    void boxShowsTheArrowOverAWaitCursor()
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Starts with the value the box must replace, so an observer that did not run cannot pass
        // for success.
        Qt::CursorShape during = Qt::WaitCursor;
        MsgBoxScript::setObserver(
            [&during](QDialog &) { during = QApplication::overrideCursor()->shape(); });
        MsgBox::critical("Key", nullptr, "T", "text", false);
        QCOMPARE(during, Qt::ArrowCursor);
        // Override cursors form a stack. The box must take off exactly what it put on: the wait
        // cursor is back on top here, and after one restore nothing is left.
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QApplication::restoreOverrideCursor();
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

    // A box is a dialog of its parent's window, so a window manager keeps it
    // above the window it blocks; it stays window-modal with its own hints.
    void aBoxStaysOnItsParentsWindow_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("closeButton");
        QTest::newRow("information") << "information" << true;
        QTest::newRow("question") << "question" << true;
        QTest::newRow("question with extra") << "withExtra" << false;
    }
    void aBoxStaysOnItsParentsWindow()
    {
        QFETCH(QString, entry);
        QFETCH(bool, closeButton);
        QWidget parent;
        parent.show();
        // The parent needs a native window before a box can be tied to it; until then its
        // windowHandle is null.
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        // The starting values differ from the expected ones, so the comparisons fail if the
        // observer never ran.
        QWindow *transientParent = nullptr;
        Qt::WindowType type = Qt::Widget;
        Qt::WindowFlags flags;
        Qt::WindowModality modality = Qt::NonModal;
        MsgBoxScript::setObserver([&](QDialog &box) {
            // The native window exists while the box is open, so the values are copied out here.
            // The transient parent belongs to the parent widget and can still be compared after
            // the box has closed.
            transientParent = box.windowHandle()->transientParent();
            type = box.windowHandle()->type();
            flags = box.windowFlags();
            modality = box.windowModality();
        });
        MsgBoxScript::queue(MsgBoxScript::PressNo);
        if (entry == "information")
            MsgBox::information("Key", &parent, "Title", "text", false);
        else if (entry == "question")
            MsgBox::question("Key", &parent, "Title", "text", false, true, "Yes", "No");
        else
            MsgBox::questionWithExtra(
                "Key", &parent, "Title", "text", false, true, "Save", "Discard", "Later", "Exit");
        QCOMPARE(type, Qt::Dialog);
        QCOMPARE(transientParent, parent.windowHandle());
        QCOMPARE(modality, Qt::WindowModal);
        QVERIFY(flags & Qt::WindowTitleHint);
        // The question with extra buttons refuses to be closed, and so must not show a close
        // button; the other two have one.
        QCOMPARE(bool(flags & Qt::WindowCloseButtonHint), closeButton);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    }

    // Outside text is shown as it is, never read as markup.
    void theTextIsPlain()
    {
        QString shownText;
        Qt::TextFormat format = Qt::AutoText;
        MsgBoxScript::setObserver([&](QDialog &box) {
            const auto *label = box.findChild<QLabel *>("txtText");
            shownText = label->text();
            format = label->textFormat();
        });
        // The text starts with a tag, which a label set to AutoText would take for rich text. It
        // must come back character for character with the format PlainText.
        MsgBox::information("Key", nullptr, "T", "<img src='/etc/x'>Backed up at /home/a", false);
        QCOMPARE(shownText, QString("<img src='/etc/x'>Backed up at /home/a"));
        QCOMPARE(format, Qt::PlainText);
    }

    void screenshots()
    {
        QString name;
        // One observer serves both boxes: it holds a reference to name, so the name must be set
        // before each call. QVERIFY returns only from the lambda here, but the failure is still
        // recorded for the test.
        MsgBoxScript::setObserver(
            [&name](QDialog &box) { QVERIFY(!saveScreenshot(box, name).isEmpty()); });
        name = "msgbox-information";
        MsgBox::information("Key", nullptr, "Backup",
            "Patient Database successfully backed up at /home/user/Documents/Varnell/"
            "Fitting/KrtDb backup.db",
            true);
        name = "msgbox-question-with-extra";
        MsgBox::questionWithExtra("Key", nullptr, "Exit",
            "There are unsaved changes. Save them first?", false, true, "Save", "Discard", "Cancel",
            "Save and Exit");
    }

private:
    // Lives as long as the test object; init enters it and cleanup leaves it for every test.
    UiScratchFolder scratch;
};

// Creates the QApplication the boxes need and runs the private slots in the order of their
// declaration.
QTEST_MAIN(MsgBoxTest)
#include "msgbox_test.moc"
