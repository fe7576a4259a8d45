/*
 * Builds the surroundings a main window needs in a test and takes them down again. start() writes
 * a configuration with a small model library, links the driver libraries into a program folder,
 * resets the global slots and opens the window. After that simulate() can fill a slot and
 * showPage() can open the page, while screen() and panel() reach into the window and are valid
 * only until stop(). MenuChoice stands apart from this: it waits for the next menu to open and
 * answers it by keyboard.
 */
#include "tests/ui/prefittingscreenfixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QtTest>

#include "app/quilldata.h"
#include "app/usersettings.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"
#include "platform/programfolder.h"
#include "tests/ui/screenshot.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/prefitting/prefitting.h"
#include "ui/prefitting/prefittingscreen.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// A Velion4 model with two receivers whose telecoil and direct audio input are
// wired the other way round, a Velion4 model with a list of its own inputs, a
// Velion6 model, a Velion8 model without a housing style, one that names a
// factory file which is not there, and the shipped Velion16 model.
const char library[] = R"(
  <leftear-position>left</leftear-position>
  <manufacturer-id>12</manufacturer-id>
  <HA-library>
    <family name="Velion4">
      <model name="V4 Power">
        <amp-type>21</amp-type><model-id>212</model-id><style>BTE</style><mic>Omni</mic><receiver>Power</receiver>
        <receiver-thin-tube>Thin</receiver-thin-tube><telecoil>Coil</telecoil><preamp-gain>12</preamp-gain>
        <telecoil-preamp-gain>6</telecoil-preamp-gain><multiple-receiver-models>1</multiple-receiver-models>
        <TubingType>1</TubingType><TC-DAI-Swap>1</TC-DAI-Swap>
      </model>
      <model name="V4 Mini">
        <amp-type>21</amp-type><model-id>210</model-id><style>RIC</style><mic>Omni</mic><receiver>Std</receiver>
        <telecoil>Coil</telecoil><multiple-receiver-models>0</multiple-receiver-models>
        <input-mux-list>'Front Mic','Telecoil','Wind Mic','Rear Mic + Telecoil'</input-mux-list>
      </model>
    </family>
    <family name="Velion6">
      <model name="V6 Pro"><amp-type>1001</amp-type><model-id>200</model-id><style>BTE</style><mic>Omni</mic>
        <receiver>Std</receiver></model>
    </family>
    <family name="Velion8">
      <model name="V8 Plain"><amp-type>23</amp-type><model-id>230</model-id></model>
      <model name="V8 File"><amp-type>23</amp-type><model-id>231</model-id><style>RIC</style>
        <ship-program-file>absent-v8.pgm</ship-program-file></model>
    </family>
    <family name="Velion16">
      <model name="V16 Prime"><amp-type>24</amp-type><model-id>240</model-id></model>
    </family>
  </HA-library>
  <microphones><m name="Omni">1 2 3</m></microphones>
  <receivers><r name="Std">4 5 6</r><r name="Power">7 8 9</r><r name="Thin">1 1 1</r></receivers>
  <telecoils><t name="Coil">2 2 2</t></telecoils>
)";

// The delivered libraries with the NAL-NL2 stand-in beside them.
QString programFolderWithNl2()
{
    // The folder is placed below the current directory, so this has to run after scratch.enter(),
    // as it does in start().
    const QString folder = QDir::current().absoluteFilePath("program");
    QDir().mkpath(folder);
    const QDir delivered(qEnvironmentVariable("KRT_PROGRAM_DIR"));
    for (const QString &library : delivered.entryList({ "lib*.so" }, QDir::Files))
        QFile::link(delivered.absoluteFilePath(library), folder + "/" + library);
    const QDir standIn(NL2_STANDIN_DIR);
    // The wider pattern also takes names with a version ending, such as "libx.so.1". A link is not
    // made over an existing name, so a delivered library keeps its place if both folders have one
    // of that name.
    for (const QString &library : standIn.entryList({ "lib*.so*" }, QDir::Files))
        QFile::link(standIn.absoluteFilePath(library), folder + "/" + library);
    return folder;
}

constexpr int audiogram[13] = { 30, 30, 35, 35, 40, 45, 50, 55, 60, 65, 70, 70, 70 };

} // namespace

void PreFittingScreenFixture::start(const QString &extraConfiguration)
{
    scratch.enter();
    QFile configuration("krt-conf.xml");
    configuration.open(QIODevice::WriteOnly);
    // The library text has several elements side by side and no root of its own. The wrapper makes
    // it one XML document and puts a test's extra elements on the same level.
    configuration.write(("<root>" + QString(library) + extraConfiguration + "</root>").toUtf8());
    configuration.close();
    platform::setProgramFolder(programFolderWithNl2().toStdString());
    // The slots' driver libraries were placed beside this test program, where
    // there are none: the notice of a family whose library cannot be loaded is
    // silenced, and shown by the tests that are about it.
    openUserSettings()->setValue("DisabledMsgBoxList", "Driver library problem");
    // These globals outlive a window, so values left by an earlier test are replaced before the
    // new window is constructed.
    glb_data.manufacturerIdCache = -1;
    glb_data.dbTypeCache = 0;
    glb_data.autoLoad = 0;
    glb_data.autoLock = 0;
    glb_data.NL2fitCapable = false;
    glb_data.autofitType = 0;
    for (int row = 0; row < 2; ++row)
        std::copy(std::begin(audiogram), std::end(audiogram), glb_data.audiogramAC[row]);
    resetSlot(glb_data.ha1);
    resetSlot(glb_data.ha2);
    // Installed before the window is constructed, so that message boxes raised during construction
    // are covered too.
    MsgBoxScript::install();
    window = new MainWindow;
    window->resize(1400, 900);
    window->show();
    window->activateWindow();
    // Ends the whole run, because tests that send keys or need focus would otherwise fail later
    // with misleading messages.
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the main window does not become active");
    // The window finds the NAL-NL2 library; a test that prescribes with it
    // says so.
    glb_data.NL2fitCapable = false;
}

