/*
 * Lists stored sessions and loads the chosen one into the two instrument slots. In database mode
 * the constructor fills the list and storageTimes row by row; in cloud mode fillCloudSessionList()
 * fills it from glb_data for the side set before. Loading starts from the button or a double
 * click, goes through hasSelectedEntry() and ends by closing the window. A database load also
 * refreshes the current page and, shortly after, marks the slots as saved if the load succeeded.
 */
#include "ui/patient/loadsessiondata.h"

#include <QDateTime>
#include <QLocale>
#include <QMouseEvent>
#include <QPixmap>
#include <QShortcut>

#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "cloud/tidewell.h"
#include "database/sessionindex.h"
#include "database/sessionloader.h"
#include "instrument/genericamp.h"
#include "platform/clocktimer.h"
#include "ui/adjustment/adjustment.h"
#include "ui/audiogram/audiogram.h"
#include "ui/instrument/instrument.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/patient/sessionloadscreens.h"
#include "ui/prefitting/prefittingscreen.h"
#include "ui/tuning/tuning.h"
#include "ui/tuning/vcpositionindicator.h"
#include "ui/widgets/progressbar.h"
#include "ui/widgets/stylebackground.h"
#include "ui_loadsessiondata.h"

// A dialog-type window rather than a plain one: a window manager keeps it
// above the window it blocks, which it could otherwise raise over it.
LoadSessionData::LoadSessionData(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , ui(new Ui_LoadSessionData)
{
    ui->setupUi(this);
    connect(ui->butCancel, &QPushButton::clicked, this, &QWidget::close);
    applyStyleSheet(this, "dialogs.css");
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // For this manufacturer the window opens with an empty list and without being modal;
    // fillCloudSessionList() fills the list and sets the modality itself.
    if (glb_data.manufacturerId() == 39)
        return;
    fillDatabaseList();
    setWindowModality(Qt::WindowModal);
    ui->listWidget->setFocus();
}

LoadSessionData::~LoadSessionData()
{
    delete backgroundPixmap;
    delete ui;
}

void LoadSessionData::fillDatabaseList()
{
    storageTimes.clear();
    for (const SessionIndex::Entry &entry :
        SessionIndex().sessions(glb_data.currentPatientID.toInt())) {
        ui->listWidget->addItem(
            entryText(entry.modelName, entry.storageTime.toLongLong(), entry.pageIndex));
        // Each list row and its storage time are added together: loadFromDatabase() finds the time
        // by row number, so the list must not be sorted or filtered on its own.
        storageTimes.append(entry.storageTime);
    }
}

// Times are read as 64-bit seconds, so sessions after 2038 show right.
QString LoadSessionData::entryText(const QString &modelName, qint64 storageTime, int pageIndex)
{
    // The C locale keeps month names and am/pm in English whatever the program's language. A
    // session saved at 15:07:09 local time on 5 January 2024 reads "Jan 5, 2024  03:07:09 pm"
    // between the model name and the title of its page.
    const QDateTime saved = QDateTime::fromSecsSinceEpoch(storageTime).toLocalTime();
    return modelName + " " + " ( " + QLocale::c().toString(saved, "MMM d, yyyy  hh:mm:ss ap")
        + " ) -  " + MainWindow::screenTitle(pageIndex);
}

void LoadSessionData::fillCloudSessionList()
{
    storageTimes.clear();
    ui->listWidget->clear();
    // The rows follow the order of sessionDates, and loadFromCloud() takes the entry of the same
    // row from sessionPrograms, so both lists must stay in step. A side other than 0 or 1 leaves
    // the list empty.
    if (cloudSide == 0 || cloudSide == 1)
        ui->listWidget->addItems(glb_data.cloudSides[cloudSide].sessionDates);
    setWindowModality(Qt::WindowModal);
    ui->listWidget->setFocus();
}

bool LoadSessionData::hasSelectedEntry() const
{
    // A list can have a current row that is not selected, so both are checked. Without a selected
    // row the load button does nothing and the window stays open.
    const QListWidgetItem *current = ui->listWidget->currentItem();
    return ui->listWidget->count() > 0 && ui->listWidget->currentIndex().isValid() && current
        && current->isSelected();
}

void LoadSessionData::on_listWidget_doubleClicked(const QModelIndex &)
{
    on_butLoad_clicked();
}

void LoadSessionData::on_butLoad_clicked()
{
    if (!hasSelectedEntry())
        return;
    if (cloudMode)
        loadFromCloud();
    else
        loadFromDatabase();
}

void LoadSessionData::loadFromDatabase()
{
    const QString storageTime = storageTimes.value(ui->listWidget->currentRow());
    ProgressBar progress(tr("Retrieving instrument data from database..."), nullptr, 0, 5);
    if (glb_mainWindow)
        glb_mainWindow->audiogramScreen()->read_aud_from_DB(0);
    progress.next();
    // Both slots' caches are emptied before the load puts new values into the slots, so that no
    // array kept from the earlier values is used for the new ones.
    glb_data.ha1.clearFRArrayCache();
    glb_data.ha2.clearFRArrayCache();
    hide();
    SessionLoadScreens screens;
    SessionLoader loader(screens);
    // The result is kept for updateDatabaseSync(), which runs later from the timer started in
    // refreshScreensAfterLoad().
    lastLoadSucceeded = loader.loadSession(&progress, storageTime.toLongLong(), true);
    progress.next();
    if (glb_mainWindow)
        glb_mainWindow->instrumentScreen()->refreshAfterSessionLoad();
    refreshScreensAfterLoad();
    close();
}

void LoadSessionData::loadFromCloud()
{
    const bool known = cloudSide == 0 || cloudSide == 1;
    const QString entry = known
        ? glb_data.cloudSides[cloudSide].sessionPrograms.value(ui->listWidget->currentRow())
        : QString();
    ProgressBar progress(tr("Retrieving instrument data from cloud database..."), nullptr, 0, 5);
    progress.next();
    Tidewell cloud(nullptr);
    cloud.loadSimulatedSession(entry, cloudSide);
    if (glb_mainWindow) {
        const bool leftEarFirst = glb_mainWindow->isLeftEarFirst;
        // Turns the cloud side into a slot by the order of the ears. With the left ear first, side
        // 0 gives slot 0 and side 1 gives slot 1; otherwise side 0 gives slot 1 and side 1 gives
        // slot 0.
        const int slot = (cloudSide == 0) == leftEarFirst ? 0 : 1;
        if (VCPositionIndicator *indicator
            = glb_mainWindow->preFittingScreen()->volumeIndicator(slot))
            indicator->updateVisibility();
    }
    progress.next();
    if (glb_mainWindow) {
        glb_mainWindow->pushUndo(true);
        glb_mainWindow->instrumentScreen()->refreshAfterSessionLoad();
    }
    close();
}

void LoadSessionData::refreshScreensAfterLoad()
{
    if (glb_mainWindow) {
        Tuning *tuning = glb_mainWindow->tuningScreen();
        const int page = glb_mainWindow->currentPage();
        if (page == PageTuning) {
            tuning->updateTrimmerKnobs();
            redrawVolumeIndicators(page);
            tuning->refreshAfterLoad();
        } else if (page == PageAdviser) {
            glb_mainWindow->adviserScreen()->updateGraphs();
        } else if (page == PagePreFitting) {
            glb_mainWindow->preFittingScreen()->refreshAfterLoad();
            redrawVolumeIndicators(page);
        } else {
            // On other pages the tuning screen is refreshed although it is not the current one, so
            // that it does not keep showing values from before the load.
            tuning->refreshAfterLoad();
        }
    }
    platform::ClockTimer::singleShot(300, this, [this] { updateDatabaseSync(); });
}

// The load filled both slots, so both slots' indicators are redrawn.
void LoadSessionData::redrawVolumeIndicators(int page)
{
    // The caller must have checked glb_mainWindow, which is used here without a test. Any page but
    // the tuning page gets the pre-fitting screen's indicators, and hidden ones are left alone.
    for (int slot = 0; slot < 2; ++slot) {
        VCPositionIndicator *indicator = page == PageTuning
            ? (slot == 0 ? glb_mainWindow->tuningScreen()->vcIndicatorLeft
                         : glb_mainWindow->tuningScreen()->vcIndicatorRight)
            : glb_mainWindow->preFittingScreen()->volumeIndicator(slot);
        if (indicator && !indicator->isHidden())
            indicator->updateDisplay();
    }
}

// A refused load leaves the slots' unsaved state as it was.
void LoadSessionData::updateDatabaseSync()
{
    // loadFromDatabase() is the only place that sets this flag, so a refresh asked for from
    // elsewhere before any database load marks nothing as saved.
    if (!lastLoadSucceeded)
        return;
    // A slot whose load held or lost a stored value holds other values than
    // the session: it stays unsaved.
    for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
        if (amp->ampType() != -1)
            amp->setDatabaseSync(!amp->paramsDifferFromDatabase);
    }
}

