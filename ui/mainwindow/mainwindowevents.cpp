// The main window's own events: language, state and activation changes,
// resizing with the navigation buttons fitted to the width, mouse presses, and
// the events of the screens' widgets that it watches.
#include "ui/mainwindow/mainwindow.h"

#include <QEvent>
#include <QPushButton>
#include <QResizeEvent>

#include "app/usersettings.h"
#include "ui/mainwindow/pagenavigation.h"
#include "ui/widgets/fittingpage.h"
#include "ui_mainwindow.h"

namespace
{

// The texts of a navigation button in a wide window and in a narrow one, and
// its tool tip in a narrow one.
struct ButtonTexts {
    // Shown when the window is wider than 1280 pixels. At 1280 or less the narrow text and the tip
    // are set instead.
    const char *wide;
    const char *narrow;
    const char *tip;
};

// QT_TRANSLATE_NOOP only marks the literals for translation under the context "MainWindow" and
// leaves them as they are. The tr() calls in fitNavigationButtons look them up each time, so these
// constants can be built before a translator is loaded and still follow a language change.
const ButtonTexts clientTexts
    = { QT_TRANSLATE_NOOP("MainWindow", "Selection"), QT_TRANSLATE_NOOP("MainWindow", "Select"),
          QT_TRANSLATE_NOOP("MainWindow", "Patient Selection") };
const ButtonTexts audiogramTexts = { QT_TRANSLATE_NOOP("MainWindow", "Audiogram"),
    QT_TRANSLATE_NOOP("MainWindow", "Aud"), QT_TRANSLATE_NOOP("MainWindow", "Audiogram") };
// The wide and narrow texts equal those of clientTexts, so only the tool tip tells the two buttons
// apart in words.
const ButtonTexts instrumentTexts
    = { QT_TRANSLATE_NOOP("MainWindow", "Selection"), QT_TRANSLATE_NOOP("MainWindow", "Select"),
          QT_TRANSLATE_NOOP("MainWindow", "Hearing Instrument Selection") };
const ButtonTexts preFittingTexts = { QT_TRANSLATE_NOOP("MainWindow", "PreFitting"),
    QT_TRANSLATE_NOOP("MainWindow", "PreFit"), QT_TRANSLATE_NOOP("MainWindow", "PreFitting") };
const ButtonTexts tuningTexts = { QT_TRANSLATE_NOOP("MainWindow", "Tuning"),
    QT_TRANSLATE_NOOP("MainWindow", "Tune"), QT_TRANSLATE_NOOP("MainWindow", "Tuning") };
const ButtonTexts adviserTexts = { QT_TRANSLATE_NOOP("MainWindow", "Adviser"),
    QT_TRANSLATE_NOOP("MainWindow", "Advise"), QT_TRANSLATE_NOOP("MainWindow", "Adviser") };
const ButtonTexts dataLogTexts = { QT_TRANSLATE_NOOP("MainWindow", "Data Log"),
    QT_TRANSLATE_NOOP("MainWindow", "Log"), QT_TRANSLATE_NOOP("MainWindow", "Data Log") };
const ButtonTexts finalizationTexts = { QT_TRANSLATE_NOOP("MainWindow", "Finalization"),
    QT_TRANSLATE_NOOP("MainWindow", "Finish"), QT_TRANSLATE_NOOP("MainWindow", "Finalization") };

// Object names, compared exactly with that of the clicked widget in eventFilter. An indicator
// renamed in a form must be renamed here too, or its clicks are passed over.
const char *const deviceSyncIndicators[]
    = { "stackedWidgetStatusHaLeft", "stackedWidgetStatusHaRight", "stackedWidgetStatusHa",
          "stackedWidgetStatusHa1", "stackedWidgetStatusHa2" };
const char *const databaseSyncIndicators[]
    = { "stackedWidgetStatusDbLeft", "stackedWidgetStatusDbRight", "stackedWidgetStatusDb",
          "stackedWidgetStatusDb1", "stackedWidgetStatusDb2" };

// The array is taken by reference so that N is deduced from it, and a name can be added to a list
// without keeping a count.
template <size_t N> bool isOneOf(const QString &name, const char *const (&names)[N])
{
    for (const char *candidate : names) {
        if (name == candidate)
            return true;
    }
    return false;
}

} // namespace

