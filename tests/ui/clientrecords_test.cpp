/*
 * Drives the client page of a main window and checks what is stored, shown and asked. Before a
 * test row runs, init() opens the window, inserts three clients and reloads the table; cleanup()
 * closes it all again. A test fills the form through edit(), picks a client with clickClient() and
 * presses the page's own buttons. Answers to message boxes are queued in MsgBoxScript ahead of the
 * click that opens the box, and the boxes are read back afterwards. Results are then compared with
 * row counts, quoted column values and the global glb_data.
 */
#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTableView>
#include <QtTest>

#include "app/quilldata.h"
#include "database/clienttables.h"
#include "tests/ui/clientscreenfixture.h"
#include "tests/ui/screenshot.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/patient/patientpersonalinfo.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

using clientdatabase::count;

// QVERIFY returns from this helper alone: a failed statement marks the test as failed, yet the
// calling test runs on.
void execute(const QString &statement, const QVariantList &values = {})
{
    QVERIFY(clientdatabase::execute(statement, values));
}

// The client's text fields: their column, their limit for typing and whether
// the save needs them.
const struct {
    const char *column;
    // Counted in characters; the round-trip test stores texts of exactly this length and one more,
    // so 20 gives texts of 20 and 21.
    int limit;
    bool required;
} lineFields[] = {
    { "FirstName", 20, true },
    { "LastName", 30, true },
    { "Address", 50, false },
    { "Town", 30, false },
    { "MobNumber", 30, false },
    { "PhoneNumber", 30, false },
    { "Email", 30, false },
    { "SocialNumber", 30, false },
    { "ZipCode", 30, false },
    { "State", 30, false },
    { "BirthDay", 30, false },
};

} // namespace

