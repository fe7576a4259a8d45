#ifndef TESTS_UI_FITTINGROAD_H
#define TESTS_UI_FITTINGROAD_H

#include <memory>

#include <QString>
#include <QWidget>

#include "platform/clock.h"

// A step of the road that failed ends the case there.
#define STEP(step)                                                                                 \
    do {                                                                                           \
        step;                                                                                      \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
    } while (false)

class MainWindow;
class QComboBox;

namespace platform
{
class Velion4Instrument;
}

// krt as a user has it installed and starts it: a program folder of its own
// holding the delivered files, the user's settings file and a data folder
// without database, two Velion4 instruments on the channels of the HI-PRO
// stand-in, and the main window built as the program builds it. The steps of a
// whole fitting act on the window only through its widgets, found by name; the
// test checks each step. The fixed waits of the instruments take no time.
class FittingRoad
{
public:
    // The first name and last name of the road's client.
    static const char firstName[];
    static const char lastName[];
    // The audiogram entered for both ears, one level per column.
    static const int leftLevels[13];
    static const int rightLevels[13];

    // A fresh installation under root: the program folder, the settings file
    // and the data folder.
    void install(const QString &root);
    // Back to the system clock and no instruments; the window is gone.
    void uninstall();
    // The two instruments answer again, as at installation.
    void placeInstruments();
    // The instruments are taken off the programmer.
    void removeInstruments();

    // Starts the program's window as the program does and waits until it is
    // shown and active.
    MainWindow *start();
    // Deletes the window without asking and closes the database, as the end of
    // the program does.
    void destroyWindow();

    void activate() const;
    void goToPage(const char *button) const;
    void createClient() const;
    // Clicks the levels into both graphs of the audiogram page.
    void enterAudiogram() const;
    void saveAudiogram() const;
    void chooseHiPro() const;
    // "No Insts" and a model of each side in the trees: the road's own two, or
    // the named models of a family of the shipped model library.
    void simulateModels() const;
    void simulateModels(const QString &family, const QString &left, const QString &right) const;
    void detect() const;
    // Quick fits every program of both panels with the second environment.
    void quickFitAll() const;
    void stepSlider() const;
    // Drags the left response curve up over one of its regions.
    void dragCurve() const;
    // Edit > Undo and Edit > Redo.
    void undo() const;
    void redo() const;
    void writeBothInstruments() const;
    // The finalization page's permanent write of both instruments with the
    // session save.
    void finalize() const;
    // The finalization page's print button: the report's preview, answered
    // through the print dialogs' test seam.
    void printPreview() const;

    // A user reaches only a button that is shown and enabled.
    static void click(QWidget *button);
    // Opens the combo box's list and clicks the item with the index.
    static void choose(QComboBox *combo, int index);
    template <typename T> T *find(const char *name) const
    {
        return qobject_cast<T *>(widget(name));
    }

    QString programFolder;
    QString dataFolder;
    MainWindow *window = nullptr;
    std::shared_ptr<platform::Velion4Instrument> instruments[2];
    platform::ManualClock clock;

private:
    QWidget *widget(const char *name) const;
};

#endif
