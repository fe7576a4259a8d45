/*
 * Walks through the program the way its user does, from a new client over the audiogram, the
 * choice of models, the fit and the tuning to the final write and the print preview. Calling
 * install prepares the folder, settings, clock and simulated instruments; start then creates the
 * window that the steps work on, and uninstall takes it all down. Most steps open their page with
 * goToPage and press buttons through click, which checks that a user could press them.
 * saveAudiogram and dragCurve rely on the page already being open, and a few menu actions are
 * triggered directly.
 */
#include "tests/ui/fittingroad.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSqlDatabase>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

#include "app/confquery.h"
#include "app/quilldata.h"
#include "app/version.h"
#include "instrument/genericamp.h"
#include "platform/hipro/hiprobox.h"
#include "platform/programfolder.h"
#include "platform/simulator/instrumentsimulator.h"
#include "platform/velionsim/velion4instrument.h"
#include "tests/instrument/slotinstruments.h"
#include "ui/audiogram/audiogramgraph.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/tuning.h"
#include "ui/tuning/tuninggraph.h"

const char FittingRoad::firstName[] = "Agnes";
const char FittingRoad::lastName[] = "Moreau";
// One level for each audiogram column, from left to right. enterAudiogram runs over exactly 13
// columns, so the length here and its loop must change together.
const int FittingRoad::leftLevels[13] = { 20, 20, 25, 30, 35, 40, 45, 50, 55, 60, 60, 65, 65 };
const int FittingRoad::rightLevels[13] = { 25, 25, 30, 30, 35, 45, 50, 55, 60, 65, 65, 70, 70 };

