#include <QFile>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/tuning/undo.h"

namespace
{

constexpr int brisko = 7;
constexpr int halcyra = 18;

void writeConfiguration(const char *leftEarPosition)
{
    QFile file("krt-conf.xml");
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray("<?xml version=\"1.0\"?><config><leftear-position>") + leftEarPosition
        + "</leftear-position></config>");
}

// An instrument of the family in the slot with one program and a configuration.
void present(GenericAmp &amp, int family)
{
    amp.currentAmpType = family;
    for (auto &program : amp.programMaps)
        program.clear();
    amp.configMap.clear();
    amp.programMaps[0][family] = { { "matrix_gain", 0 }, { "EnvMod", 1 } };
    amp.programMaps[1][family] = { { "matrix_gain", 0 } };
    amp.configMap[family] = { { "number_of_programs", 1 } };
    amp.deviceUnsynced = false;
    amp.databaseUnsynced = false;
}

void absent(GenericAmp &amp)
{
    amp.currentAmpType = -1;
    for (auto &program : amp.programMaps)
        program.clear();
    amp.configMap.clear();
    amp.tubingType = -2;
    amp.tipVentType = -2;
    amp.clearTypeChanges();
    amp.deviceUnsynced = false;
    amp.databaseUnsynced = false;
}

void setParam(GenericAmp &amp, int program, const QString &name, int value)
{
    amp.programMaps[size_t(program)][amp.ampType()][name] = value;
}

int param(GenericAmp &amp, int program, const QString &name)
{
    return amp.programMaps[size_t(program)][amp.ampType()].value(name, -100);
}

QStringList logRecords()
{
    QFile file("undostack.log");
    file.open(QIODevice::ReadOnly);
    QStringList records;
    for (const QString &line : QString::fromLatin1(file.readAll()).split('\n', Qt::SkipEmptyParts))
        records.append(line.mid(line.indexOf("] ") + 2));
    return records;
}

// The history's own words in German.
class HistoryTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QByteArray(context) != "Undo")
            return QString();
        const QHash<QByteArray, QString> words { { "Left: ", "Links: " },
            { "increase", "erhoehen" }, { " to ", " auf " } };
        return words.value(sourceText);
    }
};

} // namespace

class UndoTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        scratch.enter();
        writeConfiguration("Left");
        QFile("qqq").open(QIODevice::WriteOnly);
        Log::resetSwitchForTest();
        present(glb_data.ha1, brisko);
        absent(glb_data.ha2);
    }
    void cleanup()
    {
        absent(glb_data.ha1);
        absent(glb_data.ha2);
        glb_data.ha1.writeTimer.stop();
        glb_data.ha2.writeTimer.stop();
        scratch.leave();
        Log::resetSwitchForTest();
    }

    void aNewHistoryHoldsTheBaselineOnly()
    {
        Undo undo;
        QCOMPARE(undo.undoCount(), 1);
        QCOMPARE(undo.redoCount(), 0);
        QVERIFY(undo.nothingToUndo());
        QVERIFY(undo.redoEmpty());
        QCOMPARE(undo.stackDescriptions(), QStringList { " - - - " });
        QCOMPARE(logRecords(),
            (QStringList { "[1 .. 0]  void Undo::store()", "Undo Stack:", "Redo Stack:", "" }));
    }

    void descriptions_data()
    {
        QTest::addColumn<QString>("leftEar");
        QTest::addColumn<int>("family1");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("onSlot1");
        QTest::addColumn<QString>("line");
        QTest::newRow("a raise") << "Left" << -1 << "matrix_gain" << 0 << 3 << false
                                 << "Left: Matrix Gain : increase to -3";
        QTest::newRow("a lowering") << "Left" << -1 << "matrix_gain" << 3 << 0 << false
                                    << "Left: Matrix Gain : decrease to 0";
        QTest::newRow("slot 0 drives the right ear")
            << "right" << -1 << "matrix_gain" << 0 << 3 << false
            << "Right: Matrix Gain : increase to -3";
        QTest::newRow("the same raise on both ears")
            << "Left" << brisko << "matrix_gain" << 0 << 3 << true
            << "Left: Matrix Gain : increase to -3 AND Right: Matrix Gain : increase to -3";
        QTest::newRow("an environment is a change")
            << "Left" << halcyra << "EnvMod" << 6 << 5 << true
            << "Right: Environmental Adjustment : change to Music";
        QTest::newRow("a value beyond the labels") << "Left" << -1 << "matrix_gain" << 0 << 60
                                                   << false << "Left: Matrix Gain : increase to ";
        QTest::newRow("no display name") << "Left" << -1 << "zz_unknown" << 0 << 4 << false << "";
    }
    // One recorded step; the stack text holds its line and the separator. The
    // slot of the change marks itself out of sync with the instrument and the
    // database; the other slot keeps its flags.
    void descriptions()
    {
        QFETCH(QString, leftEar);
        QFETCH(int, family1);
        QFETCH(QString, name);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(bool, onSlot1);
        QFETCH(QString, line);
        writeConfiguration(qPrintable(leftEar));
        if (family1 != -1)
            present(glb_data.ha2, family1);
        setParam(glb_data.ha1, 0, name, before);
        if (family1 != -1)
            setParam(glb_data.ha2, 0, name, before);
        Undo undo;
        if (!onSlot1 || family1 == brisko)
            setParam(glb_data.ha1, 0, name, after);
        if (onSlot1)
            setParam(glb_data.ha2, 0, name, after);
        undo.store();
        QCOMPARE(undo.undoCount(), 2);
        QCOMPARE(undo.stackDescriptions(), (QStringList { line, " - - - " }));
        const bool slot0Changed = !onSlot1 || family1 == brisko;
        QCOMPARE(glb_data.ha1.databaseUnsynced, slot0Changed);
        QCOMPARE(glb_data.ha1.deviceUnsynced, slot0Changed);
        QCOMPARE(glb_data.ha2.databaseUnsynced, onSlot1);
    }

    // The same raise in two programs of one instrument describes itself twice.
    void twoProgramsGiveTwoDescriptions()
    {
        Undo undo;
        setParam(glb_data.ha1, 0, "matrix_gain", 3);
        setParam(glb_data.ha1, 1, "matrix_gain", 3);
        undo.store();
        QCOMPARE(undo.stackDescriptions().first(),
            "Left: Matrix Gain : increase to -3 AND Left: Matrix Gain : increase to -3");
    }

    // Undo and redo move whole snapshots; a new edit after an undo drops the
    // redo stack.
    // A step recorded before a change of language reads in the new language,
    // as every step recorded after it does.
    void theHistoryReadsInTheLanguageShown()
    {
        Undo undo;
        setParam(glb_data.ha1, 0, "matrix_gain", 3);
        undo.store();
        QCOMPARE(undo.stackDescriptions().first(), "Left: Matrix Gain : increase to -3");
        HistoryTranslator german;
        QCoreApplication::installTranslator(&german);
        const QStringList lines = undo.stackDescriptions();
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(lines.first(), "Links: Matrix Gain : erhoehen auf -3");
    }

    void undoAndRedoRestoreTheMapsExactly()
    {
        Undo undo;
        const auto baseline = glb_data.ha1.programMaps;
        setParam(glb_data.ha1, 0, "matrix_gain", 3);
        undo.store();
        setParam(glb_data.ha1, 0, "matrix_gain", 5);
        setParam(glb_data.ha1, 1, "new_key", 2);
        undo.store();
        const auto second = glb_data.ha1.programMaps;
        QSignalSpy shown(&undo, &Undo::displayNewValues);
        QSignalSpy buttons(&undo, &Undo::setUndoButtonState);

        undo.restore();
        QCOMPARE(undo.undoCount(), 2);
        QCOMPARE(undo.redoCount(), 1);
        QCOMPARE(param(glb_data.ha1, 0, "matrix_gain"), 3);
        QCOMPARE(param(glb_data.ha1, 1, "new_key"), -100);
        QVERIFY(glb_data.ha1.writeTimer.isActive());
        QCOMPARE(shown.count(), 1);
        QCOMPARE(buttons.count(), 1);
        QCOMPARE(undo.stackDescriptions(),
            (QStringList { "Left: Matrix Gain : increase to -3", " - - - ",
                "Left: Matrix Gain : increase to -5" }));
        QCOMPARE(logRecords().filter("restore"), QStringList { "[2 .. 1]  void Undo::restore()" });
        QCOMPARE(logRecords().filter(QRegularExpression("^1: ")),
            (QStringList { "1: Left: Matrix Gain : increase to -3",
                "1: Left: Matrix Gain : increase to -5" }));

        // The screens' update after an undo stores again: no step.
        undo.store();
        QCOMPARE(undo.undoCount(), 2);
        QCOMPARE(logRecords().last(),
            "NOT                                 [2 .. 1]  void Undo::store()");

        undo.redo();
        QCOMPARE(glb_data.ha1.programMaps, second);
        QCOMPARE(undo.undoCount(), 3);
        QVERIFY(undo.redoEmpty());
        undo.store();
        QCOMPARE(undo.undoCount(), 3);

        undo.restore();
        undo.restore();
        QCOMPARE(glb_data.ha1.programMaps, baseline);
        setParam(glb_data.ha1, 0, "matrix_gain", 1);
        undo.store();
        QCOMPARE(undo.undoCount(), 2);
        QCOMPARE(undo.redoCount(), 0);
        QCOMPARE(logRecords().last(), "[2 .. 0]  void Undo::store()");
    }

    // An undo with only the baseline, or a redo with nothing undone, changes
    // nothing but still tells the controls.
    void nothingToUndoOrRedo()
    {
        Undo undo;
        QSignalSpy buttons(&undo, &Undo::setUndoButtonState);
        QSignalSpy shown(&undo, &Undo::displayNewValues);
        const int records = logRecords().size();
        undo.restore();
        undo.redo();
        QCOMPARE(buttons.count(), 2);
        QCOMPARE(shown.count(), 0);
        QVERIFY(!glb_data.ha1.writeTimer.isActive());
        QCOMPARE(logRecords().size(), records);
    }

    // A change the catalogue cannot name is still a step: it is undone and
    // marks the instrument out of sync, so leaving asks about unsaved data.
    void aChangeWithoutDescriptionIsUndoable()
    {
        Undo undo;
        setParam(glb_data.ha1, 0, "zz_unknown", 4);
        undo.store();
        QVERIFY(!undo.nothingToUndo());
        QVERIFY(glb_data.ha1.databaseUnsynced);
        undo.restore();
        QCOMPARE(param(glb_data.ha1, 0, "zz_unknown"), -100);
    }

    // Each slot is described with its own family, also when the two differ.
    void eachSlotSpeaksItsOwnFamily()
    {
        present(glb_data.ha1, brisko);
        present(glb_data.ha2, halcyra);
        Undo undo;
        setParam(glb_data.ha2, 0, "EnvMod", 6);
        undo.store();
        QCOMPARE(
            undo.stackDescriptions().first(), "Right: Environmental Adjustment : change to Church");
    }

    void undoAllReturnsToTheBaseline()
    {
        Undo undo;
        const auto baseline = glb_data.ha1.programMaps;
        for (int value : { 2, 4, 6 }) {
            setParam(glb_data.ha1, 0, "matrix_gain", value);
            undo.store();
        }
        undo.restore();
        QSignalSpy shown(&undo, &Undo::displayNewValues);
        undo.undoAll();
        QCOMPARE(glb_data.ha1.programMaps, baseline);
        QCOMPARE(undo.undoCount(), 1);
        QVERIFY(undo.redoEmpty());
        QCOMPARE(shown.count(), 2);
        QCOMPARE(logRecords().last(), "[1 .. 0]  void Undo::store()");
    }

    // With one instrument only its maps are captured and written back; an
    // empty slot is never touched.
    void anEmptySlotIsLeftAlone()
    {
        absent(glb_data.ha1);
        present(glb_data.ha2, halcyra);
        Undo undo;
        setParam(glb_data.ha2, 0, "matrix_gain", 9);
        undo.store();
        const UndoSnapshot snapshot(true);
        QVERIFY(snapshot.ha1.config.isEmpty());
        QCOMPARE(snapshot.ha2.programs[0].value("matrix_gain"), 9);
        undo.restore();
        QCOMPARE(param(glb_data.ha2, 0, "matrix_gain"), 0);
        QVERIFY(glb_data.ha1.programMaps[0].isEmpty());
        QVERIFY(!glb_data.ha1.writeTimer.isActive());
        QVERIFY(glb_data.ha2.writeTimer.isActive());
    }

    // A snapshot keeps the values of its capture; applying it removes a key
    // added since.
    void aSnapshotIsAValue()
    {
        const UndoSnapshot snapshot(true);
        setParam(glb_data.ha1, 0, "matrix_gain", 7);
        setParam(glb_data.ha1, 0, "added", 1);
        QCOMPARE(snapshot.ha1.programs[0].value("matrix_gain"), 0);
        snapshot.apply();
        QCOMPARE(param(glb_data.ha1, 0, "matrix_gain"), 0);
        QCOMPARE(param(glb_data.ha1, 0, "added"), -100);
    }

    void theTubeAndTheTipAreSteps_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("wordBefore");
        QTest::addColumn<int>("wordAfter");
        // Brisko keeps both types in the low six bits of its configuration
        // word, the bits above them its own; VarnellEG keeps them in its
        // manufacturer data, which no map holds.
        QTest::newRow("in the configuration word")
            << brisko << (0x2C0 | 2 << 3 | 2) << (0x2C0 | 6 << 3 | 3);
        QTest::newRow("outside the maps") << 19 << 0x2C0 << 0x2C0;
    }
    // A tube chosen with its tip held to the tube, each a step of its own
    // that the history names as the choosers do: each undo gives both types
    // back, marked for the next write, and the configuration word they go out
    // in, and the screens' store after it makes no step; the redo gives the
    // choice back.
    void theTubeAndTheTipAreSteps()
    {
        QFETCH(int, family);
        QFETCH(int, wordBefore);
        QFETCH(int, wordAfter);
        GenericAmp &amp = glb_data.ha1;
        present(amp, family);
        amp.configMap[family]["MANF_reserve_10"] = wordBefore;
        amp.setTubingTypeKrtSide(2, true);
        amp.tipVentType = 2;
        amp.clearTypeChanges();
        Undo undo;

        amp.setTubingTypeKrtSide(3, false);
        undo.store();
        QCOMPARE(undo.undoCount(), 2);
        QVERIFY(amp.isDeviceOutOfSync());
        amp.setTipVentTypeKrtSide(6, false);
        undo.store();
        QCOMPARE(undo.undoCount(), 3);
        QCOMPARE(amp.get_a_config("MANF_reserve_10"), wordAfter);
        QCOMPARE(undo.stackDescriptions(),
            (QStringList { "Left: Tube Type : change to Earhook with #13",
                "Left: Tip Type : change to 3mm vent", " - - - " }));
        amp.clearTypeChanges();

        undo.restore();
        undo.restore();
        QCOMPARE(amp.getTubingTypeKrtSide(), 2);
        QCOMPARE(amp.getTipVentTypeKrtSide(), 2);
        QVERIFY(amp.isTubingTypeChanged() && amp.isTipVentTypeChanged());
        QCOMPARE(amp.get_a_config("MANF_reserve_10"), wordBefore);
        undo.store();
        QCOMPARE(undo.undoCount(), 1);
        QCOMPARE(amp.get_a_config("MANF_reserve_10"), wordBefore);

        undo.redo();
        undo.redo();
        QCOMPARE(amp.getTubingTypeKrtSide(), 3);
        QCOMPARE(amp.getTipVentTypeKrtSide(), 6);
        QCOMPARE(amp.get_a_config("MANF_reserve_10"), wordAfter);
        undo.store();
        QCOMPARE(undo.undoCount(), 3);
    }

private:
    UiScratchFolder scratch;
};

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