void MainWindow::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    switch (event->type()) {
    case QEvent::LanguageChange:
        // This sets the form's own texts again, the navigation buttons' included, so the fitting
        // to the width has to come after it.
        ui->retranslateUi(this);
        fitNavigationButtons();
        updateWindowTitle();
        // A note in the language left would stay as it was.
        clearStatusNote();
        break;
    case QEvent::WindowStateChange:
        windowMinimized = isMinimized();
        highLightButton(navigation->current());
        break;
    case QEvent::ActivationChange:
        highLightButton(navigation->current());
        break;
    default:
        break;
    }
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    // The event lives only as long as this call, so a receiver must be connected directly and must
    // not keep the pointer.
    emit myResizeEvent(event);
    // Stored at every resize. A move that leaves the size alone does not pass here.
    storeUserSetting("MainWindow/geometry", saveGeometry());
    fitNavigationButtons();
    updateStatusBarMessage(
        tr("Size = %1 x %2").arg(event->size().width()).arg(event->size().height()), 1000);
}

void MainWindow::mousePressEvent(QMouseEvent *) { }

// A click on any screen's sync indicator refreshes the indicators of all of
// them: the tuning, instrument, adviser, pre-fitting and finalization screens.
bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Starting the timer again while it runs restarts it, so the timeout comes one second after
    // the last Leave of a watched widget.
    if (event->type() == QEvent::Leave) {
        titleTimer.start(1000);
    } else if (event->type() == QEvent::MouseButtonPress) {
        const QString name = watched->objectName();
        // True for an instrument indicator. The flag is passed on only after a match in one of the
        // two lists, so false then means a database indicator.
        const bool device = isOneOf(name, deviceSyncIndicators);
        if (device || isOneOf(name, databaseSyncIndicators)) {
            for (int page :
                { PageTuning, PageInstrument, PageAdviser, PagePreFitting, PageFinalization }) {
                if (FittingPage *screen = fittingPage(page))
                    screen->synchronizedNotification(device);
            }
        }
    }
    // The event is never held back here; the watched widget still handles its own click.
    return false;
}

void MainWindow::fitNavigationButtons()
{
    const struct {
        QPushButton *button;
        const ButtonTexts &texts;
    } buttons[] = {
        { ui->btnClient, clientTexts },
        { ui->btnAudiogram, audiogramTexts },
        { ui->btnInstrument, instrumentTexts },
        { ui->btnPrefitting, preFittingTexts },
        { ui->btnTuning, tuningTexts },
        { ui->btnAdjustments, adviserTexts },
        { ui->btnDatalogging, dataLogTexts },
        { ui->btnFinalization_2, finalizationTexts },
    };
    const int width = this->width();
    for (const auto &entry : buttons) {
        QPushButton *button = entry.button;
        // The three tests build on each other. A width of 1300 gives the wide text and 150 to 200
        // pixels; 1200 changes only text and tip; 1100 gives the narrow text and 100 to 150
        // pixels.
        if (width > 1280) {
            button->setText(tr(entry.texts.wide));
            button->setMinimumWidth(150);
            button->setMaximumWidth(200);
        } else {
            button->setText(tr(entry.texts.narrow));
            button->setToolTip(tr(entry.texts.tip));
        }
        if (width <= 1152) {
            button->setMinimumWidth(100);
            button->setMaximumWidth(150);
        }
        // This must follow the test for 1152, because a width of 1000 meets both and the later
        // limits have to win: 50 to 125 pixels, with the tuning button kept at 100 or more.
        if (width <= 1024) {
            button->setMinimumWidth(button == ui->btnTuning ? 100 : 50);
            button->setMaximumWidth(125);
        }
    }
}