// Saving, searching and deleting clients on the real database: clients 1
// "Jörg O'Neil" (P-7), 2 "Ann Lee" (AB-1) and 3 "Bo 100%" with a null Patient ID.
class ClientRecordsTest : public QObject, public ClientScreenFixture
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each data row, so the tests may count on ids 1 to 3 and on 4 for
    // the next client.
    void init()
    {
        start();
        // glb_data outlives a test, so a 1 left by a row of requiredFields() could otherwise make
        // later saves demand a Patient ID.
        glb_data.forcePatientID = 0;
        // The ids come from the order of these inserts, since start() has reset the id counter;
        // reordering them would break the tests that click a client by number.
        execute("INSERT INTO tblPatientInfo (FirstName, LastName, SocialNumber, Gender) VALUES (?, "
                "?, ?, '1')",
            { "Jörg", "O'Neil", "P-7" });
        execute("INSERT INTO tblPatientInfo (FirstName, LastName, SocialNumber, Gender) VALUES (?, "
                "?, ?, '2')",
            { "Ann", "Lee", "AB-1" });
        execute(
            "INSERT INTO tblPatientInfo (FirstName, LastName, SocialNumber) VALUES (?, ?, NULL)",
            { "Bo", "100%" });
        // The window was built before the clients were inserted, so its table has to be read
        // again.
        showStoredClients();
    }
    void cleanup() { stop(); }

    // An empty warning stands for a save that goes through. The wording depends on force: with 1
    // the message also names the Patient ID, even when the missing field is the last name.
    void requiredFields_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("patientId");
        QTest::addColumn<int>("force");
        QTest::addColumn<QString>("warning");
        const QString two = "You must enter the required fields: First Name and Last Name.";
        const QString three
            = "You must enter the required fields: First Name, Last Name, and Patient ID.";
        QTest::newRow("no last name") << "Eva"
                                      << ""
                                      << "9" << 0 << two;
        QTest::newRow("no first name") << ""
                                       << "Roth"
                                       << "9" << 0 << two;
        QTest::newRow("no Patient ID while forced") << "Eva"
                                                    << "Roth"
                                                    << "" << 1 << three;
        QTest::newRow("no last name while forced") << "Eva"
                                                   << ""
                                                   << "9" << 1 << three;
        QTest::newRow("blanks count as filled") << " "
                                                << " "
                                                << "" << 0 << QString();
        QTest::newRow("no Patient ID needed") << "Eva"
                                              << "Roth"
                                              << "" << 0 << QString();
    }
    void requiredFields()
    {
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, patientId);
        QFETCH(int, force);
        QFETCH(QString, warning);
        glb_data.forcePatientID = force;
        newClient(first, last, patientId);
        const QList<ShownMessageBox> shown = MsgBoxScript::shown();
        QCOMPARE(shown.isEmpty(), warning.isEmpty());
        if (!warning.isEmpty()) {
            QCOMPARE(shown.first().key, QString("Patient no entered"));
            QCOMPARE(shown.first().title, QString("Enter Patient Data"));
            QCOMPARE(shown.first().text, warning);
        }
        // Three clients come from init(), so a stored one makes 4 and a refused one leaves 3.
        QCOMPARE(count("SELECT count(*) FROM tblPatientInfo"), warning.isEmpty() ? 4 : 3);
        // The flag has to be down after a refused save as well, although the typed names are not
        // stored.
        QVERIFY(!screen->unsavedChanges);
    }

    void duplicatePatientIds_data()
    {
        QTest::addColumn<QString>("patientId");
        QTest::addColumn<bool>("refused");
        // Matches the stored P-7 once the blanks are trimmed and case is ignored.
        QTest::newRow("same letters in another case") << " p-7 " << true;
        // As a LIKE pattern % would match P-7 and AB-1, and the save would be refused.
        QTest::newRow("percent sign is literal") << "%" << false;
        // As a LIKE pattern the underscore would stand for the hyphen of P-7.
        QTest::newRow("underscore is literal") << "P_7" << false;
        QTest::newRow("a new one") << "P-8" << false;
    }
    void duplicatePatientIds()
    {
        QFETCH(QString, patientId);
        QFETCH(bool, refused);
        newClient("Eva", "Roth", patientId);
        QCOMPARE(count("SELECT count(*) FROM tblPatientInfo"), refused ? 3 : 4);
        if (refused) {
            QCOMPARE(MsgBoxScript::shown().first().title, QString("Patient ID Number Exists"));
            QCOMPARE(MsgBoxScript::shown().first().text,
                QString(
                    "Another patient record with the same Patient ID Number exists. Use a "
                    "different Patient "
                    "ID or use the search option to find the other patient record and update it."));
        }
    }

    void sameNameIsAskedAbout_data()
    {
        QTest::addColumn<int>("reply");
        QTest::addColumn<int>("clients");
        QTest::newRow("yes stores a second one") << int(MsgBoxScript::PressYes) << 4;
        QTest::newRow("no stores nothing") << int(MsgBoxScript::PressNo) << 3;
        QTest::newRow("closed stores nothing") << int(MsgBoxScript::CloseWindow) << 3;
    }
    void sameNameIsAskedAbout()
    {
        QFETCH(int, reply);
        QFETCH(int, clients);
        MsgBoxScript::queue(MsgBoxScript::Reply(reply));
        // The stored name is Jörg O'Neil: the clash is found although the case differs. The empty
        // Patient ID keeps the other duplicate check out of play.
        newClient("JöRG", "o'neil", "");
        QCOMPARE(MsgBoxScript::shown().size(), 1);
        QCOMPARE(MsgBoxScript::shown().first().title, QString("Patient Name Exists"));
        QCOMPARE(count("SELECT count(*) FROM tblPatientInfo"), clients);
    }

    void insertThenUpdateKeepsTheClientCurrent()
    {
        newClient("Eva", "Roth", "P-9");
        // Three clients precede it, so the new one gets id 4, and the form stays on it: the next
        // save updates instead of adding.
        QCOMPARE(glb_data.currentPatientID, QString("4"));
        QCOMPARE(edit("txtFirstName")->text(), QString("Eva"));
        edit("txtLastName")->setText("Abbot");
        button("butSave")->click();
        QCOMPARE(glb_data.currentPatientID, QString("4"));
        // The list is ordered by last name: 100%, Abbot, Lee, O'Neil. Renaming Roth to Abbot moves
        // the client from row 3 to row 1, and the selection follows.
        QCOMPARE(table->currentIndex().row(), 1);
        QCOMPARE(
            count("SELECT count(*) FROM tblPatientInfo WHERE LastName = 'Abbot' AND Gender = '2'"),
            1);
        QCOMPARE(count("SELECT count(*) FROM tblPatientInfo"), 4);
    }

    // The menu's save on the client page: its word in the status bar only when
    // the form was stored.
    void theMenuSaysClientSavedOnlyAfterASave_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("patientId");
        QTest::addColumn<bool>("saved");
        for (const char *action : { "actionSave", "actionSave_New_Session" }) {
            QTest::addRow("%s, a new client", action) << action << "Eva"
                                                      << "P-9" << true;
            QTest::addRow("%s, no first name", action) << action << ""
                                                       << "P-9" << false;
            QTest::addRow("%s, a Patient ID taken", action) << action << "Eva"
                                                            << "AB-1" << false;
        }
    }
    void theMenuSaysClientSavedOnlyAfterASave()
    {
        QFETCH(QString, action);
        QFETCH(QString, first);
        QFETCH(QString, patientId);
        QFETCH(bool, saved);
        window->when_butDemographicInfo_clicked();
        QCOMPARE(window->currentPage(), int(PageClient));
        // Without this an older message could be taken for the action's own.
        window->statusBar()->clearMessage();
        // The form is filled by hand because newClient() would press the save button itself, and
        // here the menu action has to do the saving.
        button("butCancel")->click();
        edit("txtFirstName")->setText(first);
        edit("txtLastName")->setText("Roth");
        edit("txtSocialNumber")->setText(patientId);
        window->findChild<QAction *>(action)->trigger();
        QCOMPARE(count("SELECT count(*) FROM tblPatientInfo"), saved ? 4 : 3);
        QCOMPARE(
            window->statusBar()->currentMessage(), saved ? QString("Client saved") : QString());
    }

    void anEditAfterASearchStillUpdatesTheLoadedClient()
    {
        clickClient(1);
        // The list shrinks to Lee and O'Neil while the form still holds client 1; the save must go
        // by the loaded client, not by the list.
        edit("txtSearchLastName")->setText("e");
        edit("txtTown")->setText("Basel");
        button("butSave")->click();
        QVERIFY(MsgBoxScript::shown().isEmpty());
        QCOMPARE(count("SELECT count(*) FROM tblPatientInfo"), 3);
        QCOMPARE(count("SELECT count(*) FROM tblPatientInfo WHERE Id = 1 AND Town = 'Basel'"), 1);
    }

    void aNameClashOnUpdateSaysSo()
    {
        clickClient(2);
        // Upper case Ö against the stored ö: SQLite's built-in case folding covers ASCII letters
        // alone, so finding this clash takes a comparison that knows more letters.
        edit("txtFirstName")->setText("JÖRG");
        edit("txtLastName")->setText("O'NEIL");
        button("butSave")->click();
        QCOMPARE(MsgBoxScript::shown().size(), 1);
        QCOMPARE(MsgBoxScript::shown().first().title, QString("Patient Name Exists"));
        QCOMPARE(count("SELECT count(*) FROM tblPatientInfo WHERE LastName = 'Lee'"), 1);
    }

    // Both search texts match anywhere in a name, ignoring case and outer blanks, and the expected
    // last names are in list order.
    void searchMatchesLiterally_data()
    {
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<QString>("lastName");
        QTest::addColumn<QStringList>("listed");
        QTest::newRow("nothing typed lists every client")
            << ""
            << "" << QStringList { "100%", "Lee", "O'Neil" };
        QTest::newRow("blanks only") << "  "
                                     << " " << QStringList { "100%", "Lee", "O'Neil" };
        // The quote must reach the query as data: 'n is found inside O'Neil, where the N is upper
        // case.
        QTest::newRow("a quote") << ""
                                 << "'n" << QStringList { "O'Neil" };
        QTest::newRow("mixed case in the middle") << "N"
                                                  << "" << QStringList { "Lee" };
        QTest::newRow("percent sign") << ""
                                      << "%" << QStringList { "100%" };
        // As a wildcard % would list all three clients; no first name contains the sign itself.
        QTest::newRow("percent sign as first name") << "%"
                                                    << "" << QStringList {};
        QTest::newRow("underscore") << "_"
                                    << "" << QStringList {};
    }
    void searchMatchesLiterally()
    {
        QFETCH(QString, firstName);
        QFETCH(QString, lastName);
        QFETCH(QStringList, listed);
        edit("txtSearchFirstName")->setText(firstName);
        edit("txtSearchLastName")->setText(lastName);
        QStringList names;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            names << table->model()->index(row, 2).data().toString();
        QCOMPARE(names, listed);
        QVERIFY(!table->currentIndex().isValid());
    }

    void deletingRemovesEveryRowOfTheClient()
    {
        // Gives clients 1 and 2 one row in each of the other client tables; their own records come
        // from init(). The client column is the only one filled, so these tables must accept a row
        // with nothing else.
        for (const ClientTable &table : clientTables()) {
            if (table.table != "tblPatientInfo")
                execute(QString("INSERT INTO %1 (%2) VALUES (1), (2)")
                            .arg(table.table, table.clientColumn));
        }
        clickClient(1);
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        button("butDelete")->click();
        QCOMPARE(MsgBoxScript::shown().first().text,
            QString("Are you sure you want to delete patient Jörg O'Neil (P-7)?"));
        QCOMPARE(MsgBoxScript::shown().first().title, QString("Permanently Delete Patient?"));
        // Return alone does not delete.
        QCOMPARE(MsgBoxScript::shown().first().defaultButton, QString("No"));
        QCOMPARE(MsgBoxScript::shown().first().focusButton, QString("No"));
        // Client 1 must be gone from each table, tblPatientInfo included, while the row of client
        // 2 shows that the deletion was limited to one client.
        for (const ClientTable &table : clientTables()) {
            const QString rows = QString("SELECT count(*) FROM %1 WHERE %2 = ")
                                     .arg(table.table, table.clientColumn);
            QCOMPARE(count(rows + "1"), 0);
            QCOMPARE(count(rows + "2"), 1);
        }
        QVERIFY(glb_data.currentPatientID.isEmpty());
        // The form is ready for a new client: its Patient ID field holds 4, the id the next insert
        // would get, not an empty text.
        QCOMPARE(edit("txtSocialNumber")->text(), QString("4"));
        QVERIFY(!button("butDelete")->isEnabled());
    }

    void aFailingDeletionKeepsEverything()
    {
        execute("INSERT INTO tblAudiograms (Client_ID) VALUES (1)");
        // RAISE(ABORT) undoes just the statement that fired it, so rows already deleted from other
        // tables come back only if the whole deletion runs in one transaction that is rolled back.
        execute("CREATE TRIGGER keep BEFORE DELETE ON tblPatientInstruments BEGIN SELECT "
                "RAISE(ABORT, 'kept'); END");
        // The trigger fires per deleted row; with the table empty it would not stop the deletion.
        execute("INSERT INTO tblPatientInstruments (ClientNumber) VALUES (1)");
        clickClient(1);
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        button("butDelete")->click();
        QCOMPARE(count("SELECT count(*) FROM tblAudiograms WHERE Client_ID = 1"), 1);
        QCOMPARE(count("SELECT count(*) FROM tblPatientInfo WHERE Id = 1"), 1);
        QCOMPARE(MsgBoxScript::shown().last().title, QString("Patient record not deleted"));
        // Deleting from a filled tblPatientInstruments would go on failing while the trigger
        // exists, also for a later clean-up.
        execute("DROP TRIGGER keep");
    }

    // A save or deletion that the read-only database refuses is told in the
    // user's language: what failed and why, and then the database's own words.
    void aRefusedWriteSaysWhyInTheUsersLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("text");
        const QString english = "The database file cannot be written. Check that the file "
                                "\"KrtDb.db\" in the data folder and its folder may be written, "
                                "and try again.\nThe database reported: attempt to write a "
                                "readonly database";
        // The text ends in SQLite's own message, which stays English in the German version as
        // well.
        const QString german
            = "In die Datenbankdatei kann nicht geschrieben werden. Prüfen Sie, ob die Datei "
              "\"KrtDb.db\" im Datenordner und dieser Ordner beschreibbar sind, und versuchen Sie "
              "es erneut.\nDie Datenbank meldete: attempt to write a readonly database";
        const QString notStored = "The patient record could not be stored in the database.\n\n";
        QTest::newRow("new client") << "en"
                                    << "new" << notStored + english;
        QTest::newRow("changed client") << "en"
                                        << "change" << notStored + english;
        QTest::newRow("deleted client")
            << "en"
            << "delete"
            << "The patient record could not be deleted from the database.\n\n" + english;
        QTest::newRow("German new client")
            << "de"
            << "new"
            << "Der Klientendatensatz konnte nicht in der Datenbank gespeichert werden.\n\n"
                + german;
        QTest::newRow("German deleted client")
            << "de"
            << "delete"
            << "Der Klientendatensatz konnte nicht aus der Datenbank gelöscht werden.\n\n" + german;
    }
    void aRefusedWriteSaysWhyInTheUsersLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, step);
        QFETCH(QString, text);
        // The translation is copied to a relative path before the language changes, since the
        // window has to find it by then. QFile::copy() refuses to overwrite, so the file must not
        // exist yet.
        QVERIFY(QFile::copy(GERMAN_QM, "lang_de.qm"));
        window->changeLanguage(language);
        QSqlDatabase &database = *glb_data.dbConnection;
        // Connect options take effect when a connection is opened, so it has to be closed first.
        database.close();
        database.setConnectOptions("QSQLITE_OPEN_READONLY");
        QVERIFY(database.open());
        if (step == "new") {
            newClient("Eva", "Roth", "9");
        } else {
            clickClient(2);
            if (step == "change") {
                edit("txtLastName")->setText("Lee-Roth");
                button("butSave")->click();
            } else {
                MsgBoxScript::queue(MsgBoxScript::PressYes);
                button("butDelete")->click();
            }
        }
        // The database is made writable and the language English before the comparisons, because a
        // failing QCOMPARE leaves the function at once and would skip this.
        database.close();
        database.setConnectOptions(QString());
        QVERIFY(database.open());
        window->changeLanguage("en");
        QCOMPARE(MsgBoxScript::shown().last().text, text);
        QCOMPARE(count("SELECT count(*) FROM tblPatientInfo"), 3);
        QCOMPARE(count("SELECT count(*) FROM tblPatientInfo WHERE LastName = 'Lee'"), 1);
    }

    void deletionAsksWithoutAnEmptyPatientId()
    {
        clickClient(3);
        MsgBoxScript::queue(MsgBoxScript::PressNo);
        button("butDelete")->click();
        // A NULL Patient ID drops the brackets but not the blank before the question mark; compare
        // client 1, whose question ends in (P-7)?
        QCOMPARE(MsgBoxScript::shown().first().text,
            QString("Are you sure you want to delete patient Bo 100% ?"));
        QCOMPARE(count("SELECT count(*) FROM tblPatientInfo"), 3);
        QCOMPARE(glb_data.currentPatientID, QString("3"));
    }

    // The client's own round trip: a stored text that the form could not take
    // as typed (at its field's limit and over it, with line breaks, tabs,
    // letters beyond ASCII, empty and NULL) is shown, kept whole and saved as
    // stored when another field is edited; only the edited field changes.
    void aSaveKeepsEveryFieldTheUserLeftAlone_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("stored");
        // The pattern has 16 characters, so a length of 20 takes two copies (20 / 16 + 1), cut to
        // 20; that text ends in a blank, which the save must not trim.
        const QString pattern = "Zoë Ærø-Łódź 東京 ";
        const auto ofLength = [&pattern](int length) {
            return QVariant(pattern.repeated(length / pattern.size() + 1).left(length));
        };
        // The third text holds an emoji, which takes two UTF-16 units, an e with a separate
        // combining accent and a no-break space; normalising it would change what is stored.
        const QList<QPair<const char *, QVariant>> texts = {
            { "a line break", "Ann\r\nMarie\nLou\r" },
            { "a tab", "Ann\tMarie" },
            { "letters beyond ASCII", QString("Zoë Ærø 🎧 e\u0301 \u00a0end") },
            { "1000 characters", ofLength(1000) },
            { "empty", "" },
            { "NULL", QVariant() },
        };
        for (const auto &field : lineFields) {
            QTest::addRow("%s at its limit", field.column) << field.column << ofLength(field.limit);
            QTest::addRow("%s over its limit", field.column)
                << field.column << ofLength(field.limit + 1);
            // Empty and NULL both read as an empty string here. For first and last name they are
            // left out, since the save would refuse such a client.
            for (const auto &text : texts)
                if (!field.required || !text.second.toString().isEmpty())
                    QTest::addRow("%s with %s", field.column, text.first)
                        << field.column << text.second;
        }
        for (const auto &text : texts)
            QTest::addRow("Notes with %s", text.first) << "Notes" << text.second;
        // Besides 1 and 2 come values that match neither. isNull() is asked first because a NULL
        // also turns into an empty string and would be named "empty".
        for (const QVariant &gender : { QVariant("1"), QVariant("2"), QVariant("0"), QVariant(""),
                 QVariant("x"), QVariant() })
            QTest::addRow("Gender %s",
                gender.isNull()                   ? "NULL"
                    : gender.toString().isEmpty() ? "empty"
                                                  : qPrintable(gender.toString()))
                << "Gender" << gender;
    }
    void aSaveKeepsEveryFieldTheUserLeftAlone()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, stored);
        addStoredClient(column, stored);
        QStringList expected = storedRecord(4);
        clickClient(4);
        // The edited field must differ from the tested one: the mobile number in general, the town
        // when MobNumber itself is tested.
        const bool mobileTested = column == "MobNumber";
        QTest::keyClicks(edit(mobileTested ? "txtTown" : "txtmobile"), "9");
        const int edited
            = expected.indexOf(QRegularExpression(mobileTested ? "^Town=.*" : "^MobNumber=.*"));
        // The key lands at the end of the text, so the 9 goes before the closing quote:
        // MobNumber='079' becomes MobNumber='0799'.
        expected[edited].replace(QRegularExpression("'$"), "9'");
        button("butSave")->click();
        QCOMPARE(MsgBoxScript::shownTitles(), QStringList());
        QCOMPARE(storedRecord(4), expected);
    }

    // Once the user edits a stored text longer than its field, the field's
    // limit holds: the save asks before it cuts the text, and No keeps the
    // record and the form as they are.
    void editingALongTextAsksBeforeItIsCut_data()
    {
        QTest::addColumn<int>("reply");
        QTest::addColumn<QString>("firstName");
        QTest::newRow("yes cuts") << int(MsgBoxScript::PressYes) << "Maximiliana-Josephin";
        QTest::newRow("no keeps") << int(MsgBoxScript::PressNo) << "Maximiliana-Josephine Zoë";
        QTest::newRow("closed keeps")
            << int(MsgBoxScript::CloseWindow) << "Maximiliana-Josephine Zoë";
    }
    void editingALongTextAsksBeforeItIsCut()
    {
        QFETCH(int, reply);
        QFETCH(QString, firstName);
        addStoredClient("FirstName", "Maximiliana-Josephine Zoë");
        // 33 characters against a limit of 30; used further down to see a long Email shown whole
        // and the limit restored.
        addStoredClient("Email", "maximiliana-josephine@example.org", 5);
        clickClient(4);
        QCOMPARE(edit("txtFirstName")->text(), QString("Maximiliana-Josephine Zoë"));
        // Marks the field as edited. It leaves 24 characters, still over 20, so the question has
        // to come.
        QTest::keyClick(edit("txtFirstName"), Qt::Key_Backspace);
        MsgBoxScript::queue(MsgBoxScript::Reply(reply));
        button("butSave")->click();
        QCOMPARE(MsgBoxScript::shownTitles(), QStringList { "Shorten Patient Data?" });
        QCOMPARE(MsgBoxScript::shown().first().text,
            QString("These fields are longer than the form keeps, and saving shortens them:\n\n"
                    "First Name: 24 characters, the first 20 kept\n\nDo you want to save them "
                    "shortened?"));
        QCOMPARE(MsgBoxScript::shown().first().defaultButton, QString("No"));
        // After No the record holds the text as first stored, with the letter that Backspace
        // removed in the form.
        QCOMPARE(clientdatabase::count(
                     "SELECT count(*) FROM tblPatientInfo WHERE Id = 4 AND FirstName = '"
                     + firstName + "'"),
            1);
        if (reply != MsgBoxScript::PressYes)
            QCOMPARE(edit("txtFirstName")->text(), QString("Maximiliana-Josephine Zo"));
        // A client of texts within the limits gives the fields their limits back.
        clickClient(5);
        // QLineEdit cuts a text set beyond maxLength, so the limit was lifted for client 4; client
        // 5 has the short name Eva 5 and brings 20 back.
        QCOMPARE(edit("txtFirstName")->maxLength(), 20);
        QCOMPARE(edit("txtEmail")->text(), QString("maximiliana-josephine@example.org"));
        button("butCancel")->click();
        QCOMPARE(edit("txtEmail")->maxLength(), 30);
        QTest::keyClicks(edit("txtEmail"), QString(40, 'x'));
        QCOMPARE(edit("txtEmail")->text(), QString(30, 'x'));
    }

    // The form at the window's smallest size shows a client's long stored texts
    // whole, in each language.
    void screenshotOfLongStoredTexts_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
    }
    void screenshotOfLongStoredTexts()
    {
        QFETCH(QString, language);
        QVERIFY(QFile::copy(GERMAN_QM, "lang_de.qm"));
        window->changeLanguage(language);
        addStoredClient("FirstName", "Maximiliana-Josephine Zoë");
        // 61 characters where the address field keeps 50; the size check below fails if the form
        // cuts it.
        addStoredClient(
            "Address", "Obere Hauptstrasse 117, Hinterhaus, 3. Stock links, bei Meier", 5);
        window->resize(1024, 768);
        window->show();
        window->when_butDemographicInfo_clicked();
        clickClient(5);
        QCOMPARE(edit("txtAddress")->text().size(), 61);
        QVERIFY(!saveScreenshot(*window, "client_long_texts_" + language).isEmpty());
        window->changeLanguage("en");
    }

    void screenshotOfASearch()
    {
        window->resize(1700, 860);
        window->show();
        window->when_butDemographicInfo_clicked();
        edit("txtSearchLastName")->setText("e");
        // Client 2 is Lee and still listed after the search for e; clickClient() fails for a
        // client the search hides.
        clickClient(2);
        QVERIFY(!saveScreenshot(*window, "client_search").isEmpty());
    }

