#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "app/quilldata.h"
#include "cloud/tidewell.h"
#include "instrument/genericamp.h"
#include "platform/programfolder.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/dialogs/retrievesimulatekd.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgboxscript.h"

// The serial-number dialog of a simulated pair, over the main window and the
// stand-in cloud library.
class RetrieveSimulateKDTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Entered first, because krt-conf.xml and the store path below are both taken from the
        // current folder.
        scratch.enter();
        writeEarLayout("left");
        MsgBoxScript::install();
        platform::setProgramFolder(CLOUD_STANDIN_DIR);
        qputenv("KRT_CLOUD_STORE", QDir::current().filePath("store").toUtf8());
        // Both slots get the same model, so a number with A as its first letter, such as
        // 12AB345678, fits either side, while 12BA123456 fits neither.
        for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
            amp->setAmpType(10);
            amp->noLiveInstrument = true;
            amp->setModelId(143); // the model of letter A
            amp->clearSimulatedSerialNumber();
        }
        glb_data.cloudStatus.clear();
    }
    void cleanup()
    {
        // The database is closed while the scratch folder is still the working folder. Qt Test
        // also calls this after a failed test, so the box script and program folder do not carry
        // over.
        glb_data.closeDatabase();
        MsgBoxScript::uninstall();
        platform::setProgramFolder("");
        scratch.leave();
    }

    void refusedNumbers_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<QString>("text");
        const QString format
            = "Please enter a valid serial number format.\n\nSerial Number %1 doesn't match the "
              "required format of \"##AA######\".  Capital letters are required for the \"A\" "
              "positions, and a number required for \"#\" positions.";
        const QString model
            = "Please enter the correct serial number or simulate the correct model.\n\nThe first "
              "letter in serial number %1 indicates \"%2\" but you are simulating \"%3\".";
        QTest::newRow("empty")
            << QString()
            << "The Serial Number field is empty.\n\nPlease enter a serial number of the required "
               "format: '##AA######'.";
        // Wrong case, a letter in a digit's place, nine and eleven characters, a space. The three
        // numbers with a line feed are ten characters long, so a check of the length alone would
        // let them through.
        for (const char *serial : { "12ab345678", "1AB2345678", "12AB34567", "12AB3456789",
                 "12AB 45678", "12AB34567\n", "1\nAB345678", "12A\n345678" })
            QTest::newRow(serial) << serial << format.arg(serial);
        // This number and the next have the right format and fail only on their first letter: Z
        // stands for no model, B for one that is not simulated here.
        QTest::newRow("letter without a model")
            << "12ZZ123456" << model.arg("12ZZ123456", "Unknown Model", "");
        QTest::newRow("letter of another model")
            << "12BA123456" << model.arg("12BA123456", "BTE", "");
    }
    // A refusal shows exactly one box, leaves the dialog open with the text as entered, stores no
    // number and leaves no calls file in the store.
    void refusedNumbers()
    {
        QFETCH(QString, serial);
        QFETCH(QString, text);
        MainWindow window;
        RetrieveSimulateKD dialog(&window);
        dialog.setSide(0);
        dialog.show();
        QLineEdit *line = dialog.findChild<QLineEdit *>("lineSN");
        // A line feed comes pasted; typed, it would press OK.
        if (serial.contains('\n'))
            line->setText(serial);
        else
            QTest::keyClicks(line, serial);
        okButton(dialog)->click();
        // The count is compared first: a failed comparison ends the test, so the index 0 below is
        // within the list.
        QCOMPARE(MsgBoxScript::shown().size(), 1);
        QCOMPARE(MsgBoxScript::shown()[0].key, QString("SNValidation"));
        QCOMPARE(MsgBoxScript::shown()[0].title, QString("SN Validation Error!"));
        QCOMPARE(MsgBoxScript::shown()[0].text, text);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.findChild<QLineEdit *>("lineSN")->text(), serial);
        QCOMPARE(glb_data.ha1.getSimulatedSerialNumber(), QString());
        QVERIFY(!QFile::exists("store/calls.txt"));
    }

    // Slot 0 drives the right ear: the left ear's number belongs to slot 1. The
    // record was fitted on the right, which the user is told.
    void anAcceptedNumberBringsItsSessions()
    {
        writeEarLayout("right");
        // Slot 0 poses as a live instrument just long enough to save a record under this number,
        // then both slots go back to a simulated pair before the dialog opens.
        glb_data.ha1.noLiveInstrument = false;
        glb_data.ha1.fullSerialNumber = "12AB345678";
        glb_data.ha2.setAmpType(-1);
        QVERIFY(Tidewell().SaveProgramResult());
        glb_data.ha1.noLiveInstrument = true;
        glb_data.ha2.setAmpType(10);

        MainWindow window;
        RetrieveSimulateKD dialog(&window);
        dialog.setSide(0);
        dialog.show();
        QTest::keyClicks(dialog.findChild<QLineEdit *>("lineSN"), "12AB345678");
        okButton(dialog)->click();
        QVERIFY(!dialog.isVisible());
        // Side and slot differ here: side 0 was asked for, the number lands in ha2, and the
        // sessions are found under cloudSides[0].
        QCOMPARE(glb_data.ha2.getSimulatedSerialNumber(), QString("12AB345678"));
        QCOMPARE(glb_data.ha1.getSimulatedSerialNumber(), QString());
        QCOMPARE(glb_data.cloudSides[0].sessionPrograms.size(), 1);
        QCOMPARE(MsgBoxScript::shown().size(), 1);
        QCOMPARE(MsgBoxScript::shown()[0].title, QString("Information!"));
        QCOMPARE(MsgBoxScript::shown()[0].text,
            QString("Database record for Left simulated instrument indicates it was fit on the "
                    "Right.\n\n"
                    "You may view it on this side with no issues."));
    }

    // The number passes the format and model checks, so only the search comes up empty. The slot
    // must not keep a number that brought no sessions.
    void aNumberWithoutSessionsIsForgotten()
    {
        MainWindow window;
        RetrieveSimulateKD dialog(&window);
        dialog.setSide(1);
        dialog.show();
        QTest::keyClicks(dialog.findChild<QLineEdit *>("lineSN"), "12AB000009");
        okButton(dialog)->click();
        QCOMPARE(MsgBoxScript::shown().size(), 1);
        QCOMPARE(MsgBoxScript::shown()[0].text,
            QString("No past fitting session data found in cloud database for serial number "
                    "12AB000009"));
        QCOMPARE(glb_data.ha2.getSimulatedSerialNumber(), QString());
    }

    // The same number is accepted once a side is set, so the refusal comes from the missing
    // setSide call alone.
    void aDialogWithoutASideTakesNoNumber()
    {
        MainWindow window;
        RetrieveSimulateKD dialog(&window);
        dialog.show();
        QTest::keyClicks(dialog.findChild<QLineEdit *>("lineSN"), "12AB345678");
        okButton(dialog)->click();
        QCOMPARE(MsgBoxScript::shown().size(), 1);
        QCOMPARE(MsgBoxScript::shown()[0].text, QString("Serial Number 12AB345678 is not valid."));
        QCOMPARE(glb_data.ha1.getSimulatedSerialNumber(), QString());
        QCOMPARE(glb_data.ha2.getSimulatedSerialNumber(), QString());
    }

    void theTenthCharacterTurnsTheNumberGreen()
    {
        MainWindow window;
        RetrieveSimulateKD dialog(&window);
        dialog.show();
        QLineEdit *line = dialog.findChild<QLineEdit *>("lineSN");
        // Nine characters stay black, the tenth turns the text green, and deleting it turns it
        // black again.
        QTest::keyClicks(line, "12AB34567");
        QCOMPARE(line->palette().color(QPalette::Text), QColor(Qt::black));
        QTest::keyClicks(line, "8");
        QCOMPARE(line->palette().color(QPalette::Text), QColor(Qt::green));
        QVERIFY(!saveScreenshot(dialog, "retrievesimulatekd").isEmpty());
        QTest::keyClick(line, Qt::Key_Backspace);
        QCOMPARE(line->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(dialog.windowTitle(), QString("Retrieve Serial Number"));
    }

private:
    // Writes into the current folder, so the scratch folder must be entered before. Truncating
    // lets a test replace the layout that the setup wrote.
    static void writeEarLayout(const char *position)
    {
        QFile conf("krt-conf.xml");
        conf.open(QIODevice::WriteOnly | QIODevice::Truncate);
        conf.write(QByteArray("<?xml version=\"1.0\"?><root><leftear-position>") + position
            + "</leftear-position></root>");
    }
    // Found by object name: a rename of buttonBox in the form makes findChild return null here.
    static QPushButton *okButton(QDialog &dialog)
    {
        return dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
    }

    UiScratchFolder scratch;
};

QTEST_MAIN(RetrieveSimulateKDTest)
#include "retrievesimulatekd_test.moc"
