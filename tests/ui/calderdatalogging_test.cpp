#include <QComboBox>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "tests/ui/instrumentscreenfixture.h"
#include "tests/ui/screenshot.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// The first fifteen words of the Calder library's data-log record: the stand-in
// copies them into every record it is handed, and the smallest record of a
// read holds no more.
QByteArray calderRecord()
{
    const int32_t words[15] = { 1, 1200, 19, 700, 200, 100, 50, -5, 1, 0, 10, 20, 30, 40, 50 };
    return QByteArray(reinterpret_cast<const char *>(words), int(sizeof words));
}

QStringList usageValues(QWidget *page)
{
    QStringList values;
    for (QLineEdit *value :
        page->findChild<QWidget *>("scrollAreaWidgetUsageTimes")->findChildren<QLineEdit *>())
        values << value->text();
    return values;
}

} // namespace

// The Calder page over a stand-in of the Calder library beside the test program,
// which the slots bind as the program starts: it hands out a fixed data-log
// record and takes every reset.
class CalderDataLoggingTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        fixture.start();
        library.setFileName(QCoreApplication::applicationDirPath() + "/libCalder.so");
        QVERIFY2(library.load(), qPrintable(library.errorString()));
        restartFake();
        InstrumentScreenFixture::makeLive(glb_data.ha2, 100, 0);
    }
    void cleanup()
    {
        InstrumentScreenFixture::resetSlot(glb_data.ha2);
        glb_data.ha2.dataLog.clear();
        fixture.stop();
    }

    void theReadShowsTheRecordAndResetAllClearsIt()
    {
        fixture.window->when_butDatalogging_clicked();
        QWidget *page = fixture.window->findChild<QWidget *>("CalderDatalogging");
        QCOMPARE(
            page->findChild<QComboBox *>("comboBoxLeftOrRight")->currentText(), QString("Right"));

        page->findChild<QPushButton *>("readDatalogPB")->click();

        QCOMPARE(page->findChild<QPushButton *>("readDatalogPB")->text(), QString("Refresh"));
        QCOMPARE(edit(page, "efTotalTime"), QString("1200"));
        QCOMPARE(edit(page, "efActivationCount"), QString("19"));
        QCOMPARE(edit(page, "efTime5"), QString("-5"));
        // Activation 19: the most recent entry is ring element 0, then 15, 14, ...
        QCOMPARE(usageValues(page).mid(11), QStringList({ "50", "40", "30", "20", "10" }));
        QVERIFY(glb_data.calderDatalogRead[1]);
        QVERIFY(!saveScreenshot(*fixture.window, "calderdatalogging-read").isEmpty());

        MsgBoxScript::queue(MsgBoxScript::PressYes);
        page->findChild<QPushButton *>("resetAllPB")->click();

        QVERIFY(QString(reinterpret_cast<const char *(*)()>(library.resolve("fake_calls"))())
                    .contains("Calder_Reset_DataLog"));
        QVERIFY(glb_data.ha2.dataLog.isEmpty());
        QCOMPARE(edit(page, "efTotalTime"), QString("0"));
        QCOMPARE(usageValues(page), QStringList(QVector<QString>(16, "0").toList()));
    }

    // A reset the instrument refuses is told by the ear the slot drives, and the
    // page goes on showing the log the instrument keeps.
    void aRefusedResetIsToldAndKeepsTheLogShown()
    {
        fixture.window->when_butDatalogging_clicked();
        QWidget *page = fixture.window->findChild<QWidget *>("CalderDatalogging");
        page->findChild<QPushButton *>("readDatalogPB")->click();
        QCOMPARE(edit(page, "efTotalTime"), QString("1200"));
        const QHash<QString, int> log = glb_data.ha2.dataLog;
        const QStringList usage = usageValues(page);
        reinterpret_cast<void (*)(const char *, int16_t)>(library.resolve("fake_fail"))(
            "Calder_Reset_DataLog", 5);
        MsgBoxScript::clear();
        MsgBoxScript::queue(MsgBoxScript::PressYes);

        page->findChild<QPushButton *>("resetAllPB")->click();

        QCOMPARE(shownBoxes().value(1),
            QString("Data log not reset | Resetting the data log failed | The right instrument "
                    "did not clear its data log: it keeps the values shown.\n\nCheck the "
                    "instrument and the programmer, then reset the data log again."));
        QCOMPARE(edit(page, "efTotalTime"), QString("1200"));
        QCOMPARE(usageValues(page), usage);
        QCOMPARE(glb_data.ha2.dataLog, log);
    }

    // Reading the log keeps the fitting whole: with automatic writing off, the
    // edits not yet written stay in the slot's maps, the slot stays marked as
    // not written, and the driver is handed the edited maps again.
    void theLogReadKeepsTheEditsNotYetWritten()
    {
        glb_data.autoLoad = 0;
        GenericAmp &amp = glb_data.ha2;
        QCOMPARE(amp.Read(0), short(0));
        const int programs = amp.getMaxProgramCount();
        QVERIFY(programs > 1);
        QVERIFY(!amp.configMap.value(100).isEmpty());
        for (int program : { 0, programs - 1 })
            editOneValue(amp.programMaps[size_t(program)][100],
                [&amp, program](const QString &key, int value) {
                    amp.set_a_param(short(program), key, value);
                });
        editOneValue(amp.configMap[100],
            [&amp](const QString &key, int value) { amp.set_a_config_short(key, short(value)); });
        amp.setDeviceSync(false);
        const mapVars programMaps = amp.programMaps;
        const configMapVars configMap = amp.configMap;
        const int programCount = amp.programCount;
        restartFake();
        fixture.window->when_butDatalogging_clicked();
        QWidget *page = fixture.window->findChild<QWidget *>("CalderDatalogging");

        page->findChild<QPushButton *>("readDatalogPB")->click();

        const QString calls(reinterpret_cast<const char *(*)()>(library.resolve("fake_calls"))());
        QVERIFY2(calls.contains("Calder_Read(1)"), qPrintable(calls));
        QVERIFY2(calls.contains("Calder_Get_DataLog"), qPrintable(calls));
        QVERIFY(amp.programMaps == programMaps);
        QVERIFY(amp.configMap == configMap);
        QCOMPARE(amp.programCount, programCount);
        QVERIFY(amp.isDeviceOutOfSync());
        // The driver holds the edited maps again, after its read.
        QVERIFY2(calls.lastIndexOf("Calder_Set_Params") > calls.indexOf("Calder_Read(1)"),
            qPrintable(calls));
    }

private:
    // The stand-in forgets its calls and hands out the record again.
    void restartFake()
    {
        reinterpret_cast<void (*)()>(library.resolve("fake_clear"))();
        const QByteArray record = calderRecord();
        reinterpret_cast<void (*)(const char *, int)>(library.resolve("fake_fill"))(
            record.constData(), record.size());
    }
    // The map's first key set one above what it holds, as the screens set it
    // (the catalogue holds no range for the family's keys).
    static void editOneValue(
        const QMap<QString, int> &map, const std::function<void(const QString &, int)> &set)
    {
        QVERIFY(!map.isEmpty());
        const QString key = map.firstKey();
        const int value = map.first();
        set(key, value + 1);
        QCOMPARE(map.value(key), value + 1);
    }
    static QString edit(QWidget *page, const char *name)
    {
        return page->findChild<QLineEdit *>(name)->text();
    }

    InstrumentScreenFixture fixture;
    QLibrary library;
};

QTEST_MAIN(CalderDataLoggingTest)
#include "calderdatalogging_test.moc"