namespace
{

// The shipped models of the road's instruments: V4 Mini left, V4 Power right.
constexpr int modelIds[2] = { 210, 212 };

// Every file and folder the build delivers into the program folder, linked.
void linkDeliveredFiles(const QString &folder)
{
    // Links keep the folder cheap to set up and always up to date with the build. QFile::link does
    // not overwrite, so an entry that already exists under the same name stays as it is.
    const QDir delivered(REAL_PROGRAM_DIR);
    QDir().mkpath(folder);
    for (const QFileInfo &entry :
        delivered.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        QFile::link(entry.absoluteFilePath(), folder + "/" + entry.fileName());
}

// The user's own preferences: changes wait for a write, no helping
// reminders; the programming interface is still to be chosen.
void writeUserSettings()
{
    // The file's place follows from the company name, the title and the user path, so install has
    // to set all three before calling this; otherwise the program would read another file than the
    // one written here.
    QSettings settings(
        QSettings::IniFormat, QSettings::UserScope, glb_data.companyName, glb_data.appTitle);
    settings.setValue("Preferences/AutoLoad", 0);
    settings.setValue("Preferences/ShowHelpingMessages", 0);
    settings.setValue("Preferences/AutofitType", 1);
}

} // namespace

// A failed check ends this function without pressing anything, and the caller goes on with its
// next step. A null button is reported as a failure too, so the result of a lookup can be passed
// in directly.
void FittingRoad::click(QWidget *button)
{
    QVERIFY2(button, "the button is there");
    QVERIFY2(button->isVisible(), qPrintable(button->objectName() + " is shown"));
    QVERIFY2(button->isEnabled(), qPrintable(button->objectName() + " is enabled"));
    // A page just shown lays itself out first.
    QTRY_VERIFY2(!button->size().isEmpty(), qPrintable(button->objectName() + " has its size"));
    QTest::mouseClick(button, Qt::LeftButton);
}

void FittingRoad::install(const QString &root)
{
    programFolder = root + "/program";
    linkDeliveredFiles(programFolder);
    // Relative paths now resolve inside the installed folder, as they do for a program started
    // from there.
    QDir::setCurrent(programFolder);
    platform::setProgramFolder(programFolder.toStdString());
    const QString configHome = root + "/config";
    qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
    // setPath affects only QSettings objects created afterwards, so it must come before
    // writeUserSettings and before the window.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, configHome);
    glb_data.manufacturerIdCache = -1;
    glb_data.dbTypeCache = 0;
    glb_data.companyName = confSetting("company-name");
    glb_data.appTitle = confSetting("app-title");
    glb_data.softwareVersion = programVersion;
    QCoreApplication::setApplicationName(glb_data.appTitle);
    writeUserSettings();
    dataFolder = glb_data.dataFolder();
    platform::instrumentSimulator().reset();
    platform::hiproBox().reset();
    // The clock is a member of this object, so the platform must not keep the pointer longer than
    // the object lives; uninstall takes it back.
    platform::setClock(&clock);
    glb_data.currentRLChannel = 4;
    placeInstruments();
}

void FittingRoad::uninstall()
{
    // The window goes first, while the instruments and the clock are still in place for anything
    // its destruction may call.
    destroyWindow();
    removeInstruments();
    platform::setClock(nullptr);
}

void FittingRoad::placeInstruments()
{
    // Channel 0 gets model 210 and channel 1 model 212, the same pair that simulateModels picks by
    // name when it is called without arguments.
    for (int channel = 0; channel < 2; ++channel) {
        auto instrument = std::make_shared<platform::Velion4Instrument>(channel);
        slotinstruments::prepareVelion(*instrument, 21, uint16_t(modelIds[channel]));
        instruments[channel] = instrument;
    }
}

void FittingRoad::removeInstruments()
{
    // An empty responder leaves the channel with nothing to answer it, like an instrument taken
    // off the programmer.
    for (int channel = 0; channel < 2; ++channel)
        platform::instrumentSimulator().setResponder(channel, {});
}

MainWindow *FittingRoad::start()
{
    // The window belongs to this object and is freed only by destroyWindow, so a second start
    // needs that call first.
    window = new MainWindow;
    window->show();
    QApplication::setActiveWindow(window);
    // Not being active yet is only a warning here, because goToPage asks for activation again
    // before it clicks.
    if (!QTest::qWaitForWindowActive(window))
        qWarning("the main window did not become active");
    return window;
}

void FittingRoad::destroyWindow()
{
    // The window is deleted before the connection is removed, since Qt wants no query or copy of a
    // connection in use at that moment. Setting the pointer to null lets uninstall call this again
    // after a test has already closed the window.
    delete window;
    window = nullptr;
    // The program's end closes the database, and the next start opens it anew.
    // The connection leaves Qt's list too: left there until the program ends,
    // its driver goes after Qt's own statics, and its prepared inserts leak.
    glb_data.closeDatabase();
    QSqlDatabase::removeDatabase("connQuillTest");
}

// Pages reuse names: the page shown is searched first.
QWidget *FittingRoad::widget(const char *name) const
{
    QWidget *page = window->findChild<QStackedWidget *>("mainScreen")->currentWidget();
    // Starting at the page shown avoids a hidden widget of the same name on another page. The
    // whole window is searched only when the page has none, which finds buttons outside the pages;
    // null means that neither has it.
    if (auto *found = page->findChild<QWidget *>(name))
        return found;
    return window->findChild<QWidget *>(name);
}

// A click into the window makes it the active one on any desktop; on a bare
// display server the window asks for it.
void FittingRoad::activate() const
{
    if (window->isActiveWindow())
        return;
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

void FittingRoad::goToPage(const char *button) const
{
    activate();
    click(widget(button));
}

void FittingRoad::createClient() const
{
    goToPage("btnClient");
    click(find<QPushButton>("butCancel"));
    // Key clicks add to the text already in a field, so both name fields have to be empty at this
    // point.
    QTest::keyClicks(find<QLineEdit>("txtFirstName"), firstName);
    QTest::keyClicks(find<QLineEdit>("txtLastName"), lastName);
    click(find<QPushButton>("butSave"));
}

void FittingRoad::enterAudiogram() const
{
    goToPage("btnAudiogram");
    const char *frames[2] = { "frameAudiogram1", "frameAudiogram2" };
    const int *levels[2] = { leftLevels, rightLevels };
    for (int slot = 0; slot < 2; ++slot) {
        auto *graph = widget(frames[slot])->findChild<AudiogramGraph *>();
        QVERIFY2(graph, frames[slot]);
        // The graph maps the mouse once it has been drawn.
        graph->grab();
        // The levels follow the ear the instrument is worn on, not the slot: if slot 0 holds the
        // instrument for the other ear, its graph gets the right levels.
        const int ear = slot == 0 ? glb_data.ha1.getSide() : glb_data.ha2.getSide();
        for (int column = 0; column < 13; ++column) {
            const double level = (ear == 0 ? levels[0] : levels[1])[column];
            // Thirteen columns span twelve equal gaps: column 0 lies on the left edge, column 6 in
            // the middle and column 12 on the right edge.
            const int x = graph->xOrigin + graph->plotWidth * column / 12;
            // The scale runs from -10 at the top to 130 at the bottom, 140 in all. A level of 20
            // lies (10 + 20) / 140 of the height below the top, about 60 pixels in a plot 280
            // high; adding 0.5 rounds to the nearest pixel.
            const int y = int(graph->yOrigin + graph->plotHeight * (10 + level) / 140.0 + 0.5);
            QTest::mouseClick(graph, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        }
    }
}

void FittingRoad::saveAudiogram() const
{
    click(find<QPushButton>("saveAudiogramBut"));
}

void FittingRoad::chooseHiPro() const
{
    auto *action = window->findChild<QAction *>("actionHi_Pro_USB");
    QVERIFY(action);
    // A click on the checked entry would uncheck it.
    if (!action->isChecked())
        action->trigger();
}

void FittingRoad::simulateModels() const
{
    simulateModels("Velion4", "V4 Mini", "V4 Power");
}

void FittingRoad::simulateModels(
    const QString &familyName, const QString &left, const QString &right) const
{
    goToPage("btnInstrument");
    click(find<QPushButton>("butSimulate"));
    const char *frames[2] = { "frameLeft", "frameRight" };
    const QString models[2] = { left, right };
    for (int side = 0; side < 2; ++side) {
        // Both frames hold a tree of this name, so the search starts from the frame of the side.
        auto *tree
            = widget(frames[side])->findChild<QTreeWidget *>("treeWidgetInstrumentModelChoices");
        QVERIFY(tree);
        QTreeWidgetItem *item = nullptr;
        // The family is matched at the top level of the tree and the model among its children, so
        // a model of the same name in another family is not taken.
        for (QTreeWidgetItem *family : tree->findItems(familyName, Qt::MatchExactly)) {
            for (int i = 0; i < family->childCount(); ++i) {
                if (family->child(i)->text(0) == models[side])
                    item = family->child(i);
            }
        }
        QVERIFY2(item, qPrintable(models[side]));
        // The item has a usable rectangle only once it is in view, so scrolling comes before the
        // click. The rectangle is in viewport coordinates, which is why the viewport receives the
        // click and not the tree.
        tree->scrollToItem(item);
        QTest::mouseClick(
            tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    }
}

void FittingRoad::detect() const
{
    goToPage("btnInstrument");
    click(find<QPushButton>("butDetectHA"));
}

void FittingRoad::choose(QComboBox *combo, int index)
{
    QVERIFY(combo && index < combo->count());
    // The entry is picked in the opened list because setCurrentIndex would not emit the signals
    // that a user's choice does, and code connected to them would not run.
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    QTRY_VERIFY(list->isVisible());
    const QModelIndex item = list->model()->index(index, combo->modelColumn(), list->rootIndex());
    list->scrollTo(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    // The list closes in its own time; going on earlier could send the next click while the popup
    // is still open.
    QTRY_VERIFY(!list->isVisible());
    // Without a window manager nobody hands the activation back to the window
    // the list belonged to, as a desktop does.
    QApplication::setActiveWindow(combo->window());
    QVERIFY(QTest::qWaitForWindowActive(combo->window()));
}

void FittingRoad::quickFitAll() const
{
    goToPage("btnPrefitting");
    for (const char *frame : { "frameSide1", "frameSide2" }) {
        // The combo has the same name on both sides, so it is looked up inside each frame. Index 2
        // is the third entry.
        auto *combo = widget(frame)->findChild<QComboBox *>("comboZiderAziAll");
        QVERIFY2(combo, frame);
        choose(combo, 2);
    }
}

void FittingRoad::stepSlider() const
{
    goToPage("btnTuning");
    auto *slider = find<QSlider>("vcSlider1");
    QVERIFY(slider);
    // One press of the key moves the slider by a single step, through the same path as a user's
    // key.
    QTest::keyClick(slider, Qt::Key_Up);
}

void FittingRoad::dragCurve() const
{
    // The page is not changed here, so the tuning page has to be open already, for example after
    // stepSlider.
    TuningGraph *graph = window->tuningScreen()->graphLeft();
    QVERIFY(graph);
    graph->grab();
    // The plot is computed from the graph's present size, so the points below fit whatever size
    // the window gave it.
    const TuningGraph::Plot plot(graph->rect());
    // Over the 1 kHz region of the curve, then upward by a fifth of the plot.
    const QPoint from(int(plot.x0 + plot.width * 30 / 64.0), int(plot.bottom() - plot.height / 2));
    // Screen y grows downward, so moving up subtracts. In a plot 200 high the drag starts 100
    // above the bottom and ends 40 pixels higher, in the same column.
    const QPoint to(from.x(), from.y() - int(plot.height / 5));
    const auto move = [graph](const QPoint &at, Qt::MouseButtons buttons) {
        // The event is built by hand to state which buttons are held: none while approaching the
        // curve, the left one while dragging. It is sent directly, so the graph has handled it
        // before the repaint that follows.
        QMouseEvent event(QEvent::MouseMove, at, Qt::NoButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &event);
        graph->grab();
    };
    // The order is that of a real mouse: reach the curve, press, move with the button held,
    // release. Painting in between lets the graph act on each step before the next arrives.
    move(from, Qt::NoButton);
    QTest::mousePress(graph, Qt::LeftButton, Qt::NoModifier, from);
    graph->grab();
    move(to, Qt::LeftButton);
    QTest::mouseRelease(graph, Qt::LeftButton, Qt::NoModifier, to);
}

void FittingRoad::undo() const
{
    window->findChild<QAction *>("action_Undo")->trigger();
}

void FittingRoad::redo() const
{
    window->findChild<QAction *>("action_Redo")->trigger();
}

void FittingRoad::finalize() const
{
    goToPage("btnFinalization_2");
    // This one button writes both slots, whereas writeBothInstruments presses a separate button
    // for each side on the tuning page.
    click(find<QPushButton>("butWriteHa"));
}

void FittingRoad::printPreview() const
{
    goToPage("btnFinalization_2");
    click(find<QPushButton>("btnPrint"));
}

void FittingRoad::writeBothInstruments() const
{
    goToPage("btnTuning");
    click(find<QPushButton>("butWriteLeft"));
    click(find<QPushButton>("butWriteRight"));
}
