#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QtTest>

#include "app/quilldata.h"
#include "tests/ui/clientscreenfixture.h"
#include "tests/ui/screenshot.h"
#include "ui/audiogram/loadaudiogramwidget.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/patient/loadsessiondata.h"
#include "ui/patient/patientpersonalinfo.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

using clientdatabase::count;

// More clients than the list reads at once (SQLite gives Qt no row count, so
// the list fetches 256 rows at first), all sorting before "Zimmer".
constexpr int storedClients = 300;

} // namespace

// The client page over 300 clients, and the pickers of a client with 300
// audiograms and sessions: every look-up of a list reaches the rows past its
// first fetch.
class ClientListRowsTest : public QObject, public ClientScreenFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        start();
        glb_data.forcePatientID = 0;
        QVERIFY(clientdatabase::execute(
            QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                    "INSERT INTO tblPatientInfo (FirstName, LastName, SocialNumber, Town, Gender) "
                    "SELECT 'Ann', printf('Lee%03d', i), 'P-' || i, 'Bern', '1' FROM n")
                .arg(storedClients)));
        showStoredClients();
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->when_butDemographicInfo_clicked();
        QCOMPARE(window->currentPage(), int(PageClient));
        window->statusBar()->clearMessage();
    }
    void cleanup() { stop(); }

    // The save of a client that sorts after the first fetch, from the menu: it
    // stays the loaded and current client, and its save is told.
    // The status line's note of a save is of the client it was made for: a
    // switch to another client replaces it.
    void aClientSwitchReplacesTheStatusNote()
    {
        clickClient(1);
        window->replaceStatusTip("Saved to database");
        QCOMPARE(window->statusBar()->currentMessage(), QString("Saved to database"));
        clickClient(2);
        QCOMPARE(window->statusTip(), QString());
        QCOMPARE(window->statusBar()->currentMessage(), QString());
    }

    void theClientSavedLastStaysLoaded_data()
    {
        QTest::addColumn<int>("edited");
        QTest::addColumn<QString>("patientId");
        QTest::newRow("a new client") << 0 << "Z-1";
        QTest::newRow("a new client without a Patient ID") << 0 << "";
        QTest::newRow("the client that sorts last") << storedClients << "P-300";
        QTest::newRow("a client renamed to sort last") << 1 << "P-1";
    }
    void theClientSavedLastStaysLoaded()
    {
        QFETCH(int, edited);
        QFETCH(QString, patientId);
        if (edited)
            clickClient(edited);
        else
            button("butCancel")->click();
        edit("txtFirstName")->setText("Zoe");
        edit("txtLastName")->setText("Zimmer");
        edit("txtSocialNumber")->setText(patientId);
        save();
        const QString id = QString::number(edited ? edited : storedClients + 1);
        QCOMPARE(window->statusBar()->currentMessage(), QString("Client saved"));
        QCOMPARE(glb_data.currentPatientID, id);
        QCOMPARE(edit("txtLastName")->text(), QString("Zimmer"));
        QCOMPARE(window->patientNameInTitle(), QString("Zoe Zimmer"));
        const QModelIndex current = table->currentIndex();
        QCOMPARE(current.row(), storedClients - (edited ? 1 : 0));
        QCOMPARE(current.siblingAtColumn(0).data().toString(), id);
        QVERIFY(currentRowShown());

        // Saving the form again updates that client: no question, no second row.
        edit("txtTown")->setText("Genf");
        window->statusBar()->clearMessage();
        save();
        QVERIFY(MsgBoxScript::shown().isEmpty());
        QCOMPARE(window->statusBar()->currentMessage(), QString("Client saved"));
        QCOMPARE(count("SELECT count(*) FROM tblPatientInfo"), storedClients + (edited ? 0 : 1));
        QCOMPARE(
            count("SELECT count(*) FROM tblPatientInfo WHERE Town = 'Genf' AND Id = " + id), 1);
        QCOMPARE(glb_data.currentPatientID, id);
    }

    // No to the question on leaving the page takes the form back to the
    // loaded client's stored values, also past the first fetch and while a
    // search hides it.
    void noKeepsTheLoadedClient_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("search");
        QTest::newRow("a search that lists the client") << "txtSearchFirstName"
                                                        << "An";
        QTest::newRow("a search that hides the client") << "txtSearchLastName"
                                                        << "Lee001";
    }
    void noKeepsTheLoadedClient()
    {
        QFETCH(QString, box);
        QFETCH(QString, search);
        clickClient(storedClients);
        edit(qPrintable(box))->setText(search);
        QTest::keyClicks(edit("txtTown"), "x");
        MsgBoxScript::queue(MsgBoxScript::PressNo);
        window->when_butAudiogram_clicked();
        QCOMPARE(MsgBoxScript::shownKeys(), QStringList { "Patient changes" });
        QCOMPARE(glb_data.currentPatientID, QString::number(storedClients));
        QCOMPARE(edit("txtLastName")->text(), QString("Lee300"));
        QCOMPARE(edit("txtTown")->text(), QString("Bern"));
        QCOMPARE(table->currentIndex().siblingAtColumn(0).data().toInt(), storedClients);
        QVERIFY(currentRowShown());
    }

    // A search that lists more than one fetch, then the delete of its last
    // client: the list loses only that client.
    void aSearchAndADeleteReachTheLastRow()
    {
        edit("txtSearchFirstName")->setText("An");
        clickClient(storedClients);
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        button("butDelete")->click();
        QCOMPARE(count("SELECT count(*) FROM tblPatientInfo"), storedClients - 1);
        QCOMPARE(
            count(QString("SELECT count(*) FROM tblPatientInfo WHERE Id = %1").arg(storedClients)),
            0);
        QVERIFY(glb_data.currentPatientID.isEmpty());
        QCOMPARE(listedClients(), storedClients - 1);
    }

    // What the user sees after saving the client that sorts last: the list
    // scrolled to that client, its row current, its record in the form.
    void screenshotOfTheLastClientSaved()
    {
        window->resize(1024, 768);
        clickClient(storedClients);
        edit("txtLastName")->setText("Zimmer");
        save();
        QApplication::processEvents();
        QVERIFY(currentRowShown());
        QVERIFY(!saveScreenshot(*window, "client_last_saved").isEmpty());
    }

    // The audiogram picker of a client with more audiograms than one fetch
    // offers every one, newest first, and loads the oldest.
    void theAudiogramPickerReachesTheOldest()
    {
        QVERIFY(clientdatabase::execute(
            QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                    "INSERT INTO tblAudiograms (audiogram_date, ACValues, BCValues, UCValues, "
                    "Client_ID) SELECT 1600000000 + i, CASE i WHEN 1 THEN '%2' ELSE '%3' END, "
                    "'', '', 1 FROM n")
                .arg(storedClients)
                .arg(levels("50"), levels("20"))));
        clickClient(1);
        window->when_butAudiogram_clicked();
        QCOMPARE(glb_data.audiogramAC[0][0], 20);
        window->findChild<QAction *>("actionOpen")->trigger();
        auto *picker = window->findChild<LoadAudiogramWidget *>();
        QVERIFY(picker);
        auto *dates = picker->findChild<QComboBox *>("comboAudiogramList");
        QCOMPARE(dates->count(), storedClients);
        dates->setCurrentIndex(storedClients - 1);
        picker->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(glb_data.audiogramAC[0][0], 50);
        QCOMPARE(glb_data.audiogramAC[1][12], 50);
    }

    // The session picker of a client with more sessions than one fetch offers
    // every one, newest first.
    void theSessionPickerListsEverySession()
    {
        QVERIFY(clientdatabase::execute(
            QString("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                    "INSERT INTO tblPatientInstruments (ClientNumber, WhichEar, AmpType, ModellID, "
                    "StorageTime, AmpModelName, PageIndex) SELECT 1, 0, '21', 3, 1600000000 + i, "
                    "'Model ' || i, 5 FROM n")
                .arg(storedClients)));
        window->gotoBlankScreen();
        glb_data.currentPatientID = "1";
        window->findChild<QAction *>("actionOpen")->trigger();
        auto *picker = window->findChild<LoadSessionData *>();
        QVERIFY(picker);
        QCOMPARE(picker->findChild<QListWidget *>("listWidget")->count(), storedClients);
        QCOMPARE(picker->storageTimes.first(), QString::number(1600000000 + storedClients));
        QCOMPARE(picker->storageTimes.last(), QString("1600000001"));
    }

private:
    // The list shows its current row, as drawn.
    bool currentRowShown() const
    {
        QApplication::processEvents();
        const QRect row = table->visualRect(table->currentIndex().siblingAtColumn(1));
        return table->viewport()->rect().contains(row);
    }
    // The 26 levels of a stored curve of both slots, all alike.
    static QString levels(const QString &level)
    {
        return QStringList(QVector<QString>(26, level).toList()).join(",");
    }
    void save() { window->findChild<QAction *>("actionSave")->trigger(); }
};

QTEST_MAIN(ClientListRowsTest)
#include "clientlistrows_test.moc"
