/*
 * Drives the InstrumentReplacement dialog by the object names of its widgets and checks which
 * slots it asks about, what it says and when it can be answered. The dialog takes the detected
 * serial numbers, the ear sides and the automatic writing flag from the global glb_data, so each
 * test sets these before it builds a dialog. The calls then go in a fixed order: setEarLabels(), a
 * setInfo call for each slot that differs, and setDifferenceMessages() where the description is
 * tested.
 */
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "tests/ui/screenshot.h"
#include "ui/dialogs/instrumentreplacement.h"

class InstrumentReplacementTest : public QObject
{
    Q_OBJECT

private slots:
    // The screens look as the program folder's style draws them.
    void initTestCase() { copyProgramStyle(); }
    // Qt Test runs this before every data row as well, so a row that swaps the sides does not
    // affect the next one.
    void init()
    {
        glb_data.ha1.setSide(0);
        glb_data.ha2.setSide(1);
        glb_data.ha1.fullSerialNumber = "12-3456789";
        glb_data.ha2.fullSerialNumber = "12-3456790";
        glb_data.autoLoad = 0;
    }
    // Runs after a failed test too, because a failing QCOMPARE or QVERIFY only returns from the
    // test function. The sides are left as they are, since init() sets them again.
    void cleanup()
    {
        glb_data.ha1.clearFullSerialNumber();
        glb_data.ha2.clearFullSerialNumber();
        glb_data.autoLoad = 0;
    }

    // The left ear is the replaced one in both rows, but it sits in slot 0 and then in slot 1.
    // This shows that the description follows the side of the slot and not its number. The titles
    // are listed in slot order.
    void onlyTheReplacedSlotIsAsked_data()
    {
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("leftEarFirst");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("slot 0, the left ear") << 0 << true
                                              << "The Left Ear instrument is different than the "
                                                 "instrument in the session you have opened."
                                              << QStringList { "Left Ear", "Right Ear" };
        QTest::newRow("slot 1, the left ear") << 1 << false
                                              << "The Left Ear instrument is different than the "
                                                 "instrument in the session you have opened."
                                              << QStringList { "Right Ear", "Left Ear" };
    }
    void onlyTheReplacedSlotIsAsked()
    {
        QFETCH(int, slot);
        QFETCH(bool, leftEarFirst);
        QFETCH(QString, description);
        QFETCH(QStringList, titles);
        // Set before the dialog exists, so it does not matter which of its calls reads the sides.
        glb_data.ha1.setSide(leftEarFirst ? 0 : 1);
        glb_data.ha2.setSide(leftEarFirst ? 1 : 0);
        InstrumentReplacement dialog;
        dialog.setEarLabels();
        if (slot == 0)
            dialog.setInfo1("12-1111111");
        else
            dialog.setInfo2("12-2222222");
        dialog.setDifferenceMessages();

        QCOMPARE(label(dialog, "labelDescription"), description);
        QCOMPARE(QStringList({ group(dialog, 1)->title(), group(dialog, 2)->title() }), titles);
        QCOMPARE(group(dialog, 1)->isEnabled(), slot == 0);
        QCOMPARE(group(dialog, 2)->isEnabled(), slot == 1);
        // Slots count from 0 and widget names from 1: slot 1 gives "2", hence ha2SN, session2SN
        // and radioButSession2.
        const QString n = QString::number(slot + 1);
        QCOMPARE(label(dialog, "ha" + n + "SN"), QString(slot == 0 ? "12-3456789" : "12-3456790"));
        QCOMPARE(
            label(dialog, "session" + n + "SN"), QString(slot == 0 ? "12-1111111" : "12-2222222"));
        // The slot that is not asked about shows no number, although init() gave it one in
        // glb_data.
        QCOMPARE(label(dialog, slot == 0 ? "ha2SN" : "ha1SN"), QString("n/a"));

        QDialogButtonBox *box = dialog.findChild<QDialogButtonBox *>("buttonBox");
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QString("Ok"));
        dialog.findChild<QRadioButton *>("radioButSession" + n)->click();
        QVERIFY(box->isEnabled());
    }

    void bothSlotsNeedAnAnswerEach()
    {
        InstrumentReplacement dialog;
        dialog.setEarLabels();
        dialog.setInfo1("12-1111111");
        dialog.setInfo2("12-2222222");
        dialog.setDifferenceMessages();
        QCOMPARE(label(dialog, "labelDescription"),
            QString("The detected instruments are different than the instruments in the session "
                    "you have opened."));
        QDialogButtonBox *box = dialog.findChild<QDialogButtonBox *>("buttonBox");
        dialog.findChild<QRadioButton *>("radioButHA1")->click();
        QVERIFY(!box->isEnabled());
        // Changes the answer within the first group. After two clicks the second group is still
        // open, so a dialog that counted clicks instead of answered groups would fail here.
        dialog.findChild<QRadioButton *>("radioButSession1")->click();
        QVERIFY2(!box->isEnabled(), "still one answer in one group");
        dialog.findChild<QRadioButton *>("radioButHA2")->click();
        QVERIFY(box->isEnabled());
        dialog.show();
        QVERIFY(!saveScreenshot(dialog, "instrument-replacement-both-slots").isEmpty());
    }

    void theWarningsFollowAutomaticWriting()
    {
        // The flag is set before each dialog is built, and each value gets a fresh dialog.
        for (int autoLoad : { 0, 1 }) {
            glb_data.autoLoad = autoLoad;
            InstrumentReplacement dialog;
            // isVisible() is true only when all parents are shown too, so without this the check
            // for autoLoad 1 could not pass.
            dialog.show();
            dialog.setEarLabels();
            QCOMPARE(dialog.findChild<QLabel *>("label_warning_R")->isVisible(), autoLoad == 1);
            QCOMPARE(dialog.findChild<QLabel *>("label_warning_L")->isVisible(), autoLoad == 1);
        }
    }

    void escapeKeepsTheDialogOpen()
    {
        InstrumentReplacement dialog;
        dialog.setEarLabels();
        dialog.setInfo1("12-1111111");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A plain QDialog rejects itself on Escape; this one has to stay until it is answered.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
        // Only slot 0 was given a session number, so one answer is enough to make Ok work.
        dialog.findChild<QRadioButton *>("radioButHA1")->click();
        dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

private:
    // The name must exist in the dialog: findChild() returns null for an unknown one, and the
    // result is used at once.
    static QString label(QDialog &dialog, const QString &name)
    {
        return dialog.findChild<QLabel *>(name)->text();
    }
    static QGroupBox *group(QDialog &dialog, int n)
    {
        return dialog.findChild<QGroupBox *>("groupBox" + QString::number(n));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included below.
QTEST_MAIN(InstrumentReplacementTest)
#include "instrumentreplacement_test.moc"