QString LoadSessionData::backgroundImageUrl() const
{
    return styleSheetImageUrl(styleSheet(), "LoadSessionData");
}

void LoadSessionData::paintEvent(QPaintEvent *)
{
    paintStyleBackground(*this, backgroundPixmap, backgroundImageUrl());
}

void LoadSessionData::resizeEvent(QResizeEvent *)
{
    // Until a paint has supplied a picture there is nothing to scale. The aspect ratio is ignored
    // so that the picture covers the window at any shape.
    if (backgroundPixmap && !backgroundPixmap->isNull())
        *backgroundPixmap
            = backgroundPixmap->scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void LoadSessionData::mousePressEvent(QMouseEvent *event)
{
    dragging = false;
    // A drag starts only with the right button in the upper third: with a frame height of 300, at
    // a y below 100.
    if (event->button() == Qt::RightButton && event->pos().y() < frameGeometry().height() / 3) {
        // The distance from the window's corner to the pointer stays fixed during the drag. With
        // the corner at (100, 50) and a press at (130, 70) it is (30, 20), so a pointer at (200,
        // 100) moves the corner to (170, 80).
        dragOffset = event->globalPos() - frameGeometry().topLeft();
        dragging = true;
        event->accept();
    }
}

void LoadSessionData::mouseMoveEvent(QMouseEvent *event)
{
    // No release handler ends the drag: the button state is checked on each move, and the next
    // press clears the flag.
    if ((event->buttons() & Qt::RightButton) && dragging) {
        move(event->globalPos() - dragOffset);
        event->accept();
    }
}

void LoadSessionData::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
