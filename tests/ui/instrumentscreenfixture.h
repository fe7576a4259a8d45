#ifndef TESTS_UI_INSTRUMENTSCREENFIXTURE_H
#define TESTS_UI_INSTRUMENTSCREENFIXTURE_H

#include <QString>
#include <QStringList>

#include "tests/ui/uiscratchfolder.h"

class GenericAmp;
class Instrument;
class MainWindow;
class QTreeWidget;
class QTreeWidgetItem;

// "key | title | text" of every message box shown.
QStringList shownBoxes();

// The main window, active, on its instrument page over a small model library
// of its own; message boxes are answered through the test seam. Both slots
// start empty.
class InstrumentScreenFixture
{
public:
    // extraConfiguration goes into the configuration's root element, before
    // the settings it may replace.
    void start(const QString &extraConfiguration = QString());
    // The same, with the window on the page it opens on: the instrument page
    // not shown yet.
    void open(const QString &extraConfiguration = QString());
    void stop();

    QTreeWidget *tree(int side) const;
    QTreeWidgetItem *row(int side, const QString &family, const QString &model) const;
    // Clicks the row as the user does.
    void click(int side, const QString &family, const QString &model) const;
    // Every row of the side's tree: "family" or "  model | type".
    QStringList rows(int side) const;
    // The text of the side's (hidden) product model label.
    QString label(int side) const;
    // Leaves the instrument page for the pre-fitting page.
    void leave() const;
    // Makes the slot look like a detected instrument of the model id.
    static void makeLive(GenericAmp &amp, int ampType, int modelId);
    static void resetSlot(GenericAmp &amp);

    MainWindow *window = nullptr;
    Instrument *screen = nullptr;

private:
    UiScratchFolder scratch;
};

#endif
