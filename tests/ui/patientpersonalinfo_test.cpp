/*
 * Drives the client screen inside the main window against a database with three clients, and
 * checks the form, the window title, glb_data and the stored rows. The list is sorted by last
 * name, so row 0 is John Adams (Id 2), row 1 Anna Miller (Id 3) and row 2 Mary Smith (Id 1).
 * Clicking a row fills the form; the client's audiogram and instrument session are loaded later,
 * when the page is left while the window is active. glb_data and the static clientDataLoaded are
 * shared between tests, so what a test changes there has to be put back.
 */
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "tests/ui/clientscreenfixture.h"
#include "tests/ui/screenshot.h"
#include "ui/audiogram/audiogram.h"
#include "ui/audiogram/audiogramgraph.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/patient/patientpersonalinfo.h"
#include "ui/widgets/filechooserscript.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

struct Client {
    QString first;
    QString last;
    QString patientId;
    // A QVariant, so that storedGenderCodes() can store NULL, an empty string and text beside the
    // codes "1" and "2".
    QVariant gender;
};

// Three clients (Ids 1 to 3) in the order of their Ids, not of their names.
const QList<Client> fixtureClients = {
    { "Mary", "Smith", "P-100", "2" },
    { "John", "Adams", "P-200", "1" },
    { "Anna", "Miller", "P-300", "2" },
};

// Binds five values: the first name twice, once for its column and once for the notes, so Mary
// gets "Notes of Mary". patientId goes to SocialNumber, and the rest is the same for every client.
// A failing QVERIFY leaves only this helper; the calling test goes on, though it is marked as
// failed.
void addClient(const Client &client)
{
    QVERIFY(clientdatabase::execute("INSERT INTO tblPatientInfo (FirstName, LastName, Address, "
                                    "Town, State, ZipCode, MobNumber, PhoneNumber, "
                                    "Email, BirthDay, SocialNumber, Notes, Gender) VALUES (?, ?, "
                                    "'Main St 1', 'Bern', 'BE', '3000', '079', '031', "
                                    "'a@b.ch', '1950-02-03', ?, 'Notes of ' || ?, ?)",
        { client.first, client.last, client.patientId, client.first, client.gender }));
}

} // namespace