private:
    // Client 4 (or another id), its column holding the value, the others
    // ordinary texts.
    void addStoredClient(const QString &column, const QVariant &value, int id = 4)
    {
        // The id is worked into the name and the Patient ID, so clients 4 and 5 do not clash with
        // each other or with those of init().
        QVariantMap record = { { "Id", id }, { "FirstName", QString("Eva %1").arg(id) },
            { "LastName", "Roth" }, { "Address", "Main St 1" }, { "Town", "Bern" },
            { "State", "BE" }, { "ZipCode", "3000" }, { "MobNumber", "079" },
            { "PhoneNumber", "031" }, { "Email", "e@r.ch" }, { "BirthDay", "1952-02-29" },
            { "SocialNumber", QString("P-%1").arg(id) }, { "Notes", "Notes" }, { "Gender", "2" } };
        record[column] = value;
        // One placeholder per column: 14 times "?, " with the last comma and blank cut off.
        const QString holders = QString("?, ").repeated(record.size()).chopped(2);
        // QVariantMap is sorted by key, and keys() and values() share that order, so names and
        // values line up. Column names cannot be bound and go into the statement as text.
        execute(QString("INSERT INTO tblPatientInfo (%1) VALUES (%2)")
                    .arg(QStringList(record.keys()).join(", "), holders),
            record.values());
        showStoredClients();
    }

    // Every column of the client's row as the database holds it, NULL and
    // types told apart.
    QStringList storedRecord(int id)
    {
        QStringList columns;
        for (const auto &field : lineFields)
            columns << field.column;
        columns << "Id"
                << "Notes"
                << "Gender";
        QStringList quoted;
        // quote() writes a value as an SQL literal, so NULL, '' and '1' stay distinct: an entry
        // reads Town='Bern', Id=4 or Notes=NULL.
        for (const QString &column : columns)
            quoted << QString("'%1=' || quote(%1)").arg(column);
        QSqlQuery query(*glb_data.dbConnection);
        if (!query.exec(QString("SELECT %1 FROM tblPatientInfo WHERE Id = %2")
                            .arg(quoted.join(", "))
                            .arg(id))
            || !query.next())
            return { "no record" };
        QStringList record;
        for (int i = 0; i < columns.size(); ++i)
            record << query.value(i).toString();
        return record;
    }

    void newClient(const QString &first, const QString &last, const QString &patientId)
    {
        // Drops a loaded client from the form, so that the save adds a client instead of updating
        // the loaded one.
        button("butCancel")->click();
        edit("txtFirstName")->setText(first);
        edit("txtLastName")->setText(last);
        edit("txtSocialNumber")->setText(patientId);
        button("butSave")->click();
    }
};

QTEST_MAIN(ClientRecordsTest)
#include "clientrecords_test.moc"
