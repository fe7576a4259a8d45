/*
 * Builds and tears down the process-wide state that a case on the tuning page runs on. enter() has
 * to come first: it moves into the scratch folder, writes the configuration there and fills both
 * slots of glb_data. openWindow() and showTuning() then create the main window on demand from that
 * state. leave() undoes it in reverse, the window first and the folder last. Helpers that cannot
 * do their work end the run through qFatal(), while takeRecords() returns an empty list.
 */
#include "tests/ui/tuningscreenfixture.h"

#include <QApplication>
#include <QFile>
#include <QTreeWidget>
#include <QtTest>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/tuning.h"
#include "ui/widgets/msgboxscript.h"

void writeTuningConfiguration(const QString &leftEar, const QString &models)
{
    // Both arguments go in with one arg() call, so a %1 inside models is not replaced in turn. The
    // models text is not escaped and must be well-formed XML.
    writeTextFile("krt-conf.xml",
        QString("<root><db-type>0</db-type><manufacturer-id>7</manufacturer-id>"
                "<leftear-position>%1</leftear-position><HA-library>%2</HA-library></root>")
            .arg(leftEar, models)
            .toUtf8());
}

void writeTextFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(text);
}

void simulate(GenericAmp &amp, int code)
{
    amp.setAmpType(code);
    amp.noLiveInstrument = true;
    amp.muted = false;
    // leave() passes -1, which names no family whose defaults could be applied.
    if (code != -1)
        amp.applyHardCodedDefaults();
    // Leaving the instrument screen selects the first program.
    amp.activeProgram = 0;
    amp.frArrays.clear();
    amp.clearFRArrayCache();
    amp.valuesCorrected = false;
    // Both flags are set last, so the slot ends up in sync whatever the steps before did.
    amp.setDeviceSync(true);
    amp.setDatabaseSync(true);
}

void choose(QTreeWidget &tree, const QString &text)
{
    const QList<QTreeWidgetItem *> found = tree.findItems(text, Qt::MatchExactly);
    if (found.isEmpty())
        qFatal("no item %s", qPrintable(text));
    tree.setCurrentItem(found.first());
}

QStringList takeRecords(const QString &fileName)
{
    QFile file(fileName);
    QStringList records;
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return records;
    // In "[12:00] abc" the first "] " is at 6, so the record starts at 8 with "abc"; a later "] "
    // stays in the text.
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
        records << line.mid(line.indexOf("] ") + 2);
    file.remove();
    return records;
}

QStringList curveRequests(const QString &side, const QList<int> &levels)
{
    QStringList lines;
    for (int level : levels)
        lines << QString("updateFrArrays()     Get_FR_Array( %1, %2)").arg(side).arg(level);
    return lines;
}

void TuningScreenFixture::enter()
{
    scratch.enter();
    MsgBoxScript::install();
    writeTuningConfiguration("left");
    writeTextFile("qqq", "");
    Log::resetSwitchForTest();
    glb_data.dbTypeCache = 0;
    glb_data.manufacturerIdCache = -1;
    glb_data.tuningDefaultView = 0;
    simulate(glb_data.ha1, 21);
    simulate(glb_data.ha2, 21);
}

void TuningScreenFixture::leave()
{
    window.reset();
    simulate(glb_data.ha1, -1);
    simulate(glb_data.ha2, -1);
    glb_data.autoLoad = 0;
    glb_data.autoLock = 0;
    // Closed while the scratch folder still exists, because scratch.leave() deletes it.
    glb_data.closeDatabase();
    MsgBoxScript::uninstall();
    Log::resetSwitchForTest();
    scratch.leave();
}

MainWindow &TuningScreenFixture::openWindow()
{
    if (window)
        return *window;
    window = std::make_unique<MainWindow>();
    window->show();
    // Without a window manager (a bare X server) only the window's own
    // request gives it the focus.
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        qFatal("the main window does not become active");
    return *window;
}

Tuning &TuningScreenFixture::showTuning()
{
    // openWindow() guarantees that window is set for the next line. The returned screen must not
    // be used after leave().
    openWindow().when_butTuning_clicked();
    return *window->tuningScreen();
}