// QObject has to stay the first base class, as moc requires.
class PatientPersonalInfoTest : public QObject, public ClientScreenFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        start();
        // Static, so it would keep the value of the previous test and change what a click on a row
        // does.
        patientPersonalInfo::clientDataLoaded = false;
        // The clients must be stored before showStoredClients() lists them.
        for (const Client &client : fixtureClients)
            addClient(client);
        showStoredClients();
    }
    void cleanup()
    {
        // Only the backup and restore test installs this script, but it is removed here because a
        // failed check skips the rest of a test's body.
        FileChooserScript::uninstall();
        stop();
    }

    void freshScreenListsClientsByLastName()
    {
        patientPersonalInfo fresh;
        const auto *list = fresh.findChild<QTableView *>("tableView");
        QStringList names;
        // Column 1 holds the first name and column 2 the last name, the only two columns the list
        // shows.
        for (int row = 0; row < list->model()->rowCount(); ++row)
            names << list->model()->index(row, 2).data().toString();
        QCOMPARE(names, (QStringList { "Adams", "Miller", "Smith" }));
        QVERIFY(glb_data.currentPatientID.isEmpty());
        // With Ids 1 to 3 stored, 4 is suggested as the next patient ID.
        QCOMPARE(fresh.findChild<QLineEdit *>("txtSocialNumber")->text(), QString("4"));
        // The screen is never shown here, so isVisible() would be false for every child;
        // isVisibleTo() tells whether the child would appear with it.
        QVERIFY(!fresh.findChild<QFrame *>("textBoxes")->isVisibleTo(&fresh));
        QVERIFY(!fresh.findChild<QPushButton *>("butSave")->isEnabled());
        QVERIFY(!fresh.findChild<QPushButton *>("butDelete")->isEnabled());
        const QAbstractItemModel *model = list->model();
        QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("First Name"));
        QCOMPARE(model->headerData(11, Qt::Horizontal).toString(), QString("Patient ID"));
        QCOMPARE(model->headerData(5, Qt::Horizontal).toString(), QString("State"));
        for (int column = 0; column < model->columnCount(); ++column)
            QCOMPARE(list->isColumnHidden(column), column != 1 && column != 2);
    }

    void anEmptyListSuggestsOne()
    {
        QVERIFY(clientdatabase::emptyClientTables());
        patientPersonalInfo fresh;
        QCOMPARE(fresh.findChild<QLineEdit *>("txtSocialNumber")->text(), QString("1"));
    }

    void clickingARowLoadsTheClient()
    {
        // Row 2 is Smith, the last by name but the first stored, so the loaded Id is 1. Row
        // numbers and Ids must not be mixed up.
        clickRow(2);
        QCOMPARE(glb_data.currentPatientID, QString("1"));
        QCOMPARE(field("txtFirstName"), QString("Mary"));
        QCOMPARE(field("txtLastName"), QString("Smith"));
        QCOMPARE(field("txtSocialNumber"), QString("P-100"));
        QCOMPARE(field("txtAddress"), QString("Main St 1"));
        QCOMPARE(field("txtTown"), QString("Bern"));
        QCOMPARE(field("txtState"), QString("BE"));
        QCOMPARE(field("txtZipCode"), QString("3000"));
        QCOMPARE(field("txtmobile"), QString("079"));
        QCOMPARE(field("txtPhone"), QString("031"));
        QCOMPARE(field("txtEmail"), QString("a@b.ch"));
        QCOMPARE(field("txtBirthday"), QString("1950-02-03"));
        QCOMPARE(
            screen->findChild<QTextEdit *>("txtNotes")->toPlainText(), QString("Notes of Mary"));
        QCOMPARE(screen->findChild<QComboBox *>("txtGender")->currentText(), QString("Female"));
        QCOMPARE(window->windowTitle(),
            QString("Fitting  (%1 )    [Mary Smith]    L: (No Aid)    R: (No Aid)")
                .arg(glb_data.softwareVersion));
        QVERIFY(button("butSave")->isEnabled() && button("butDelete")->isEnabled());
        QCOMPARE(screen->getBirthDay(), QString("1950-02-03"));
        // The stored code, not the index in the box: Female is entry 1 but code 2.
        QCOMPARE(screen->getGender(), 2);
        QCOMPARE(glb_data.screens().clientGender(), 2);
        // The instruments' fitting reads the birth date from the client screen.
        QCOMPARE(glb_data.ha1.getClientBirthDay(), QString("1950-02-03"));
        // Filling the form sets the same fields a user edits, yet must not count as an edit.
        QVERIFY(screen->recordLoaded && !screen->unsavedChanges);
    }

    void fieldLimits_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("limit");
        QTest::newRow("first name") << "txtFirstName" << 20;
        QTest::newRow("address") << "txtAddress" << 50;
        for (const char *name : { "txtSocialNumber", "txtLastName", "txtBirthday", "txtEmail",
                 "txtTown", "txtState", "txtZipCode", "txtPhone", "txtmobile" })
            QTest::newRow(name) << name << 30;
        // 32767 is QLineEdit's own default, so the search fields have no limit set.
        QTest::newRow("search by first name") << "txtSearchFirstName" << 32767;
        QTest::newRow("search by last name") << "txtSearchLastName" << 32767;
    }
    void fieldLimits()
    {
        QFETCH(QString, field);
        QFETCH(int, limit);
        QLineEdit *line = screen->findChild<QLineEdit *>(field);
        // setText() cuts to the maximum length: of 100 letters 20, 50 or 30 remain, and all 100 in
        // the search fields.
        line->setText(QString(100, 'a'));
        QCOMPARE(line->text().size(), qMin(limit, 100));
        QCOMPARE(line->maxLength(), limit);
    }

    void theListIsReadOnlyWithoutRowNumbers()
    {
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(table->verticalHeader()->isHidden());
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);
    }

    void manufacturer39ShowsOnlyTheGender()
    {
        // Has to be set before the screen is constructed and shown, so that the reduced form is
        // built.
        glb_data.manufacturerIdCache = 39;
        patientPersonalInfo reduced;
        reduced.show();
        // A failing check ends the test at once, so the shared value goes back before the
        // visibility checks.
        glb_data.manufacturerIdCache = -1;
        auto *gender = reduced.findChild<QComboBox *>("txtGender");
        QVERIFY(gender->isVisible());
        QVERIFY(reduced.findChild<QLabel *>("labelGender")->isVisible());
        for (const char *hidden : { "tableView", "groupBoxSearch", "butSave", "butDelete",
                 "butCancel", "txtFirstName", "labelFirstName", "txtNotes", "labelNotes" })
            QVERIFY2(!reduced.findChild<QWidget *>(hidden)->isVisible(), hidden);
        QCOMPARE(gender->size(), QSize(200, 30));
        glb_data.manufacturerIdCache = 39;
        // No client is loaded, and the box starts on code 2; entry 0 then gives code 1.
        QCOMPARE(reduced.getGender(), 2);
        gender->setCurrentIndex(0);
        QCOMPARE(reduced.getGender(), 1);
        glb_data.manufacturerIdCache = -1;
    }

    // A form file counts only as a whole. With one needed widget missing, the built-in form is
    // used, which the caption "Save" shows.
    void aFormFileReplacesTheBuiltInForm_data()
    {
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("saveText");
        QTest::newRow("complete form file") << QString() << "Store";
        QTest::newRow("form file without the gender box") << "txtGender"
                                                          << "Save";
    }
    void aFormFileReplacesTheBuiltInForm()
    {
        QFETCH(QString, removed);
        QFETCH(QString, saveText);
        QFile builtIn(
            qEnvironmentVariable("KRT_TEST_DATA") + "/../../ui/patient/patientpersonalinfo.ui");
        QVERIFY(builtIn.open(QIODevice::ReadOnly));
        QString form = QString::fromUtf8(builtIn.readAll());
        // The changed caption marks the form from the file, so the button's text tells which form
        // was taken.
        form.replace("<string>Save</string>", "<string>Store</string>");
        // Renaming the widget keeps the file a valid form that merely lacks the expected name.
        if (!removed.isEmpty())
            form.replace(QString("name=\"%1\"").arg(removed), "name=\"somethingElse\"");
        QDir().mkpath("style");
        QFile file("style/personalinfo.ui");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(form.toUtf8());
        // Closing writes the buffered text out before the constructor below reads the file.
        file.close();
        patientPersonalInfo loaded;
        QCOMPARE(loaded.findChild<QPushButton *>("butSave")->text(), saveText);
        // Exactly one button: a form that was turned down must leave none of its widgets beside
        // the built-in ones.
        QCOMPARE(loaded.findChildren<QPushButton *>("butSave").size(), 1);
        // Aalto sorts before Adams, so the new client is row 0 in the click below.
        addClient({ "Eve", "Aalto", "P-900", "1" });
        loaded.refreshTable();
        auto *list = loaded.findChild<QTableView *>("tableView");
        QMetaObject::invokeMethod(list, "clicked", Q_ARG(QModelIndex, list->model()->index(0, 1)));
        QCOMPARE(loaded.findChild<QLineEdit *>("txtFirstName")->text(), QString("Eve"));
        QVERIFY(loaded.findChild<QComboBox *>("txtGender"));
        QVERIFY(!loaded.findChild<QWidget *>("somethingElse"));
    }

    // Anything but "1" and "2" shows Female while getGender() still gives 0, so the text in the
    // box alone does not tell the code.
    void storedGenderCodes_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("code");
        QTest::newRow("1") << QVariant("1") << "Male" << 1;
        QTest::newRow("2") << QVariant("2") << "Female" << 2;
        QTest::newRow("0") << QVariant("0") << "Female" << 0;
        QTest::newRow("empty") << QVariant("") << "Female" << 0;
        // A null QVariant is bound as SQL NULL, unlike the empty string in the row above.
        QTest::newRow("null") << QVariant() << "Female" << 0;
        QTest::newRow("text") << QVariant("x") << "Female" << 0;
    }
    void storedGenderCodes()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, shown);
        QFETCH(int, code);
        addClient({ "Zoe", "Zimmer", "P-400", stored });
        screen->refreshTable();
        // Zimmer sorts after Smith, which puts the new client in row 3.
        clickRow(3);
        QCOMPARE(screen->findChild<QComboBox *>("txtGender")->currentText(), shown);
        QCOMPARE(screen->getGender(), code);
    }

    void editsAreTrackedOnlyForALoadedClient()
    {
        // No client is loaded yet, so typing here is not tracked as a change.
        QTest::keyClicks(edit("txtFirstName"), "Jo");
        QVERIFY(!screen->unsavedChanges);
        clickRow(0);
        QTest::keyClicks(edit("txtTown"), "x");
        QVERIFY(screen->unsavedChanges);
        clickRow(1);
        QVERIFY(!screen->unsavedChanges);
        // Anna Miller is stored as Female, so entry 0 is a real change; choosing the entry already
        // shown would send no signal.
        screen->findChild<QComboBox *>("txtGender")->setCurrentIndex(0);
        QVERIFY(screen->unsavedChanges);
    }

    // butCancel starts a new client. John Adams is Male, so the return to Female shows that the
    // gender box is reset as well.
    void newClearsTheFormAndSuggestsTheNextId()
    {
        clickRow(0);
        button("butCancel")->click();
        QVERIFY(glb_data.currentPatientID.isEmpty());
        QCOMPARE(field("txtFirstName"), QString());
        QCOMPARE(field("txtSocialNumber"), QString("4"));
        QCOMPARE(screen->findChild<QComboBox *>("txtGender")->currentText(), QString("Female"));
        QVERIFY(!table->currentIndex().isValid());
        QCOMPARE(window->windowTitle(),
            QString("Fitting  (%1 )    L: (No Aid)    R: (No Aid)").arg(glb_data.softwareVersion));
        QVERIFY(!screen->hasAudiogram);
    }

    void languageChangeKeepsTheGenderAndItsCodes()
    {
        clickRow(0);
        auto *gender = screen->findChild<QComboBox *>("txtGender");
        gender->setCurrentIndex(0);
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers the event before it returns, so the checks can follow directly.
        QCoreApplication::sendEvent(screen, &change);
        // Still two entries: the new texts must replace the old ones and not be added to them, and
        // each entry must keep its code.
        QCOMPARE(gender->count(), 2);
        QCOMPARE(gender->currentText(), QString("Male"));
        QCOMPARE(gender->itemData(0).toInt(), 1);
        QCOMPARE(gender->itemData(1).toInt(), 2);
    }

    // ACValues holds 26 values, 13 for each ear, with -15 where there is no value and an "m" after
    // a masked one. In the newer row entry 4 is 40 for the first ear and 45m for the second, which
    // gives audiogramAC[0][4] = 40 and audiogramAC[1][4] = 45 with its mask set.
    void leavingThePageLoadsTheNewestAudiogramOnce()
    {
        QSqlQuery store(*glb_data.dbConnection);
        QVERIFY(store.exec(
            "INSERT INTO tblAudiograms (audiogram_date, ACValues, BCValues, UCValues, Client_ID) "
            "VALUES ('100', '-15,-15,-15,-15,20,-15,30,-15,-15,-15,-15,-15,-15,"
            "-15,-15,-15,-15,25m,-15,-15,-15,-15,-15,-15,-15,-15', '', '', 1)"));
        QVERIFY(store.exec(
            "INSERT INTO tblAudiograms (audiogram_date, ACValues, BCValues, UCValues, Client_ID) "
            "VALUES ('200', '-15,-15,-15,-15,40,-15,50,-15,-15,-15,-15,-15,-15,"
            "-15,-15,-15,-15,45m,-15,-15,-15,-15,-15,-15,-15,-15', '', '', 1)"));
        showAndActivate();
        clickRow(2);
        window->when_butAudiogram_clicked();
        QVERIFY(patientPersonalInfo::clientDataLoaded);
        QVERIFY(screen->hasAudiogram);
        QCOMPARE(glb_data.audiogramAC[0][4], 40);
        QCOMPARE(glb_data.audiogramAC[1][4], 45);
        AudiogramGraph *right = window->audiogramScreen()->graphFrame2();
        QCOMPARE(right->curveNodes(1, 0), (QList<QPointF> { { 4, 45 } }));
        QCOMPARE(right->maskedList[0][1], (QList<bool> { true }));
        // The first ear has two points (40 and 50) and the second one (45m), three in all for type
        // 0. The other two value lists are empty, so their curves have none.
        for (int type = 0; type < 3; ++type)
            QCOMPARE(right->curveNodes(1, type).size()
                    + window->audiogramScreen()->graphFrame1()->curveNodes(0, type).size(),
                type == 0 ? 3 : 0);
        QVERIFY(!saveScreenshot(*window->audiogramScreen(), "audiogram_loaded_client").isEmpty());
        // A marker value: leaving the page a second time must not load again, or 40 would replace
        // 70.
        glb_data.audiogramAC[0][4] = 70;
        window->when_butDemographicInfo_clicked();
        window->when_butAudiogram_clicked();
        QCOMPARE(glb_data.audiogramAC[0][4], 70);
    }

    void leavingThePageLoadsTheNewestSessionOnce()
    {
        // A Calder session is never compared with a detected instrument.
        QVERIFY(clientdatabase::execute(
            "INSERT INTO tblPatientInstruments (ClientNumber, WhichEar, AmpType, "
            "ModellID, StorageTime) VALUES (1, 0, '100', '77', '500')"));
        // The older session is stored second, so the test passes only if StorageTime decides and
        // not the order of insertion.
        QVERIFY(clientdatabase::execute(
            "INSERT INTO tblPatientInstruments (ClientNumber, WhichEar, AmpType, "
            "ModellID, StorageTime) VALUES (1, 0, '100', '76', '400')"));
        // Starts as false, so that the true found below can come only from the load.
        glb_data.skipOverwriteQuestion = false;
        showAndActivate();
        clickRow(2);
        window->when_butAudiogram_clicked();
        QCOMPARE(glb_data.ha1.ampType(), 100);
        QCOMPARE(glb_data.ha1.getModelId(), 77);
        QVERIFY(glb_data.ha1.noLiveInstrument);
        // The session is stored for ear 0 alone, so the other slot stays empty at -1.
        QCOMPARE(glb_data.ha2.ampType(), -1);
        QVERIFY(glb_data.skipOverwriteQuestion);
        // Would turn back into 77 if the second leaving loaded the session again.
        glb_data.ha1.modelId = 12;
        window->when_butDemographicInfo_clicked();
        window->when_butAudiogram_clicked();
        QCOMPARE(glb_data.ha1.getModelId(), 12);
        window->instrumentScreen()->clickSimulate();
    }

    // Leaving the page without a client already sets clientDataLoaded. The next click on a row
    // then empties the instrument slot, clears that flag and raises the two question flags, which
    // are set to false first so that the change is visible.
    void aClickAfterTheAutomaticLoadPressesSimulate()
    {
        showAndActivate();
        window->when_butAudiogram_clicked();
        QVERIFY(patientPersonalInfo::clientDataLoaded);
        glb_data.ha1.setAmpType(21);
        glb_data.ha1.modelId = 5;
        glb_data.audiogramNotStored = false;
        glb_data.skipOverwriteQuestion = false;
        clickRow(0);
        QCOMPARE(glb_data.ha1.ampType(), -1);
        QVERIFY(!patientPersonalInfo::clientDataLoaded);
        QVERIFY(glb_data.audiogramNotStored && glb_data.skipOverwriteQuestion);
    }

    // Does without showAndActivate(), so the page is left with no active window and
    // clientDataLoaded stays false.
    void anInactiveWindowLoadsNothing()
    {
        window->when_butDemographicInfo_clicked();
        window->when_butAudiogram_clicked();
        QVERIFY(!patientPersonalInfo::clientDataLoaded);
    }

    void leavingWithoutAnAudiogramEmptiesTheAudiogramScreen()
    {
        showAndActivate();
        // Puts a point on the graph that belongs to no client. John Adams has no audiogram, so
        // leaving his page must remove the point and bring the value back to -15.
        window->audiogramScreen()->graphFrame1()->nodeValueEntered(4, 50, 0, 0);
        clickRow(0);
        window->when_butAudiogram_clicked();
        QVERIFY(!screen->hasAudiogram);
        QVERIFY(window->audiogramScreen()->graphFrame1()->curveNodes(0, 0).isEmpty());
        QCOMPARE(glb_data.audiogramAC[0][4], -15);
    }

    // Page 1 is the client page and page 2 the one being opened. PressExtra is the third button,
    // Cancel: the edit stays in the form but is not stored.
    void unsavedEditsAreAskedAboutWhenLeaving_data()
    {
        QTest::addColumn<int>("reply");
        QTest::addColumn<QString>("townAfter");
        QTest::addColumn<int>("pageAfter");
        QTest::newRow("no restores the stored values") << int(MsgBoxScript::PressNo) << "Bern" << 2;
        QTest::newRow("yes saves") << int(MsgBoxScript::PressYes) << "Bernx" << 2;
        QTest::newRow("cancel returns to the page")
            << int(MsgBoxScript::PressExtra) << "Bernx" << 1;
    }
    void unsavedEditsAreAskedAboutWhenLeaving()
    {
        QFETCH(int, reply);
        QFETCH(QString, townAfter);
        QFETCH(int, pageAfter);
        showAndActivate();
        clickRow(2);
        QTest::keyClicks(edit("txtTown"), "x");
        // The question is answered while the page is being left, so the reply has to be queued
        // first.
        MsgBoxScript::queue(MsgBoxScript::Reply(reply));
        window->when_butAudiogram_clicked();
        QCOMPARE(MsgBoxScript::shown().size(), 1);
        const ShownMessageBox box = MsgBoxScript::shown().first();
        QCOMPARE(box.key, QString("Patient changes"));
        QCOMPARE(box.title, QString("Patient has changed"));
        QCOMPARE(box.text, QString("Do you want to save the changes to patient?"));
        QCOMPARE(box.buttons.mid(0, 3), (QStringList { "Yes", "No", "Cancel" }));
        QCOMPARE(field("txtTown"), townAfter);
        // The return to the client page may come only after further events, so the page index is
        // polled.
        QTRY_COMPARE(window->findChild<QStackedWidget *>("mainScreen")->currentIndex(), pageAfter);
        // Looks in the database, since after Cancel the form shows "Bernx" too; only Yes stores
        // it.
        QCOMPARE(clientdatabase::count("SELECT count(*) FROM tblPatientInfo WHERE Town = 'Bernx'"),
            reply == MsgBoxScript::PressYes ? 1 : 0);
    }

    // A backup or a restore closes the client: the form no longer shows it.
    void aBackupOrARestoreEmptiesTheForm_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("backup") << "actionBackup";
        QTest::newRow("restore") << "actionRestore";
    }
    void aBackupOrARestoreEmptiesTheForm()
    {
        QFETCH(QString, action);
        const QString backup = QDir::current().filePath("backup.db");
        // Taken before anything is opened, so that the restore has a complete database file to
        // read.
        QVERIFY(QFile::copy(glb_data.dataFolder() + "KrtDb.db", backup));
        showAndActivate();
        clickRow(2);
        QCOMPARE(field("txtTown"), QString("Bern"));
        // The replies and the path are queued ahead because trigger() runs the whole action,
        // questions included, before it returns.
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        FileChooserScript::install();
        // A backup writes to a new file, whereas a restore reads the copy made above.
        FileChooserScript::queue(
            action == "actionBackup" ? QDir::current().filePath("mine.db") : backup);
        window->findChild<QAction *>(action)->trigger();
        QVERIFY(glb_data.currentPatientID.isEmpty());
        // txtSocialNumber is empty too, unlike after butCancel, which suggests the next number.
        for (const char *name : { "txtFirstName", "txtLastName", "txtTown", "txtSocialNumber" })
            QVERIFY2(field(name).isEmpty(), name);
        QVERIFY(!screen->recordLoaded && !screen->unsavedChanges);
    }

    // Typed details of a client not yet saved are named when the program ends.
    void theExitQuestionNamesTypedClientDetails()
    {
        showAndActivate();
        clickRow(2);
        QTest::keyClicks(edit("txtTown"), "x");
        // No to the exit question must leave the window open.
        MsgBoxScript::queue(MsgBoxScript::PressNo);
        window->close();
        QVERIFY(window->isVisible());
        QCOMPARE(MsgBoxScript::shown().last().text,
            QString("You have unsaved client details. Are you sure you want to exit the "
                    "application?"));
    }

    // No goes back to the client whose form is open, not to the list's current
    // row: after a keyboard move to another client, or a search that hides it.
    void noKeepsTheLoadedClient_data()
    {
        QTest::addColumn<QString>("search");
        QTest::newRow("current row moved") << QString();
        QTest::newRow("search hides the client") << "Ad";
    }
    void noKeepsTheLoadedClient()
    {
        QFETCH(QString, search);
        // Mary (Id 1) gets 20 and Anna (Id 3) gets 40 at entry 4, so the value loaded at the end
        // tells whose audiogram it is.
        QVERIFY(clientdatabase::execute(
            "INSERT INTO tblAudiograms (audiogram_date, ACValues, BCValues, UCValues, "
            "Client_ID) VALUES ('100', '-15,-15,-15,-15,20', '', '', 1)"));
        QVERIFY(clientdatabase::execute(
            "INSERT INTO tblAudiograms (audiogram_date, ACValues, BCValues, UCValues, "
            "Client_ID) VALUES ('100', '-15,-15,-15,-15,40', '', '', 3)"));
        showAndActivate();
        clickRow(2);
        QCOMPARE(glb_data.currentPatientID, QString("1"));
        // Moves the current row to Anna without the clicked signal, as the arrow keys do, so the
        // form still holds Mary.
        if (search.isEmpty())
            table->setCurrentIndex(table->model()->index(1, 1));
        else
            QTest::keyClicks(edit("txtSearchLastName"), search);
        // The edit belongs to Mary, although the list now points to another client or no longer
        // shows her.
        QTest::keyClicks(edit("txtTown"), "x");
        MsgBoxScript::queue(MsgBoxScript::PressNo);
        window->when_butAudiogram_clicked();
        QCOMPARE(MsgBoxScript::shown().size(), 1);
        QCOMPARE(glb_data.currentPatientID, QString("1"));
        QCOMPARE(field("txtFirstName"), QString("Mary"));
        QCOMPARE(field("txtTown"), QString("Bern"));
        QVERIFY(patientPersonalInfo::clientDataLoaded);
        // 40 here would mean that the current row was followed instead of the open form.
        QCOMPARE(glb_data.audiogramAC[0][4], 20);
        QCOMPARE(
            clientdatabase::count("SELECT count(*) FROM tblPatientInfo WHERE Town = 'Bernx'"), 0);
    }

    // The model is placed while clientDataLoaded is still false, so the click on the row leaves
    // the slot alone. Leaving the page must then keep the simulated model and load nothing, unlike
    // in aClickAfterTheAutomaticLoadPressesSimulate(), where the load came first.
    void aSimulatedModelInASlotBlocksTheAutomaticLoad()
    {
        showAndActivate();
        glb_data.ha1.setAmpType(21);
        glb_data.ha1.noLiveInstrument = true;
        glb_data.ha1.modelId = 5;
        clickRow(0);
        window->when_butAudiogram_clicked();
        QVERIFY(!patientPersonalInfo::clientDataLoaded);
        // Empties the slot by hand, as the model would otherwise block the automatic load in later
        // tests.
        glb_data.ha1.setAmpType(-1);
        glb_data.ha1.modelId = -1;
    }

    void screenshots()
    {
        window->resize(1700, 860);
        window->show();
        window->when_butDemographicInfo_clicked();
        QVERIFY(!saveScreenshot(*window, "client_list").isEmpty());
        clickRow(1);
        QVERIFY(!saveScreenshot(*window, "client_loaded").isEmpty());
    }

private:
    // Activation is granted by the window system some time after the request, so it is waited for;
    // without an active window nothing is loaded. The client page is opened last, so that the next
    // when_butAudiogram_clicked() really leaves it.
    void showAndActivate()
    {
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->when_butDemographicInfo_clicked();
    }
    // setCurrentIndex() does not send clicked, which is the signal that loads a client, so it is
    // sent by name afterwards. Column 1 is used because column 0 is hidden.
    void clickRow(int row)
    {
        const QModelIndex index = table->model()->index(row, 1);
        table->setCurrentIndex(index);
        QMetaObject::invokeMethod(table, "clicked", Q_ARG(QModelIndex, index));
    }
    QLineEdit *edit(const char *name) const { return screen->findChild<QLineEdit *>(name); }
    // Dereferences the result of edit(), so the name must be that of a line edit on the screen.
    QString field(const char *name) const { return edit(name)->text(); }
    QPushButton *button(const char *name) const { return screen->findChild<QPushButton *>(name); }
};

// Creates the application and runs each slot with its data rows; the moc output is included below
// because the class is declared in this .cpp file.
QTEST_MAIN(PatientPersonalInfoTest)
#include "patientpersonalinfo_test.moc"