// The window is deleted while the slots it shows still have their contents. The database is closed
// before the scratch directory is left.
void PreFittingScreenFixture::stop()
{
    delete window;
    window = nullptr;
    MsgBoxScript::uninstall();
    resetSlot(glb_data.ha1);
    resetSlot(glb_data.ha2);
    glb_data.closeDatabase();
    glb_data.modelLibrary.load("absent.xml", glb_data);
    scratch.leave();
}

// Fills a slot as if the model had been chosen by hand. Type and microphone are looked up by the
// model id, for example 21 and "Omni" for 212, so the id must be in the loaded model library.
void PreFittingScreenFixture::simulate(
    GenericAmp &amp, int modelId, int ordinaryPrograms, bool autoTelecoil)
{
    amp.noLiveInstrument = true;
    amp.setModelId(modelId);
    amp.setAmpType(glb_data.modelLibrary.ampTypeForId(modelId));
    amp.microphoneName = glb_data.modelLibrary.microphoneNameForId(modelId);
    amp.telecoilName = "Coil";
    amp.restoreDefaults(QString());
    amp.setDefaultTubeTipTypes();
    // Switched off while the count is set, so that ordinaryPrograms means the ordinary programs
    // alone; the wanted state follows afterwards.
    amp.enableATC(false);
    amp.setProgramCount(ordinaryPrograms);
    amp.enableATC(autoTelecoil);
    amp.selectProgram(0, false);
    // Allows a slot to be filled while there is no main window.
    if (glb_mainWindow)
        glb_mainWindow->instrumentScreen()->selectDetectedModel(amp);
    amp.refreshTargets();
    // Marked as in sync last, after all the steps that change the slot. The indicator tests rely
    // on starting from this state.
    amp.setDeviceSync(true);
    amp.setDatabaseSync(true);
}

// Model id and amp type of -1 mark the slot as empty. Programs, configuration and environments are
// emptied as well, because the slots are global and would carry them into the next test.
void PreFittingScreenFixture::resetSlot(GenericAmp &amp)
{
    amp.noLiveInstrument = true;
    amp.setAmpType(-1);
    amp.setModelId(-1);
    amp.muted = false;
    for (auto &program : amp.programMaps)
        program.clear();
    amp.configMap.clear();
    for (QString &text : amp.environmentAdjustments)
        text.clear();
}

void PreFittingScreenFixture::showPage() const
{
    window->when_butPreFitting_clicked();
    // Waits until the page is really visible. A failure is recorded for the running test, but
    // QVERIFY returns only from this function and not from its caller.
    QVERIFY(QTest::qWaitFor([this] { return screen()->isVisible(); }));
}

PreFittingScreen *PreFittingScreenFixture::screen() const
{
    return window->preFittingScreen();
}

PreFitting *PreFittingScreenFixture::panel(int side) const
{
    return screen()->panel(side);
}

MenuChoice::MenuChoice(const QString &entry)
    : entry(entry)
{
    // A filter on the application sees the events of all its widgets, so the menu need not exist
    // yet. The object has to be created before the action that opens the menu.
    qApp->installEventFilter(this);
}

MenuChoice::~MenuChoice()
{
    // Matters when no menu was opened. After one was, the filter is already gone and removing it
    // again does nothing.
    qApp->removeEventFilter(this);
}

bool MenuChoice::eventFilter(QObject *watched, QEvent *event)
{
    auto *menu = qobject_cast<QMenu *>(watched);
    if (menu && event->type() == QEvent::Show) {
        // Removed at the first menu, so that a submenu or a later menu is not answered as well.
        qApp->removeEventFilter(this);
        title = menu->title();
        for (QAction *action : menu->actions())
            offered << action->text();
        // Queued, because the menu is still being shown at this moment and keys should reach it
        // only when it is ready. The call runs in the menu's event loop, so this object has to
        // live until then.
        QMetaObject::invokeMethod(
            menu, [this, menu] { choose(menu); }, Qt::QueuedConnection);
    }
    // The event is only watched; returning true would keep the menu from handling it.
    return false;
}

void MenuChoice::choose(QMenu *menu)
{
    // The entry is found by the action's object name, not by its text, so it works in any
    // language. If it is missing, Escape closes the menu, so that a caller waiting for it goes on.
    if (auto *action = menu->findChild<QAction *>(entry)) {
        menu->setActiveAction(action);
        QTest::keyClick(menu, Qt::Key_Return);
    } else {
        QTest::keyClick(menu, Qt::Key_Escape);
    }
}
