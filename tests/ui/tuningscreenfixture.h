#ifndef TESTS_UI_TUNINGSCREENFIXTURE_H
#define TESTS_UI_TUNINGSCREENFIXTURE_H

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

#include "tests/ui/uiscratchfolder.h"

class GenericAmp;
class MainWindow;
class QTreeWidget;
class Tuning;

// The configuration beside the program: stand-alone mode, the ear layout and
// the models of the model library (model elements as they stand in the file).
void writeTuningConfiguration(const QString &leftEar, const QString &models = QString());
void writeTextFile(const QString &path, const QByteArray &text);
// A slot with an instrument of the family chosen on the instrument screen but
// none behind it, at the family's own settings, on its first program.
void simulate(GenericAmp &amp, int code);
// The log's records without their time stamps; the file is removed.
QStringList takeRecords(const QString &fileName);
// The tuning screen's record of each curve it asks for.
QStringList curveRequests(const QString &side, const QList<int> &levels);

// Makes the top-level item of that text current.
void choose(QTreeWidget &tree, const QString &text);

template <typename T> T *child(QWidget &parent, const char *name)
{
    T *found = parent.findChild<T *>(name);
    if (!found)
        qFatal("no widget %s", name);
    return found;
}

// Each case in a folder of its own with logging on and a simulated Velion4 in
// both slots; the main window is built when the case shows the tuning page.
class TuningScreenFixture
{
public:
    void enter();
    void leave();
    // The active main window, built once per case.
    MainWindow &openWindow();
    // The active main window on the tuning page.
    Tuning &showTuning();

    std::unique_ptr<MainWindow> window;

private:
    UiScratchFolder scratch;
};

#endif
