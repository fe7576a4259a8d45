// The screens of the main window: the pages of its stack in MainScreenIndex
// order and the typed accessors through which the screens reach each other.
// A screen that is built replaces its placeholder here and gets an accessor.
#include "ui/mainwindow/mainwindow.h"

#include "ui/adjustment/adjustment.h"
#include "ui/audiogram/audiogram.h"
#include "ui/datalog/calderdatalogging.h"
#include "ui/datalog/datalogging.h"
#include "ui/datalog/velion16datalog.h"
#include "ui/finalization/finalizationscreen.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/screenplaceholder.h"
#include "ui/patient/patientpersonalinfo.h"
#include "ui/prefitting/prefittingscreen.h"
#include "ui/tuning/tuning.h"
#include "ui_mainwindow.h"

namespace
{

template <typename Screen> Screen *pageAs(const QStackedWidget *stack, int page)
{
    QWidget *widget = stack->widget(page);
    auto *screen = qobject_cast<Screen *>(widget);
    Q_ASSERT_X(!widget || screen, "MainWindow", "the stack's pages are out of order");
    return screen;
}

} // namespace

void MainWindow::buildScreens()
{
    addScreen(new patientPersonalInfo(this));
    addScreen(new Audiogram(this));
    addScreen(new Instrument(this));
    addScreen(new PreFittingScreen(this));
    addScreen(new Tuning(this));
    addScreen(new Adjustment(this));
    addScreen(new DataLogging(this));
    addScreen(new velion16datalog(this));
    addScreen(new CalderDatalogging(this));
    addScreen(new FinalizationScreen(this));
    // The window watches every screen's sync indicators (mainwindowevents.cpp).
    tuningScreen()->installEventFilters(this);
    preFittingScreen()->installEventFilters(this);
    adviserScreen()->installEventFilters(this);
    instrumentScreen()->installEventFilters(this);
    finalizationScreen()->installEventFilters(this);
    // A change of instruments on the instrument screen reaches every screen.
    connect(
        instrumentScreen(), &Instrument::instrumentChanged, this, &MainWindow::instrumentChanged);
}

// The pages end while the window is whole: none of them may reach a window
// that is going. The shown page goes last, so that no other is shown in its
// place; the others go from the last, so that the accessors of the pages
// still there stay right.
void MainWindow::endScreens()
{
    QStackedWidget *stack = ui->mainScreen;
    const QSignalBlocker blocker(stack);
    QWidget *shown = stack->currentWidget();
    for (int page = stack->count() - 1; page >= 0; --page) {
        if (stack->widget(page) != shown)
            delete stack->widget(page);
    }
    delete shown;
}

// Each screen joins the stack as soon as it is made, so its page index is the
// next one of MainScreenIndex.
void MainWindow::addScreen(QWidget *screen)
{
    ui->mainScreen->addWidget(screen);
}

patientPersonalInfo *MainWindow::patientScreen() const
{
    return pageAs<patientPersonalInfo>(ui->mainScreen, PageClient);
}

Audiogram *MainWindow::audiogramScreen() const
{
    return pageAs<Audiogram>(ui->mainScreen, PageAudiogram);
}

// A screen that is not built yet is no page of the fitting.
FittingPage *MainWindow::fittingPage(int page) const
{
    return dynamic_cast<FittingPage *>(ui->mainScreen->widget(page));
}

Instrument *MainWindow::instrumentScreen() const
{
    return pageAs<Instrument>(ui->mainScreen, PageInstrument);
}

Tuning *MainWindow::tuningScreen() const
{
    return pageAs<Tuning>(ui->mainScreen, PageTuning);
}

PreFittingScreen *MainWindow::preFittingScreen() const
{
    return pageAs<PreFittingScreen>(ui->mainScreen, PagePreFitting);
}

Adjustment *MainWindow::adviserScreen() const
{
    return pageAs<Adjustment>(ui->mainScreen, PageAdviser);
}

FinalizationScreen *MainWindow::finalizationScreen() const
{
    return pageAs<FinalizationScreen>(ui->mainScreen, PageFinalization);
}
