/*
 * Drives the audiogram page of a real MainWindow and checks that four places agree: the spin box
 * fields, the nodes and masked flags of the two graphs, the arrays in glb_data and the
 * comma-joined texts in tblAudiograms. Fields starting with "l" belong to slot 0 and those with
 * "r" to slot 1; types 0, 1 and 2 are AC, BC and UC; a slot has 13 points, and -15 stands for no
 * value. The fields show one curve type at a time, so a test selects the type before it enters or
 * compares levels. Message boxes are answered by MsgBoxScript, whose reply has to be queued before
 * the action that opens the box.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTableView>
#include <QtTest>

#include "app/quilldata.h"
#include "tests/ui/clientscreenfixture.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/audiogram/audiogram.h"
#include "ui/audiogram/audiogramgraph.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/patient/patientpersonalinfo.h"
#include "ui/widgets/filechooserscript.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// The fields of a slot in point order, without the slot's letter.
const QStringList pointNames = { "125Spin", "125_250Spin", "250Spin", "250_500Spin", "500Spin",
    "500_1kSpin", "1kSpin", "1k_2kSpin", "2kSpin", "2k_4kSpin", "4kSpin", "4k_8kSpin", "8kSpin" };

// The stored text of a curve type without any value: 13 places for slot 0, then 13 for slot 1.
const QString noCurve = QStringList(QVector<QString>(26, "-15").toList()).join(',');

// The path is relative, so the scratch folder has to be entered first, and the file has to be
// there before the main window is made; start keeps that order. The file is closed when conf goes
// out of scope.
void writeConfiguration(int dbType, int manufacturerId)
{
    QFile conf("krt-conf.xml");
    conf.open(QIODevice::WriteOnly);
    conf.write(QString(
        "<config><db-type>%1</db-type><manufacturer-id>%2</manufacturer-id>"
        "<leftear-position>left</leftear-position><leftside-graph-color>blue</leftside-graph-color>"
        "<rightside-graph-color>red</rightside-graph-color></config>")
                   .arg(dbType)
                   .arg(manufacturerId)
                   .toUtf8());
}

// The 26 tokens of a column with the given tokens at their places (0 to 25).
QString column(const QMap<int, QString> &tokens)
{
    // A key is slot * 13 + point: key 6 is l1kSpin and key 19, which is 13 + 6, is r1kSpin. Places
    // without a key stay "-15".
    QStringList all(QVector<QString>(26, "-15").toList());
    for (auto it = tokens.begin(); it != tokens.end(); ++it)
        all[it.key()] = it.value();
    return all.join(',');
}

// The stored rows of the client, oldest first: AC, BC and UC of each.
QList<QStringList> storedRows(int client = 7)
{
    // Sorted by ID and not by audiogram_date, so last() is the row inserted last, whatever date it
    // carries.
    QSqlQuery query(*glb_data.dbConnection);
    query.prepare("SELECT ACValues, BCValues, UCValues FROM tblAudiograms WHERE Client_ID = ? "
                  "ORDER BY ID");
    query.addBindValue(client);
    query.exec();
    QList<QStringList> rows;
    while (query.next())
        rows.append(
            { query.value(0).toString(), query.value(1).toString(), query.value(2).toString() });
    return rows;
}

// Inserts a row for client 7 behind the page's back; the page knows of it only after a load. The
// QVERIFY here returns from this helper alone: the test is marked failed but runs on.
void storeRow(const QStringList &texts, uint date = 1000)
{
    QVERIFY(clientdatabase::execute("INSERT INTO tblAudiograms (audiogram_date, ACValues, "
                                    "BCValues, UCValues, Client_ID) VALUES (?, ?, ?, ?, 7)",
        { date, texts.value(0), texts.value(1), texts.value(2) }));
}

// The same for a chosen client, with the date fixed at 1000.
void storeRowOf(int client, const QStringList &texts)
{
    QVERIFY(clientdatabase::execute("INSERT INTO tblAudiograms (audiogram_date, ACValues, "
                                    "BCValues, UCValues, Client_ID) VALUES (1000, ?, ?, ?, ?)",
        { texts.value(0), texts.value(1), texts.value(2), client }));
}

// Packs each node into one number, point * 1000 + level, so that a data row can list plain
// integers: point 2 at 20 dB becomes 2020, point 0 at 10 dB becomes 10.
QList<int> levelsOf(const QList<QPointF> &nodes)
{
    QList<int> levels;
    for (const QPointF &node : nodes)
        levels << int(node.x()) * 1000 + int(node.y());
    return levels;
}

} // namespace

// The audiogram page of a main window over the real database, client 7 open.
class AudiogramTest : public QObject
{
    Q_OBJECT

private slots:
    // Type 0 with manufacturer 7 is the stand-alone setup. Tests that need another mode call stop
    // and then start again themselves.
    void init() { start(0, 7); }
    void cleanup() { stop(); }

    // The point is the place of the field's name in pointNames: "500Spin" is 4, "125_250Spin" is 1
    // and "8kSpin" is 12.
    void aFieldReachesItsGraphAndTheArray_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("point");
        QTest::newRow("bone conduction at 500 Hz of slot 0") << 1 << "l500Spin" << 0 << 4;
        QTest::newRow("air conduction at 180 Hz of slot 1") << 0 << "r125_250Spin" << 1 << 1;
        QTest::newRow("uncomfortable level at 8 kHz of slot 1") << 2 << "r8kSpin" << 1 << 12;
    }
    void aFieldReachesItsGraphAndTheArray()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(int, slot);
        QFETCH(int, point);
        // A field writes to the curve type that is active, so the type comes before the level.
        selectType(type);
        field(name)->setValue(40);
        AudiogramGraph *graph = screen->graphAt(slot);
        // The x of a node is the point's index, not its frequency.
        QCOMPARE(graph->curveNodes(slot, type), (QList<QPointF> { QPointF(point, 40) }));
        QCOMPARE(arrayOf(type)[slot][point], 40);
        QVERIFY(window->audiogramChanged());
        // Each graph carries the curve of its own slot, so the other one must have stayed empty.
        QCOMPARE(screen->graphAt(1 - slot)->curveNodes(1 - slot, type), QList<QPointF>());

        // Setting -15 takes the value back everywhere: the node goes, the array returns to -15 and
        // the field shows no text.
        field(name)->setValue(-15);
        QCOMPARE(graph->curveNodes(slot, type), QList<QPointF>());
        QCOMPARE(arrayOf(type)[slot][point], -15);
        QCOMPARE(field(name)->text(), QString());
    }

    // Levels go to the nearest multiple of 5: 43 / 5 is 8.6, so 9 * 5 = 45, and -8 / 5 is -1.6, so
    // -2 * 5 = -10. Beyond the top a level is held at 130, but -30 empties the field.
    void aGraphClickSetsItsFieldRounded_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QPointF>>("points");
        QTest::newRow("43 up to 45") << 43 << "45" << QList<QPointF> { QPointF(2, 45) };
        QTest::newRow("-8 down to -10") << -8 << "-10" << QList<QPointF> { QPointF(2, -10) };
        QTest::newRow("140 held at the range")
            << 140 << "130" << QList<QPointF> { QPointF(2, 130) };
        QTest::newRow("-30 is no value") << -30 << "" << QList<QPointF>();
    }
    void aGraphClickSetsItsFieldRounded()
    {
        QFETCH(int, level);
        QFETCH(QString, text);
        QFETCH(QList<QPointF>, points);
        // Point 2 is the 250 field. The call for slot 1 must leave l250Spin of slot 0 empty.
        screen->rSpinBoxValues(2, level);
        QCOMPARE(field("r250Spin")->text(), text);
        QCOMPARE(screen->graphAt(1)->curveNodes(1, 0), points);
        QCOMPARE(field("l250Spin")->text(), QString());
    }

    // The node is removed from the graph while the field goes on showing 45. The click at 44
    // rounds to 45 again, and a QSpinBox emits no valueChanged for a value it already has, so the
    // graph must get its point by another way than that signal.
    void aClickAtTheShownLevelStillReachesTheGraph()
    {
        screen->lSpinBoxValues(4, 45);
        screen->graphAt(0)->nodeList[0][0].clear();
        screen->lSpinBoxValues(4, 44);
        QCOMPARE(screen->graphAt(0)->curveNodes(0, 0), (QList<QPointF> { QPointF(4, 45) }));
        QCOMPARE(glb_data.audiogramAC[0][4], 45);
    }

    // Negative levels round to the nearest step as well: -12 / 5 is -2.4 and gives -10, -7 / 5 is
    // -1.4 and gives -5.
    void typedLevelsRoundWhenEditingEnds_data()
    {
        QTest::addColumn<int>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("42 to 40") << 42 << "40";
        QTest::newRow("43 to 45") << 43 << "45";
        QTest::newRow("-12 to -10") << -12 << "-10";
        QTest::newRow("-7 to -5") << -7 << "-5";
        QTest::newRow("-15 empties the field") << -15 << "";
    }
    void typedLevelsRoundWhenEditingEnds()
    {
        QFETCH(int, typed);
        QFETCH(QString, text);
        // The field starts at -15, so the -15 row first sets 0 to make the next line a real
        // change. In the other rows the second setValue repeats the first.
        field("l1kSpin")->setValue(typed == -15 ? 0 : typed);
        field("l1kSpin")->setValue(typed);
        // setValue does not emit editingFinished, so the slot that rounds is called by name.
        // invokeMethod returns false when no slot has that name, which catches a rename.
        QVERIFY(QMetaObject::invokeMethod(screen, "on_l1kSpin_editingFinished"));
        QCOMPARE(field("l1kSpin")->text(), text);
        QCOMPARE(glb_data.audiogramAC[0][6], text.isEmpty() ? -15 : text.toInt());
    }

    // Typed as a clinician types: the pointer enters the field (which selects
    // its text), keys, then Return, Tab or the pointer leaving ends the edit.
    // "<" is a backspace from the end of the text.
    void typedEntriesAreKeptAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("level");
        // A "before" of -15 starts from an empty field. "text" is what the field shows after the
        // edit and "level" what the array holds; an empty text goes with -15.
        const struct {
            const char *tag, *name;
            int before;
            const char *keys, *end, *text;
            int level;
        } rows[] = {
            { "135 is held at 130", "l500Spin", -15, "135", "leave", "130", 130 },
            { "999 over 40 is held at 130", "r8kSpin", 40, "999", "tab", "130", 130 },
            { "-20 is raised to -10", "r250Spin", -15, "-20", "return", "-10", -10 },
            { "43 rounds to 45", "l1k_2kSpin", -15, "43", "tab", "45", 45 },
            { "40 backspaced away is no value", "l500Spin", 40, "<<", "return", "", -15 },
            { "40 emptied and left", "r1kSpin", 40, "<<", "leave", "", -15 },
            { "a lone minus is no value", "l8kSpin", 40, "-", "tab", "", -15 },
            { "letters are not taken", "l125Spin", 40, "a", "return", "40", 40 },
        };
        for (const auto &row : rows)
            QTest::newRow(row.tag) << QString(row.name) << row.before << QString(row.keys)
                                   << QString(row.end) << QString(row.text) << row.level;
    }
    void typedEntriesAreKeptAsTyped()
    {
        QFETCH(QString, name);
        QFETCH(int, before);
        QFETCH(QString, keys);
        QFETCH(QString, end);
        QFETCH(QString, text);
        QFETCH(int, level);
        window->resize(1024, 768);
        // The fields can take keyboard focus only while their page is the one shown.
        window->when_butAudiogram_clicked();
        QSpinBox *box = field(name);
        box->setValue(before);
        // The event is sent directly, so the test does not depend on where the real pointer is. It
        // gives the field the focus and selects its text, and typed keys then replace the old
        // value.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(box, &enter);
        QVERIFY(box->hasFocus());
        if (keys.startsWith('<')) {
            // End drops the selection, so each backspace removes one character: "<<" turns 40 into
            // 4 and then into nothing. Without it the first backspace would delete the whole text.
            QTest::keyClick(box, Qt::Key_End);
            for (int k = 0; k < keys.size(); ++k)
                QTest::keyClick(box, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(box, keys);
        }
        if (end == "return") {
            QTest::keyClick(box, Qt::Key_Return);
        } else if (end == "tab") {
            QTest::keyClick(box, Qt::Key_Tab);
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(box, &leave);
        }
        // Return may leave the focus in the field, but Tab and the pointer leaving must take it
        // away.
        QVERIFY(end == "return" || !box->hasFocus());

        // The first letter gives the slot and the rest the point: "r8kSpin" is slot 1, point 12,
        // and so token 1 * 13 + 12 = 25 in the stored text.
        const int slot = name.startsWith('l') ? 0 : 1;
        const int point = pointNames.indexOf(name.mid(1));
        QCOMPARE(box->text(), text);
        QCOMPARE(glb_data.audiogramAC[slot][point], level);
        const QList<QPointF> points
            = level == -15 ? QList<QPointF>() : QList<QPointF> { QPointF(point, level) };
        QCOMPARE(screen->graphAt(slot)->curveNodes(slot, 0), points);
        save();
        // The first text of the newest row is the AC column. An emptied field is stored as "-15",
        // which makes the whole column equal to noCurve.
        QCOMPARE(storedRows().last().first(),
            level == -15 ? noCurve : column({ { slot * 13 + point, QString::number(level) } }));
        // Several rows use l500Spin, so the row's tag goes into the picture's name to keep them
        // apart.
        if (name == "l500Spin")
            QVERIFY(!saveScreenshot(
                *window, "audiogram-typed-" + QString(QTest::currentDataTag()).replace(' ', '-'))
                         .isEmpty());
    }

    // What a save stores for the points entered, each "field=level", an "m"
    // for a point entered with the Mask button down.
    void aSaveStoresTheExactValueStrings_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("air conduction, masked at 500 Hz")
            << 0 << QStringList { "l500Spin=40m", "l1kSpin=45" }
            << QStringList { column({ { 4, "40m" }, { 6, "45" } }), noCurve, noCurve };
        // Tokens 15 and 25 are 13 + 2 and 13 + 12, the 250 and 8k points of slot 1. -10 and 130
        // are the lowest and highest levels a field keeps.
        QTest::newRow("bone conduction of slot 1 at the limits")
            << 1 << QStringList { "r250Spin=-10", "r8kSpin=130m" }
            << QStringList { noCurve, column({ { 15, "-10" }, { 25, "130m" } }), noCurve };
        QTest::newRow("uncomfortable levels of both slots")
            << 2 << QStringList { "l125Spin=-5", "r125Spin=90" }
            << QStringList { noCurve, noCurve, column({ { 0, "-5" }, { 13, "90" } }) };
        QTest::newRow("nothing entered")
            << 0 << QStringList() << QStringList { noCurve, noCurve, noCurve };
    }
    void aSaveStoresTheExactValueStrings()
    {
        QFETCH(int, type);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, stored);
        selectType(type);
        enter(entries);
        save();
        // The tables were emptied in start, so the save must have made exactly one row, with the
        // two untouched curve types stored as noCurve.
        QCOMPARE(storedRows(), QList<QStringList> { stored });
        QCOMPARE(window->statusBar()->currentMessage(), QString("Audiogram saved"));
        QVERIFY(!window->audiogramChanged());

        // Loading it back gives the same screen: the same text when saved again,
        // the levels in the fields and the arrays.
        screen->newAudiogram();
        // With 0 as its argument the load takes the row inserted last, here the one just saved.
        screen->read_aud_from_DB(0);
        // The fields can be compared only with the curve type that is active.
        selectType(type);
        for (const QString &entry : entries) {
            const QString name = entry.section('=', 0, 0);
            // The "m" is removed before the conversion, since toInt gives 0 for "40m".
            const int level = entry.section('=', 1).remove('m').toInt();
            QCOMPARE(field(name)->value(), level);
            const int slot = name.startsWith('l') ? 0 : 1;
            QCOMPARE(arrayOf(type)[slot][pointNames.indexOf(name.mid(1))], level);
        }
        QVERIFY(screen->write_aud_to_DB(true));
        QCOMPARE(storedRows().last(), stored);
    }

    // A client opened loads the newest audiogram: the exit question does not
    // call it unsaved until a level is typed.
    void onlyAnEditMakesTheExitQuestionNameTheAudiogram()
    {
        // Token 19 is r1kSpin, so both slots have levels in the loaded row.
        storeRow({ column({ { 2, "20" }, { 6, "30" }, { 19, "45" } }), noCurve, noCurve });
        window->patientScreen()->loadClientData();
        QCOMPARE(field("l1kSpin")->value(), 30);
        window->when_butTuning_clicked();
        // The reply has to be waiting before close, which opens the question and does not return
        // until it is answered. No declines the exit, and the test goes on with the same window.
        MsgBoxScript::queue(MsgBoxScript::PressNo);
        window->close();
        QCOMPARE(MsgBoxScript::shown().last().text,
            QString(" Are you sure you want to exit the application?"));

        window->when_butAudiogram_clicked();
        // One changed level is enough for the exit question to name the audiogram.
        field("l2kSpin")->setValue(50);
        MsgBoxScript::queue(MsgBoxScript::PressNo);
        window->close();
        QCOMPARE(MsgBoxScript::shown().last().text,
            QString("You have unsaved audiogram changes. Are you sure you want to exit the "
                    "application?"));
    }

    void anEditMadeBeforeLeavingThePageIsSaved()
    {
        storeRow({ column({ { 6, "30" } }), noCurve, noCurve });
        screen->read_aud_from_DB(0);
        window->when_butAudiogram_clicked();
        QVERIFY(!window->audiogramChanged());
        // Nothing was changed since the load, so this save adds no row.
        save();
        QCOMPARE(storedRows().size(), 1);

        field("l1kSpin")->setValue(50);
        // Cancel at the question keeps the edit on the page, unsaved.
        MsgBoxScript::queue(MsgBoxScript::PressExtra);
        // Leaving the page with an edit asks first. The reply queued above is the third button,
        // Cancel.
        window->gotoBlankScreen();
        QCOMPARE(MsgBoxScript::shownKeys(), QStringList { "Audiogram changes" });
        window->when_butAudiogram_clicked();
        QVERIFY(window->audiogramChanged());
        save();
        // A save adds a row and leaves the older one in place: the 30 stays in the first row and
        // the 50 goes into the second.
        QCOMPARE(storedRows().size(), 2);
        QCOMPARE(storedRows().last().first(), column({ { 6, "50" } }));
    }

    void aClientWithoutAudiogramsStoresTheFirstSaveEvenEmpty()
    {
        window->when_butAudiogram_clicked();
        // With no row stored for the client the flag is up, and it makes the next save write even
        // though no level was entered.
        QVERIFY(glb_data.audiogramNotStored);
        save();
        QCOMPARE(storedRows(), (QList<QStringList> { { noCurve, noCurve, noCurve } }));
        // Stored "-15" tokens joined by commas are an audiogram all the same.
        window->gotoBlankScreen();
        window->when_butAudiogram_clicked();
        // Now that a row exists the flag is down, and the second save writes nothing: one row
        // remains.
        QVERIFY(!glb_data.audiogramNotStored);
        save();
        QCOMPARE(storedRows().size(), 1);
    }

    void aSaveWithoutClientIsRefused()
    {
        // The id "0" counts as no client. The save returns false, says why and leaves the changed
        // flag up, so the level is not taken for stored.
        glb_data.currentPatientID = "0";
        field("l500Spin")->setValue(20);
        QVERIFY(!screen->saveAudiogram());
        QCOMPARE(MsgBoxScript::shown().last().text,
            QString("Please select patient before saving audigram"));
        QVERIFY(window->audiogramChanged());
    }

    void aFailedInsertKeepsTheEditsUnsaved()
    {
        // RAISE(ABORT) makes SQLite refuse the insert with this text, which must reach the user in
        // the message box.
        QVERIFY(
            clientdatabase::execute("CREATE TRIGGER refuseAudiogram BEFORE INSERT ON tblAudiograms "
                                    "BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
        window->when_butAudiogram_clicked();
        field("l500Spin")->setValue(20);
        save();
        // Dropped before the checks, because a failed QCOMPARE returns at once and would skip a
        // later line.
        QVERIFY(clientdatabase::execute("DROP TRIGGER refuseAudiogram"));
        QCOMPARE(storedRows().size(), 0);
        QCOMPARE(MsgBoxScript::shown().size(), 1);
        QCOMPARE(MsgBoxScript::shown()[0].title, QString("Save audiogram"));
        QVERIFY(MsgBoxScript::shown().last().text.contains("disk is full"));
        QVERIFY(window->statusBar()->currentMessage() != "Audiogram saved");
        // Both flags stay up after the failure, so the edits still count as unsaved and the client
        // as having no stored audiogram.
        QVERIFY(window->audiogramChanged());
        QVERIFY(glb_data.audiogramNotStored);
    }

    void storedTextsAreReadAsFarAsTheyGo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("slot0");
        QTest::addColumn<QList<int>>("slot1");
        QTest::addColumn<QList<int>>("points0");
        // Thirteen places without a value; the lists below are copies with single places changed.
        const QList<int> none = QVector<int>(13, -15).toList();
        QList<int> three = none;
        three[0] = 10;
        three[2] = 20;
        // A short text fills the places it has and leaves the rest at -15. The two nodes are 0 *
        // 1000 + 10 and 2 * 1000 + 20.
        QTest::newRow("three tokens") << "10,-15,20" << three << none << QList<int> { 10, 2020 };
        QList<int> low = none;
        low[1] = -12;
        // A level below -10 but other than -15 stays in the array and is not drawn, so array and
        // graph differ on purpose here.
        QTest::newRow("-12 is no point but kept")
            << column({ { 1, "-12" } }) << low << none << QList<int> {};
        QTest::newRow("-15 masked is no value")
            << column({ { 3, "-15m" } }) << none << none << QList<int> {};
        QList<int> zero = none;
        zero[5] = 0;
        // Text that is not a number is read as 0, which is a level like any other and gets a node:
        // 5 * 1000 + 0 = 5000.
        QTest::newRow("no number is 0 dB")
            << column({ { 5, "abc" } }) << zero << none << QList<int> { 5000 };
        QList<int> right = none;
        right[12] = 70;
        // Token 25 is the last place, point 12 of slot 1. The 80 and 90 behind it would be places
        // 26 and 27, outside the arrays.
        QTest::newRow("tokens past 26 are left out")
            << column({ { 25, "70" } }) + ",80,90" << none << right << QList<int> {};
    }
    void storedTextsAreReadAsFarAsTheyGo()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, slot0);
        QFETCH(QList<int>, slot1);
        QFETCH(QList<int>, points0);
        storeRow({ text, QString(), noCurve });
        screen->read_aud_from_DB(0);
        // The pointer pair copies the 13 ints of one slot into a list, which QCOMPARE can compare
        // and print.
        QCOMPARE(QList<int>(glb_data.audiogramAC[0], glb_data.audiogramAC[0] + 13), slot0);
        QCOMPARE(QList<int>(glb_data.audiogramAC[1], glb_data.audiogramAC[1] + 13), slot1);
        QCOMPARE(levelsOf(screen->graphAt(0)->curveNodes(0, 0)), points0);
        QCOMPARE(QList<int>(glb_data.audiogramBC[0], glb_data.audiogramBC[0] + 13),
            QVector<int>(13, -15).toList());
    }

    // The later date is inserted first so that the two orders differ. An argument of 0 picks the
    // row inserted last (date 2000, level 20), loadLastAudiogram picks the latest date (3000,
    // level 10), and any other argument picks the row by its date.
    void theNewestOrAChosenRowIsLoaded()
    {
        storeRow({ column({ { 0, "10" } }), noCurve, noCurve }, 3000);
        storeRow({ column({ { 0, "20" } }), noCurve, noCurve }, 2000);
        screen->read_aud_from_DB(0);
        QCOMPARE(field("l125Spin")->value(), 20);
        screen->loadLastAudiogram();
        QCOMPARE(field("l125Spin")->value(), 10);
        screen->read_aud_from_DB(2000);
        QCOMPARE(field("l125Spin")->value(), 20);
    }

    // A switch of curve type refills the fields from the graphs: no level
    // changes, so leaving the page asks nothing and a save would store the same
    // audiogram; a level typed afterwards is a change.
    void switchingTheCurveTypeLeavesNothingToSave_data()
    {
        // "types" are the curve buttons pressed one after the other, beginning from UC in the
        // typed rows.
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QList<int>>("types");
        QTest::newRow("typed and saved on UC, then AC") << true << QList<int> { 0 };
        QTest::newRow("typed and saved, UC then AC") << true << QList<int> { 2, 0 };
        QTest::newRow("loaded, BC, UC, then AC") << false << QList<int> { 1, 2, 0 };
        QTest::newRow("loaded, AC again") << false << QList<int> { 0 };
    }
    void switchingTheCurveTypeLeavesNothingToSave()
    {
        QFETCH(bool, typed);
        QFETCH(QList<int>, types);
        // Tokens 4 and 6 are l500Spin and l1kSpin, and 21 is 13 + 8, r2kSpin. Masked and unmasked
        // points are mixed so that a flag lost or spread by the switch shows up in the text.
        const QStringList stored = { column({ { 4, "40m" }, { 6, "45" }, { 21, "60" } }),
            column({ { 6, "30" } }), column({ { 6, "95" }, { 21, "100m" } }) };
        // Both ways lead to the same three columns, once through the fields and a save and once
        // through a load, so the checks below serve for both.
        if (typed) {
            enter({ "l500Spin=40m", "l1kSpin=45", "r2kSpin=60" });
            selectType(1);
            enter({ "l1kSpin=30" });
            selectType(2);
            enter({ "l1kSpin=95", "r2kSpin=100m" });
            save();
            QCOMPARE(storedRows(), QList<QStringList> { stored });
        } else {
            storeRow(stored);
            screen->read_aud_from_DB(0);
            window->when_butAudiogram_clicked();
        }
        QVERIFY(!window->audiogramChanged());
        for (int type : types)
            selectType(type);
        QVERIFY(!window->audiogramChanged());
        // Forgets the boxes seen so far; the list compared below then holds only those opened by
        // leaving the page.
        MsgBoxScript::clear();
        window->when_butInstrumentSelection_clicked();
        // The page may change only after the event loop has run, so the check is repeated until it
        // holds or times out.
        QTRY_COMPARE(window->currentPage(), int(PageInstrument));
        QCOMPARE(MsgBoxScript::shownKeys(), QStringList());
        QVERIFY(screen->write_aud_to_DB(true));
        // Had a switch lost a level or a masked flag, this text would differ from the first one.
        QCOMPARE(storedRows().last(), stored);

        window->when_butAudiogram_clicked();
        field("l1kSpin")->setValue(50);
        QVERIFY(window->audiogramChanged());
    }

    // The Mask button is a toggle that applies to levels as they are entered. The flags are kept
    // as maskedList[type][slot], one per node in point order, so { true, false } is 500 Hz masked
    // and 1 kHz not.
    void maskedMarkersSurviveTheCurveTypes()
    {
        screen->findChild<QPushButton *>("buttonMask")->click();
        field("l500Spin")->setValue(40);
        screen->findChild<QPushButton *>("buttonMask")->click();
        field("l1kSpin")->setValue(50);
        QCOMPARE(screen->graphAt(0)->maskedList[0][0], (QList<bool> { true, false }));
        screen->findChild<QPushButton *>("buttonMask")->click();
        selectType(1);
        // The button was pressed before the switch, and BC has no points to load, so it must still
        // be down and mark the next level.
        QVERIFY(screen->findChild<QPushButton *>("buttonMask")->isDown());
        field("l500Spin")->setValue(30);
        selectType(0);
        // The masked entry on BC must not reach the AC flags, although both curve types share the
        // fields.
        QCOMPARE(screen->graphAt(0)->maskedList[0][0], (QList<bool> { true, false }));
        QCOMPARE(screen->graphAt(0)->maskedList[1][0], (QList<bool> { true }));
        QCOMPARE(field("l500Spin")->value(), 40);
        QVERIFY(screen->findChild<QPushButton *>("btnAC")->isDown());
        QVERIFY(!screen->findChild<QPushButton *>("btnBC")->isDown());
    }

    // A point typed after a switch to BC and back keeps its own column's flag,
    // not the flag of the last column the switch rewrote.
    void anEditAfterATypeSwitchKeepsItsOwnMaskedFlag()
    {
        // Point 4 is unmasked and point 8, the last one refilled by a switch, is masked. If that
        // last flag stuck, the 45 typed below would be stored as "45m".
        storeRow({ column({ { 4, "40" }, { 8, "55m" } }), noCurve, noCurve });
        screen->read_aud_from_DB(0);
        selectType(1);
        selectType(0);
        QVERIFY(!screen->findChild<QPushButton *>("buttonMask")->isDown());
        field("l500Spin")->setValue(45);
        QCOMPARE(screen->graphAt(0)->maskedList[0][0], (QList<bool> { false, true }));
        save();
        QCOMPARE(storedRows().last().first(), column({ { 4, "45" }, { 8, "55m" } }));
    }

    // Typed key by key after the curve type and the Masked button were chosen:
    // the point takes the button's state, whatever the switch reloaded.
    void aTypedLevelTakesTheMaskedButtonsState_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        // "clicks" holds the object names of buttons in the order they are pressed, parted by
        // spaces. Where a stored level is given, it goes to the 500 Hz field of slot 0 on the
        // curve type under test.
        const struct {
            const char *tag, *stored, *clicks;
            int type;
            const char *text;
        } rows[] = {
            { "BC, then Masked", "", "btnBC buttonMask", 1, "55m" },
            { "Masked, then BC", "", "buttonMask btnBC", 1, "55m" },
            { "AC masked", "", "btnAC buttonMask", 0, "55m" },
            { "BC stored unmasked, retyped masked", "40", "btnBC buttonMask", 1, "55m" },
            { "BC stored masked, retyped unmasked", "40m", "btnBC", 1, "55" },
            { "AC stored masked, Masked pressed twice", "40m", "buttonMask buttonMask", 0, "55" },
        };
        for (const auto &row : rows)
            QTest::newRow(row.tag)
                << QString(row.stored) << QString(row.clicks).split(' ', Qt::SkipEmptyParts)
                << row.type << QString(row.text);
    }
    void aTypedLevelTakesTheMaskedButtonsState()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, clicks);
        QFETCH(int, type);
        QFETCH(QString, text);
        // Only the column of the tested type gets the stored level, at token 4, which is l500Spin.
        if (!stored.isEmpty()) {
            QStringList texts { noCurve, noCurve, noCurve };
            texts[type] = column({ { 4, stored } });
            storeRow(texts);
            screen->read_aud_from_DB(0);
        }
        window->resize(1024, 768);
        window->when_butAudiogram_clicked();
        // The order matters: the Masked button has to keep its meaning whether it is pressed
        // before or after the curve type.
        for (const QString &name : clicks)
            QTest::mouseClick(screen->findChild<QPushButton *>(name), Qt::LeftButton);
        QSpinBox *box = field("l500Spin");
        QEvent enter(QEvent::Enter);
        // Entering selects the shown text, so the "55" replaces a loaded 40 and is not typed next
        // to it.
        QApplication::sendEvent(box, &enter);
        QTest::keyClicks(box, "55");
        QTest::keyClick(box, Qt::Key_Return);
        // There is one point on the curve, so one flag. It follows the button at the time of
        // typing and not the flag the stored level had.
        QCOMPARE(screen->graphAt(0)->maskedList[type][0], QList<bool> { text.endsWith('m') });
        if (QTest::currentDataTag() == QByteArray("BC, then Masked"))
            QVERIFY(!saveScreenshot(*window, "audiogram-typed-masked-bc").isEmpty());
        save();
        QCOMPARE(storedRows().last().value(type), column({ { 4, text } }));
    }

    void copyAndClearActOnTheActiveCurve()
    {
        // An AC level in slot 1, there to show that copying and clearing BC leave the other curve
        // types alone.
        field("r1kSpin")->setValue(35);
        selectType(1);
        screen->findChild<QPushButton *>("buttonMask")->click();
        // One masked and one unmasked point, so that the copy has to carry the flags and not just
        // the levels.
        field("l500Spin")->setValue(40);
        screen->findChild<QPushButton *>("buttonMask")->click();
        field("l2kSpin")->setValue(55);
        // Copies slot 0 onto slot 1 for the active curve type. The checks below find the copy in
        // the nodes, the flags, the field and the array.
        screen->findChild<QPushButton *>("butCopyDataToLeftEar")->click();
        AudiogramGraph *second = screen->graphAt(1);
        QCOMPARE(second->curveNodes(1, 1), screen->graphAt(0)->curveNodes(0, 1));
        QCOMPARE(second->maskedList[1][1], (QList<bool> { true, false }));
        QCOMPARE(field("r500Spin")->value(), 40);
        QCOMPARE(QList<int>(glb_data.audiogramBC[1], glb_data.audiogramBC[1] + 13),
            QList<int>(glb_data.audiogramBC[0], glb_data.audiogramBC[0] + 13));
        // The AC node of slot 1 is still at point 6 with 35.
        QCOMPARE(second->curveNodes(1, 0), (QList<QPointF> { QPointF(6, 35) }));

        // The edits above raised the flag. It is lowered here so that the last check proves that
        // clearing raises it by itself.
        window->setAudiogramChanged(false);
        // Empties the active curve type of slot 1 only: its AC curve and the two BC nodes of slot
        // 0 must remain.
        screen->findChild<QPushButton *>("butClearRight")->click();
        QCOMPARE(second->curveNodes(1, 1), QList<QPointF>());
        QCOMPARE(QList<int>(glb_data.audiogramBC[1], glb_data.audiogramBC[1] + 13),
            QVector<int>(13, -15).toList());
        QCOMPARE(second->curveNodes(1, 0), (QList<QPointF> { QPointF(6, 35) }));
        QCOMPARE(screen->graphAt(0)->curveNodes(0, 1).size(), 2);
        QVERIFY(window->audiogramChanged());
    }

    void newEmptiesEverything()
    {
        field("l125Spin")->setValue(10);
        selectType(2);
        field("r8kSpin")->setValue(100);
        screen->findChild<QPushButton *>("newAudiogramBut")->click();
        // One type is shown at a time, so empty fields alone would prove little; the loops below
        // look at all three curves of both slots.
        for (QSpinBox *box : screen->findChildren<QSpinBox *>())
            QCOMPARE(box->text(), QString());
        for (int slot = 0; slot < 2; ++slot) {
            for (int type = 0; type < 3; ++type)
                QCOMPARE(screen->graphAt(slot)->curveNodes(slot, type), QList<QPointF>());
            // Three values of -15 add up to -45, which checks the three arrays in one comparison.
            for (int k = 0; k < 13; ++k)
                QCOMPARE(glb_data.audiogramAC[slot][k] + glb_data.audiogramBC[slot][k]
                        + glb_data.audiogramUC[slot][k],
                    -45);
        }
        // A new audiogram goes back to AC although UC was active, and it counts as a change even
        // before a level is entered.
        QVERIFY(screen->findChild<QPushButton *>("btnAC")->isDown());
        QVERIFY(window->audiogramChanged());
    }

    // Thresholds typed for client 7, then the instrument page, then client 8.
    void leavingWithChangesAsksInEveryDatabaseMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("reply");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("changed");
        // Token 6 is 30 in the stored row and 60 after the edit, so the newest row tells whether
        // the edits were written.
        const QString typed = column({ { 2, "20" }, { 6, "60" }, { 8, "70" } });
        const QString before = column({ { 6, "30" } });
        const int yes = MsgBoxScript::PressYes;
        const int no = MsgBoxScript::PressNo;
        // The third button of the question is Cancel. Closing the box must have the same outcome:
        // the page stays and the edits stay unsaved.
        const int cancel = MsgBoxScript::PressExtra;
        const int instrument = PageInstrument;
        QTest::newRow("stand-alone, Yes stores the edits")
            << 0 << yes << typed << instrument << false;
        QTest::newRow("stand-alone, No takes the stored audiogram back")
            << 0 << no << before << instrument << false;
        QTest::newRow("stand-alone, Cancel keeps the edits on the page")
            << 0 << cancel << before << int(PageAudiogram) << true;
        QTest::newRow("stand-alone, closing the box is Cancel")
            << 0 << int(MsgBoxScript::CloseWindow) << before << int(PageAudiogram) << true;
        QTest::newRow("cloud transfer, Yes") << 777 << yes << typed << instrument << false;
        QTest::newRow("upgrade check, Yes") << 555 << yes << typed << instrument << false;
        QTest::newRow("upgrade check, No") << 555 << no << before << instrument << false;
        QTest::newRow("upgrade check, Cancel")
            << 555 << cancel << before << int(PageAudiogram) << true;
    }
    void leavingWithChangesAsksInEveryDatabaseMode()
    {
        QFETCH(int, mode);
        QFETCH(int, reply);
        QFETCH(QString, stored);
        QFETCH(int, page);
        QFETCH(bool, changed);
        // init has already started the window in mode 0. The mode comes from the configuration
        // file, so another one needs a new window.
        stop();
        start(mode, 7);
        addClients();
        storeRow({ column({ { 6, "30" } }), noCurve, noCurve });
        // Client 8 has its only level in another field than client 7, so levels left over from one
        // client would show.
        storeRowOf(8, { column({ { 4, "55" } }), noCurve, noCurve });
        openClient(7);
        QCOMPARE(field("l1kSpin")->value(), 30);
        enter({ "l250Spin=20", "l1kSpin=60", "l2kSpin=70" });
        MsgBoxScript::clear();
        // Queued before the click, because the click opens the question and waits for its answer.
        MsgBoxScript::queue(MsgBoxScript::Reply(reply));
        QString shot;
        // The observer is called while the box is open, the only time its picture can be taken. It
        // holds a reference to the local shot, so it has to be taken out again before the function
        // ends.
        MsgBoxScript::setObserver(
            [&shot](QDialog &box) { shot = saveScreenshot(box, "audiogram-leave-question"); });
        window->when_butInstrumentSelection_clicked();
        MsgBoxScript::setObserver(nullptr);
        QVERIFY2(!shot.isEmpty(), "the question's picture is written");
        QCOMPARE(MsgBoxScript::shown().size(), 1);
        QCOMPARE(MsgBoxScript::shown()[0].title, QString("Audiogram has changed"));
        QCOMPARE(MsgBoxScript::shown()[0].text,
            QString("Do you want to save the changes to audiogram?"));
        QCOMPARE(MsgBoxScript::shown()[0].buttons, (QStringList { "Yes", "No", "Cancel" }));
        QVERIFY(!MsgBoxScript::shown()[0].dontShowOffered);
        QTRY_COMPARE(window->currentPage(), page);
        // Runs the events still pending and looks again, so that a page change arriving late
        // cannot slip past the first check.
        QTest::qWait(0);
        QCOMPARE(window->currentPage(), page);
        QCOMPARE(storedRows(7).last().first(), stored);
        QCOMPARE(window->audiogramChanged(), changed);
        // After Cancel the edits are still open, and the part about the next client does not
        // apply.
        if (changed)
            return;
        // Nothing is left to ask about when the next client is opened.
        MsgBoxScript::clear();
        openClient(8);
        QVERIFY(MsgBoxScript::shown().isEmpty());
        QCOMPARE(field("l500Spin")->value(), 55);
        // The 60 typed for client 7 must not linger in a field for which client 8 has no level.
        QCOMPARE(field("l1kSpin")->text(), QString());
        QCOMPARE(storedRows(7).last().first(), stored);
    }

    // A save that failed as the page was left keeps the edits unsaved: the
    // question comes again when another client, or a new one, takes the screen.
    void unsavedEditsAreAskedAboutBeforeTheClientChanges_data()
    {
        // "rows" is the number of audiograms client 7 has at the end, 2 when the second Yes stored
        // the edits, and "client" the id that must be current then.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("reply");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("client");
        QTest::newRow("another client, Yes")
            << "client 8" << int(MsgBoxScript::PressYes) << 2 << "8";
        QTest::newRow("another client, No") << "client 8" << int(MsgBoxScript::PressNo) << 1 << "8";
        QTest::newRow("another client, Cancel stays with client 7")
            << "client 8" << int(MsgBoxScript::PressExtra) << 1 << "7";
        QTest::newRow("new client, Yes") << "new" << int(MsgBoxScript::PressYes) << 2 << "";
        QTest::newRow("new client, Cancel stays with client 7")
            << "new" << int(MsgBoxScript::PressExtra) << 1 << "7";
    }
    void unsavedEditsAreAskedAboutBeforeTheClientChanges()
    {
        QFETCH(QString, action);
        QFETCH(int, reply);
        QFETCH(int, rows);
        QFETCH(QString, client);
        addClients();
        storeRow({ column({ { 6, "30" } }), noCurve, noCurve });
        openClient(7);
        enter({ "l1kSpin=60" });
        // Makes the save that follows the first Yes fail, which leaves edits unsaved on a page
        // that is being left.
        QVERIFY(
            clientdatabase::execute("CREATE TRIGGER refuseAudiogram BEFORE INSERT ON tblAudiograms "
                                    "BEGIN SELECT RAISE(ABORT, 'disk is full'); END"));
        MsgBoxScript::clear();
        MsgBoxScript::queue(MsgBoxScript::PressYes);
        window->when_butDemographicInfo_clicked();
        // From here on inserts work again, so the second question can really store the edits.
        QVERIFY(clientdatabase::execute("DROP TRIGGER refuseAudiogram"));
        // Two boxes in this order: the question about the changes, then the notice that they were
        // not saved.
        QCOMPARE(MsgBoxScript::shownKeys(),
            (QStringList { "Audiogram changes", "Audiogram not saved" }));
        QVERIFY(window->audiogramChanged());

        MsgBoxScript::clear();
        MsgBoxScript::queue(MsgBoxScript::Reply(reply));
        // On the client page butCancel is the button that begins a new client.
        if (action == "new")
            window->patientScreen()->findChild<QPushButton *>("butCancel")->click();
        else
            clickClient(8);
        QCOMPARE(MsgBoxScript::shownKeys(), QStringList { "Audiogram changes" });
        QCOMPARE(storedRows(7).size(), rows);
        // Yes adds a second row with 60. After No or Cancel the stored row with 30 is still the
        // newest.
        QCOMPARE(storedRows(7).last().first(), column({ { 6, rows == 2 ? "60" : "30" } }));
        QCOMPARE(glb_data.currentPatientID, client);
        // Only Cancel keeps client 7 and its edits; after Yes and No nothing is pending any more.
        QCOMPARE(window->audiogramChanged(), client == "7");
        if (client == "7") {
            QCOMPARE(field("l1kSpin")->value(), 60);
            // The click had already moved the table to client 8. After Cancel the selected row
            // must be client 7 again, or the list and the open client would disagree.
            QCOMPARE(
                clientsTable()->currentIndex().siblingAtColumn(0).data().toString(), QString("7"));
        }
    }

    // A backup closes the client before the page is left: with no client to
    // store them for, the edits stay unsaved, unasked, for the exit question.
    void aBackupFromThePageAsksNothingItCouldNotSave()
    {
        addClients();
        openClient(7);
        enter({ "l1kSpin=60" });
        MsgBoxScript::clear();
        FileChooserScript::install();
        // The path is queued before the action, which takes it in place of an answer from the
        // user.
        FileChooserScript::queue(QDir::current().filePath("mine.db"));
        window->findChild<QAction *>("actionBackup")->trigger();
        FileChooserScript::uninstall();
        // The notice of the backup is the only box: no question about the changes and no failed
        // save.
        QCOMPARE(MsgBoxScript::shownKeys(), QStringList { "Backup done" });
        QVERIFY(window->audiogramChanged());
    }

    // Every threshold typed for the next client was stored masked.
    void theNextClientOrAudiogramStartsUnmasked_data()
    {
        QTest::addColumn<QString>("next");
        QTest::newRow("another client") << "client 8";
        QTest::newRow("a new audiogram") << "new audiogram";
    }
    void theNextClientOrAudiogramStartsUnmasked()
    {
        QFETCH(QString, next);
        addClients();
        openClient(7);
        auto *mask = screen->findChild<QPushButton *>("buttonMask");
        // Pressed and left down, so the plain entry on the next line is stored as "40m".
        mask->click();
        enter({ "l500Spin=40" });
        save();
        if (next == "client 8")
            openClient(8);
        else
            screen->findChild<QPushButton *>("newAudiogramBut")->click();
        QTRY_COMPARE(window->currentPage(), int(PageAudiogram));
        QCOMPARE(storedRows(7).last().first(), column({ { 4, "40m" } }));
        // The button and the page's own flag are checked separately, since one could be reset
        // without the other.
        QVERIFY(!mask->isDown());
        QVERIFY(!screen->markMasked);
        enter({ "l1kSpin=30" });
        save();
        // A new audiogram still belongs to client 7, while the other row has moved on to client 8.
        // In both, the 30 must come out without an "m".
        QCOMPARE(storedRows(next == "client 8" ? 8 : 7).last().first(), column({ { 6, "30" } }));
    }

    void modesHideTheEditingControls_data()
    {
        QTest::addColumn<int>("dbType");
        QTest::addColumn<int>("manufacturerId");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<bool>("editable");
        // Object names of the controls that go when the page is for viewing only.
        const QStringList all = { "newAudiogramBut", "saveAudiogramBut", "butClearLeft",
            "butClearRight", "butCopyDataToLeftEar", "butCopyDataToRightEar", "buttonMask", "btnAC",
            "btnBC", "btnUC", "frameTextEntries" };
        QTest::newRow("NOAH shows only") << 999 << 7 << all << false;
        QTest::newRow("cloud edition")
            << 0 << 39 << QStringList { "newAudiogramBut", "saveAudiogramBut" } << true;
        QTest::newRow("stand-alone") << 0 << 7 << QStringList() << true;
    }
    void modesHideTheEditingControls()
    {
        QFETCH(int, dbType);
        QFETCH(int, manufacturerId);
        QFETCH(QStringList, hidden);
        QFETCH(bool, editable);
        // The configuration is taken up by a new window, so the one made by init is replaced.
        stop();
        start(dbType, manufacturerId);
        window->when_butAudiogram_clicked();
        QStringList hiddenNow;
        // isHidden does not report a widget that is out of sight merely because its parent is. A
        // hidden frame therefore stands for its contents, and the list holds only what was hidden
        // itself. Widgets without a name are skipped, and sorting makes the order irrelevant.
        for (QWidget *widget : screen->findChildren<QWidget *>()) {
            if (!widget->objectName().isEmpty() && widget->isHidden())
                hiddenNow << widget->objectName();
        }
        hiddenNow.sort();
        hidden.sort();
        QCOMPARE(hiddenNow, hidden);
        QCOMPARE(field("l500Spin")->isReadOnly(), !editable);
        // Sends what the graph signals for a click, point 4 at 40 dB. In the mode for viewing only
        // the signal must not change the field.
        emit screen->graphAt(0)->valueChanged(4, 40);
        QCOMPARE(field("l500Spin")->text(), QString(editable ? "40" : ""));
    }

    void anAudiogramFromTheArraysIsShown()
    {
        // BC is made the active type so that the test can see the refresh keep it.
        selectType(1);
        // Each place is set, so nothing from start or from a load mixes with the values below.
        for (int slot = 0; slot < 2; ++slot) {
            std::fill(glb_data.audiogramAC[slot], glb_data.audiogramAC[slot] + 13, -15);
            std::fill(glb_data.audiogramBC[slot], glb_data.audiogramBC[slot] + 13, -15);
            std::fill(glb_data.audiogramUC[slot], glb_data.audiogramUC[slot] + 13, -15);
            std::fill(glb_data.audiogramMasked[slot], glb_data.audiogramMasked[slot] + 13, false);
        }
        glb_data.audiogramAC[0][4] = 40;
        glb_data.audiogramBC[0][4] = 35;
        // There is one masked flag per slot and point, shared by the curve types, so it marks the
        // AC and the BC node at 500 Hz alike.
        glb_data.audiogramMasked[0][4] = true;
        // Too low to be shown: the field stays empty, yet the array must keep the -12.
        glb_data.audiogramBC[0][6] = -12;
        // The same level beyond the range for both types. BC is active and passes through the
        // fields, which hold it at 130 and write that back to the array; AC is only drawn and
        // keeps its 140.
        glb_data.audiogramAC[1][2] = 140;
        glb_data.audiogramBC[1][2] = 140;
        // A flag at a point without a level. It must not be taken for the flag of the BC node at
        // point 2, the only one of that curve.
        glb_data.audiogramMasked[1][0] = true;
        screen->refreshFromGlobalData();
        QVERIFY(screen->findChild<QPushButton *>("btnBC")->isDown());
        QCOMPARE(field("l500Spin")->value(), 35);
        QCOMPARE(field("l1kSpin")->text(), QString());
        QCOMPARE(glb_data.audiogramBC[0][6], -12);
        QCOMPARE(screen->graphAt(0)->maskedList[0][0], QList<bool> { true });
        QCOMPARE(screen->graphAt(0)->maskedList[1][0], QList<bool> { true });
        QCOMPARE(screen->graphAt(1)->curveNodes(1, 0), (QList<QPointF> { QPointF(2, 140) }));
        QCOMPARE(screen->graphAt(1)->curveNodes(1, 1), (QList<QPointF> { QPointF(2, 130) }));
        QCOMPARE(screen->graphAt(1)->maskedList[1][1], QList<bool> { false });
        QCOMPARE(glb_data.audiogramBC[1][2], 130);
        QCOMPARE(glb_data.audiogramAC[1][2], 140);
    }

    void hoveringDoublesAFieldAboutItsCentre()
    {
        window->when_butAudiogram_clicked();
        QSpinBox *box = field("l500Spin");
        // Taken before the pointer enters, since the field's geometry changes from then on.
        const QRect rest = box->geometry();
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(box, &enter);
        QPropertyAnimation *size = nullptr;
        QPropertyAnimation *pos = nullptr;
        // The field has two animations, told apart by the property they drive; whatever is not
        // "size" is taken as the position.
        for (QPropertyAnimation *animation : box->findChildren<QPropertyAnimation *>())
            (animation->propertyName() == "size" ? size : pos) = animation;
        QVERIFY(size && pos);
        QCOMPARE(size->duration(), 350);
        QCOMPARE(size->endValue().toSize(), rest.size() * 2);
        // The size doubles, so the corner moves up and left by half the old size to keep the
        // centre: a field 40 wide grows to 80 and starts 20 further left.
        QCOMPARE(pos->endValue().toPoint(),
            rest.topLeft() - QPoint(rest.width() / 2, rest.height() / 2));
        // The arrows come once the field has half grown.
        QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
        // Moves the animation to 100 of its 350 ms without waiting for it, before the point where
        // the arrows appear.
        size->setCurrentTime(100);
        QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
        size->setCurrentTime(size->duration());
        QCOMPARE(box->size(), rest.size() * 2);
        QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::UpDownArrows);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(box, &leave);
        // The same animations are turned round, quicker at 200 ms, and end at the geometry the
        // field had at rest. The arrows go at once and not at the end.
        QCOMPARE(size->duration(), 200);
        QCOMPARE(size->endValue().toSize(), rest.size());
        QCOMPARE(pos->endValue().toPoint(), rest.topLeft());
        QCOMPARE(box->buttonSymbols(), QAbstractSpinBox::NoButtons);
    }

    void screenshots()
    {
        window->resize(1280, 900);
        window->when_butAudiogram_clicked();
        // While the button is down, plain entries are taken as masked, so both 500 Hz levels get
        // the flag.
        screen->findChild<QPushButton *>("buttonMask")->click();
        enter({ "l500Spin=40", "r500Spin=45" });
        screen->findChild<QPushButton *>("buttonMask")->click();
        enter({ "l125Spin=10", "l250Spin=20", "l1kSpin=50", "l2kSpin=60", "l4kSpin=70",
            "l8kSpin=80", "r125Spin=15", "r250Spin=25", "r1kSpin=55", "r2kSpin=65", "r4kSpin=75",
            "r8kSpin=85" });
        selectType(1);
        enter({ "l500Spin=30", "l1kSpin=40", "r1kSpin=45", "r2kSpin=50" });
        selectType(2);
        enter({ "l1kSpin=100", "r1kSpin=105" });
        // Back to AC, so both pictures show the fields of that type over the curves of all three.
        selectType(0);
        QVERIFY(!saveScreenshot(*window, "audiogram-page-1280").isEmpty());
        window->resize(1024, 768);
        QVERIFY(!saveScreenshot(*window, "audiogram-page-1024").isEmpty());
    }

private:
    // Builds everything a test stands on. The order counts: the folder comes before the file, the
    // file before the window, and the emptied tables before any row a test stores. It needs a stop
    // before it can be called again.
    void start(int dbType, int manufacturerId)
    {
        scratch.enter();
        writeConfiguration(dbType, manufacturerId);
        // glb_data outlives the window, so what it cached under an earlier configuration is
        // dropped before the new one is used.
        glb_data.dbTypeCache = 0;
        glb_data.manufacturerIdCache = -1;
        window = new MainWindow;
        screen = window->audiogramScreen();
        QVERIFY(clientdatabase::emptyClientTables());
        MsgBoxScript::install();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // Key events and focus need an active window; activation takes effect with a delay, so the
        // next line waits for it.
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
        // The client is set by id alone, with no row in tblPatientInfo. Tests that use the client
        // list add the rows with addClients.
        glb_data.currentPatientID = "7";
        glb_data.audiogramNotStored = true;
        screen->newAudiogram();
        // newAudiogram raises the changed flag, so it has to be lowered after that call for a test
        // to begin without changes.
        window->setAudiogramChanged(false);
    }
    // Takes start apart in reverse: the window goes before the database is closed, and the folder
    // is left last. The current client is cleared so that it does not reach the next test.
    void stop()
    {
        MsgBoxScript::uninstall();
        delete window;
        window = nullptr;
        glb_data.currentPatientID.clear();
        glb_data.closeDatabase();
        scratch.leave();
    }
    // Clients 7 and 8 in the list of the client page.
    void addClients()
    {
        for (int id : { 7, 8 })
            QVERIFY(clientdatabase::execute(
                "INSERT INTO tblPatientInfo (Id, FirstName, LastName) VALUES (?, 'Ann', ?)",
                { id, QString("Client%1").arg(id) }));
        // The rows were inserted past the client page, whose table shows them only after a
        // refresh.
        window->patientScreen()->refreshTable();
        // start made client 7 current. Without one, the first openClient is a real change of
        // client even when it opens 7.
        glb_data.currentPatientID.clear();
    }
    QTableView *clientsTable() const
    {
        return window->patientScreen()->findChild<QTableView *>("tableView");
    }
    void clickClient(int id)
    {
        // The rows are searched as the table shows them, whatever its order. Column 0 holds the
        // id, and the click is placed in column 1.
        QAbstractItemModel *shown = clientsTable()->model();
        for (int row = 0; row < shown->rowCount(); ++row) {
            const QModelIndex index = shown->index(row, 1);
            if (index.siblingAtColumn(0).data().toInt() == id) {
                clientsTable()->setCurrentIndex(index);
                // Emits the view's signal by name, with the index a real click would carry. The
                // current row is set before it because the signal alone does not move the
                // selection.
                QMetaObject::invokeMethod(clientsTable(), "clicked", Q_ARG(QModelIndex, index));
                return;
            }
        }
        // Returns from this helper only, so the calling test goes on with the old client and is
        // marked failed.
        QFAIL("client not listed");
    }
    // As the user opens a client: its row on the client page, then the
    // audiogram page.
    void openClient(int id)
    {
        // The window a closed message box hands back to.
        QApplication::setActiveWindow(window);
        // Without an active window the fields would not get the focus later on.
        QVERIFY(QTest::qWaitFor([this] { return window->isActiveWindow(); }));
        window->when_butDemographicInfo_clicked();
        clickClient(id);
        window->when_butAudiogram_clicked();
    }
    // A wrong field name ends the whole run through qFatal, so callers may use the result without
    // a check.
    QSpinBox *field(const QString &name) const
    {
        auto *box = screen->findChild<QSpinBox *>(name);
        if (!box)
            qFatal("no field %s", qPrintable(name));
        return box;
    }
    // The type is the index into the three buttons; nothing but 0, 1 and 2 may be passed.
    void selectType(int type)
    {
        screen->findChild<QPushButton *>(QStringList { "btnAC", "btnBC", "btnUC" }[type])->click();
    }
    // Takes "field=level" with an optional "m": "l500Spin=40m" presses the Mask button, sets
    // l500Spin to 40 and presses the button again. As the button toggles, "m" entries need it up
    // beforehand. An entry without "m" takes whatever state the button has.
    void enter(const QStringList &entries)
    {
        auto *mask = screen->findChild<QPushButton *>("buttonMask");
        for (const QString &entry : entries) {
            const bool masked = entry.endsWith('m');
            if (masked)
                mask->click();
            // A level equal to the one shown emits no signal, so such an entry changes nothing.
            field(entry.section('=', 0, 0))->setValue(entry.section('=', 1).remove('m').toInt());
            if (masked)
                mask->click();
        }
    }
    // Saves through the window's save action, which needs the audiogram page in front. The check
    // proves only that the slot exists; whether a row was written has to be read from storedRows.
    void save()
    {
        if (window->currentPage() != PageAudiogram)
            window->when_butAudiogram_clicked();
        QVERIFY(QMetaObject::invokeMethod(window, "on_actionSave_triggered"));
    }
    // Returns the live array, not a copy, as a pointer to rows of 13, so arrayOf(1)[0][4] is the
    // BC level of slot 0 at 500 Hz. Any type other than 0 and 1 gives UC.
    static int (*arrayOf(int type))[13]
    {
        return type == 0 ? glb_data.audiogramAC
            : type == 1  ? glb_data.audiogramBC
                         : glb_data.audiogramUC;
    }

    // Entered by start and left by stop, which have to come in pairs.
    UiScratchFolder scratch;
    // Owned by the test: made in start, deleted in stop.
    MainWindow *window = nullptr;
    // Belongs to window and is valid only as long as that window; start fetches it anew each time.
    Audiogram *screen = nullptr;
};

// Provides the main function with a QApplication, which the widgets need before the first one is
// made.
QTEST_MAIN(AudiogramTest)
#include "audiogram_test.moc"
