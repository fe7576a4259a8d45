/*
 * Runs the real main window over a configuration written into a scratch folder, and lets tests
 * find, click and read the model rows of either side. open() prepares the folder, the settings,
 * the global slots and the message box script before it creates the window; start() also moves on
 * to the instrument page. stop() undoes this, window first. Because glb_data outlives the fixture,
 * both ends reset the slots, and each open() needs its stop().
 */
#include "tests/ui/instrumentscreenfixture.h"

#include <QFile>
#include <QLabel>
#include <QTreeWidget>
#include <QtTest>

#include "app/quilldata.h"
#include "app/usersettings.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgboxscript.h"

namespace
{

// Three linked Velion4 models (the Power one with two receivers), two Velion6
// models of which one has no type, a data-logging Velion8 and a family whose
// name begins with a small letter.
const char library[] = R"(
  <leftear-position>left</leftear-position>
  <manufacturer-id>12</manufacturer-id>
  <HA-library>
    <family name="brisko">
      <model name="B1"><amp-type>7</amp-type><model-id>70</model-id><style>BTE</style><mic>Omni</mic>
        <TubingType>1</TubingType></model>
    </family>
    <family name="Velion4">
      <model name="V4 Power">
        <amp-type>21</amp-type><model-id>212</model-id><style>BTE</style><mic>Omni</mic><receiver>Power</receiver>
        <receiver-thin-tube>Thin</receiver-thin-tube><telecoil>Coil</telecoil><preamp-gain>10</preamp-gain>
        <telecoil-preamp-gain>6</telecoil-preamp-gain><serialNumberStyle>A#### = 1 Cap Letter + 4 Digits</serialNumberStyle>
        <multiple-receiver-models>1</multiple-receiver-models><ModelLink>V4</ModelLink><TubingType>1</TubingType>
        <cover-range>35 45 60 70</cover-range><cover-range-thintube>20 30 40 50</cover-range-thintube>
        <specification-description>PGgzPlY0IFBvd2VyPC9oMz48cD5FYXIgaG9vayBvciB0aGluIHR1YmUuPC9wPg==</specification-description>
      </model>
      <model name="V4 Mini">
        <amp-type>21</amp-type><model-id>210</model-id><style>RIC</style><mic>Omni</mic><receiver>Std</receiver>
        <telecoil>Coil</telecoil><preamp-gain>12</preamp-gain><serialNumberStyle>###### = 6 Digits</serialNumberStyle>
        <multiple-receiver-models>0</multiple-receiver-models><ModelLink>V4</ModelLink>
        <cover-range>20 30 45 55</cover-range>
        <specification-description>PGgzPlY0IE1pbmk8L2gzPjxwPlJlY2VpdmVyIGluIHRoZSBjYW5hbC48L3A+PHA+PGltZyBzcmM9InY0LnBuZyIvPjwvcD48cD48YSBocmVmPSJodHRwczovL21ha2VyLmV4YW1wbGUvdjQiPk1vcmU8L2E+PC9wPg==</specification-description>
      </model>
      <model name="V4 Plus"><amp-type>21</amp-type><model-id>213</model-id><style>BTE</style><ModelLink>V4</ModelLink></model>
    </family>
    <family name="Velion6">
      <model name="V6 Pro"><amp-type>1001</amp-type><model-id>200</model-id><style>BTE</style><mic>Omni</mic>
        <receiver>Std</receiver><ship-program-file>../outside.pgm</ship-program-file><TubingType>0</TubingType></model>
      <model name="V6 Blank"><amp-type>1001</amp-type><model-id>201</model-id><style></style></model>
    </family>
    <family name="Velion8">
      <model name="V8 Logger"><amp-type>23</amp-type><model-id>230</model-id><style>RIC</style></model>
    </family>
  </HA-library>
  <microphones><m name="Omni">1 2 3</m></microphones>
  <receivers><r name="Std">4 5 6</r><r name="Power">7 8 9</r><r name="Thin">1 1 1</r></receivers>
  <telecoils><t name="Coil">2 2 2</t></telecoils>
)";

} // namespace

// Calls the button's handler directly, so reaching the page does not depend on a mouse click
// landing.
void InstrumentScreenFixture::start(const QString &extraConfiguration)
{
    open(extraConfiguration);
    window->when_butInstrumentSelection_clicked();
}

