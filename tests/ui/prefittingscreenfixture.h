#ifndef TESTS_UI_PREFITTINGSCREENFIXTURE_H
#define TESTS_UI_PREFITTINGSCREENFIXTURE_H

#include <QObject>
#include <QString>
#include <QStringList>

#include "tests/ui/uiscratchfolder.h"

class GenericAmp;
class MainWindow;
class PreFitting;
class PreFittingScreen;
class QMenu;

// The main window, active, over a model library of its own and the delivered
// driver libraries; message boxes are answered through the test seam. Both
// slots start empty; simulate() puts a model's instrument into a slot as the
// instrument page does when it is left.
class PreFittingScreenFixture
{
public:
    void start(const QString &extraConfiguration = QString());
    void stop();

    // A simulated instrument of the model id with the given ordinary programs.
    static void simulate(GenericAmp &amp, int modelId, int ordinaryPrograms, bool autoTelecoil);
    static void resetSlot(GenericAmp &amp);
    // Shows the pre-fitting page (and so both panels).
    void showPage() const;

    PreFittingScreen *screen() const;
    PreFitting *panel(int side) const;

    MainWindow *window = nullptr;

private:
    UiScratchFolder scratch;
};

// Chooses an entry of the next menu that opens, as the user does with the
// keyboard, once the menu runs; records what it offered. An entry it does not
// hold closes the menu without a choice.
class MenuChoice : public QObject
{
public:
    explicit MenuChoice(const QString &entry);
    ~MenuChoice() override;

    QString title;
    QStringList offered;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void choose(QMenu *menu);

    QString entry;
};

#endif