void InstrumentScreenFixture::open(const QString &extraConfiguration)
{
    scratch.enter();
    // A relative name, so the scratch folder must already be the current one.
    QFile configuration("krt-conf.xml");
    configuration.open(QIODevice::WriteOnly);
    // The first of two same settings counts: the extra ones go first.
    configuration.write(("<root>" + extraConfiguration + QString(library) + "</root>").toUtf8());
    // Closing flushes the text to disk, so whatever opens the configuration later reads it whole.
    configuration.close();
    // The slots' driver libraries were placed beside this test program, where
    // there are none: the notice of a family whose library cannot be loaded is
    // silenced, and shown by the tests that are about it.
    openUserSettings()->setValue("DisabledMsgBoxList", "Driver library problem");
    // These values live in the global data and could remain from an earlier test in the same
    // process, so they are put back before the window is built.
    glb_data.manufacturerIdCache = -1;
    glb_data.dbTypeCache = 0;
    resetSlot(glb_data.ha1);
    resetSlot(glb_data.ha2);
    // Installed before the window is created, so that a box raised during its construction is
    // answered as well.
    MsgBoxScript::install();
    window = new MainWindow;
    screen = window->instrumentScreen();
    window->show();
    window->activateWindow();
    // A failing QVERIFY would only return from this function and let the test go on with an
    // inactive window; qFatal ends the whole run instead.
    if (!QTest::qWaitForWindowActive(window))
        qFatal("the main window does not become active");
}

void InstrumentScreenFixture::stop()
{
    // The window goes first, while the message box script, the database and the model library it
    // may use are still in place.
    delete window;
    window = nullptr;
    screen = nullptr;
    MsgBoxScript::uninstall();
    resetSlot(glb_data.ha1);
    resetSlot(glb_data.ha2);
    glb_data.closeDatabase();
    // The name is relative and open() writes no such file, so this load has to come before the
    // scratch folder is left.
    glb_data.modelLibrary.load("absent.xml", glb_data);
    scratch.leave();
}

// Both sides hold a tree with the same object name, so the search starts from the side's frame.
// Side 0 is left and any other value is right.
QTreeWidget *InstrumentScreenFixture::tree(int side) const
{
    const QString frame = side == 0 ? "frameLeft" : "frameRight";
    return screen->findChild<QWidget *>(frame)->findChild<QTreeWidget *>(
        "treeWidgetInstrumentModelChoices");
}

// findItems() without the recursive flag looks at top-level rows only, which are the families; the
// models are their children. Both names must match exactly, as in row(0, "Velion4", "V4 Mini").
// Returns null when there is no such row.
QTreeWidgetItem *InstrumentScreenFixture::row(
    int side, const QString &family, const QString &model) const
{
    for (QTreeWidgetItem *familyRow : tree(side)->findItems(family, Qt::MatchExactly)) {
        for (int i = 0; i < familyRow->childCount(); ++i) {
            if (familyRow->child(i)->text(0) == model)
                return familyRow->child(i);
        }
    }
    return nullptr;
}

void InstrumentScreenFixture::click(int side, const QString &family, const QString &model) const
{
    QTreeWidget *view = tree(side);
    QTreeWidgetItem *item = row(side, family, model);
    // On a missing row this records the failure and returns from click() only; the calling test
    // carries on.
    QVERIFY2(item, qPrintable(family + " -> " + model));
    // Scrolling also expands a collapsed family. Without it the row's rectangle could be empty or
    // outside the visible area, and the click would miss.
    view->scrollToItem(item);
    // The rectangle is in viewport coordinates, so the click goes to the viewport and not to the
    // tree itself.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualItemRect(item).center());
}

// The iterator goes depth first, so each family is followed by its own models, and collapsed rows
// are included. A row with a parent counts as a model and is indented by two spaces.
QStringList InstrumentScreenFixture::rows(int side) const
{
    QStringList texts;
    for (QTreeWidgetItemIterator it(tree(side)); *it; ++it)
        texts << ((*it)->parent() ? "  " + (*it)->text(0) + " | " + (*it)->text(1)
                                  : (*it)->text(0));
    return texts;
}

// Reads the text straight from the widget, which works while the label is hidden.
QString InstrumentScreenFixture::label(int side) const
{
    const QString frame = side == 0 ? "frameLeft" : "frameRight";
    return screen->findChild<QWidget *>(frame)
        ->findChild<QLabel *>("labelProductModelName")
        ->text();
}

void InstrumentScreenFixture::leave() const
{
    window->when_butPreFitting_clicked();
}

// Pass ids from the library above to match one of its models: 21 and 210 stand for V4 Mini. Only
// these three values change, so the names and gains stay as resetSlot() left them.
void InstrumentScreenFixture::makeLive(GenericAmp &amp, int ampType, int modelId)
{
    amp.setAmpType(ampType);
    amp.setModelId(modelId);
    amp.noLiveInstrument = false;
}

// No model in the library has the id -1, so the slot matches none of them. The side and the serial
// number are not touched.
void InstrumentScreenFixture::resetSlot(GenericAmp &amp)
{
    amp.setAmpType(-1);
    amp.setModelId(-1);
    amp.noLiveInstrument = true;
    amp.setMuted(false);
    amp.microphoneName.clear();
    amp.receiverName.clear();
    amp.telecoilName.clear();
    amp.preampGain = 0;
    amp.telecoilPreampGain = 0;
    amp.serialNumberStyle = 0;
}

// Joins the parts with " | ", so a test can compare all boxes with one string list, in the order
// the script returns them.
QStringList shownBoxes()
{
    QStringList boxes;
    for (const ShownMessageBox &box : MsgBoxScript::shown())
        boxes << box.key + " | " + box.title + " | " + box.text;
    return boxes;
}
