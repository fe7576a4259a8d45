// The client's audiograms in tblAudiograms: one row per save, the newest or one
// chosen by its date loaded back, and whether the newest is blank.
#include "ui/audiogram/audiogram.h"

#include <QDateTime>
#include <QPushButton>
#include <QVariant>

#include "app/log.h"
#include "app/quilldata.h"
#include "database/audiogramstore.h"
#include "ui/audiogram/audiogramgraph.h"
#include "ui/audiogram/audiogramvaluestring.h"
#include "ui/audiogram/loadaudiogramwidget.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/patient/patientpersonalinfo.h"
#include "ui/widgets/msgbox.h"
#include "ui_audiogram.h"

namespace
{

constexpr int pointCount = AudiogramValueString::pointsPerSlot;

// Null while there is no main window, so callers test the result before using it.
patientPersonalInfo *clientScreen()
{
    return glb_mainWindow ? glb_mainWindow->patientScreen() : nullptr;
}

} // namespace

// Also moves clientId to the current patient. An empty or non-numeric ID becomes 0 through toInt.
QStringList Audiogram::storedValueTexts(long dateSelected)
{
    clientId = glb_data.currentPatientID.toInt();
    return AudiogramStore().valueTexts(clientId, dateSelected);
}

// Builds one text per curve type, slot 0's tokens then slot 1's, from the graphs rather than the
// fields. The result is what a save writes and what read_first_state_audiogram compares with the
// stored texts, so both uses must keep the same form. The working strings are indexed
// [slot][type], the graphs' lists [type][slot].
QStringList Audiogram::currentValueTexts()
{
    QStringList texts;
    for (int type = 0; type < 3; ++type) {
        for (int slot = 0; slot < 2; ++slot)
            dbValueStrings[slot][type] = AudiogramValueString::slotTokens(
                graphs[slot]->curveNodes(slot, type), graphs[slot]->maskedList[type][slot]);
        texts << AudiogramValueString::columnText(dbValueStrings[0][type], dbValueStrings[1][type]);
    }
    // The strings only carry tokens within this call; the texts are already built, so nothing is
    // left over for the next one.
    for (int type = 0; type < 3; ++type) {
        for (int slot = 0; slot < 2; ++slot)
            dbValueStrings[slot][type].clear();
    }
    return texts;
}

// The screen counts as saved only while it shows what is stored: edits made
// before the page was left and shown again stay unsaved.
void Audiogram::read_first_state_audiogram(long dateSelected)
{
    const QStringList stored = storedValueTexts(dateSelected);
    if (AudiogramValueString::isBlank(stored)) {
        // With this set, saveAudiogram writes a row even if nothing was edited.
        glb_data.audiogramNotStored = true;
        return;
    }
    glb_data.audiogramNotStored = false;
    // Only a match clears the changed mark; a difference leaves it as it was.
    if (glb_mainWindow && stored == currentValueTexts())
        glb_mainWindow->setAudiogramChanged(false);
}

// Must run before showCurves, which appends to loadedMasks: without the clearing, flags of an
// earlier load would stay in front and shift onto the wrong points.
void Audiogram::startLoad()
{
    useLoadedMasks = true;
    holdLoadedMasks = false;
    for (AudiogramGraph *graph : graphs)
        graph->loadCounter = 0;
    for (int type = 0; type < 3; ++type) {
        for (int slot = 0; slot < 2; ++slot) {
            loadedMasks[type][slot].clear();
            reloadMasks[type][slot].clear();
        }
    }
}

void Audiogram::read_aud_from_DB(long dateSelected)
{
    newAudiogram();
    startLoad();
    QStringList texts = storedValueTexts(dateSelected);
    // The joined text is empty when there are no texts or all are empty; one placeholder per type
    // then goes through the same parsing as a stored row.
    if (texts.join(QString()).isEmpty())
        texts = QStringList { AudiogramValueString::emptyText(), AudiogramValueString::emptyText(),
            AudiogramValueString::emptyText() };
    QList<int> levels[3][2];
    QList<bool> masked[3][2];
    for (int type = 0; type < 3; ++type) {
        const QList<AudiogramValueString::Point> points
            = AudiogramValueString::read(texts.value(type));
        for (int i = 0; i < points.size(); ++i) {
            // A text holds both slots in one run: indexes 0 to pointCount - 1 belong to slot 0,
            // later ones to slot 1. The size check below drops whatever exceeds two full slots.
            const int slot = i < pointCount ? 0 : 1;
            if (levels[type][slot].size() < pointCount) {
                levels[type][slot].append(points[i].level);
                masked[type][slot].append(points[i].masked);
            }
        }
    }
    showCurves(levels, masked, false);
    // The global arrays get every column, including those without a point; a column missing from a
    // short text becomes -15.
    for (int slot = 0; slot < 2; ++slot) {
        for (int type = 0; type < 3; ++type) {
            for (int k = 0; k < pointCount; ++k)
                AudiogramValueString::globalRow(type)[slot][k] = levels[type][slot].value(k, -15);
        }
    }
    // showCurves leaves this on, so the load has to end by switching it off.
    useLoadedMasks = false;
    // Each point the load adds marks the audiogram changed, yet the screen now
    // shows what is stored: only an edit may name it unsaved at exit.
    if (glb_mainWindow)
        glb_mainWindow->setAudiogramChanged(false);
}

// Both graphs from the levels and masked flags per type and slot (with
// graphsOnly the global arrays stay as they are), then the fields of the
// current type. Levels below -10 are no points.
void Audiogram::showCurves(
    const QList<int> levels[3][2], const QList<bool> masked[3][2], bool graphsOnly)
{
    QList<int> columns[3][2];
    QList<int> values[3][2];
    for (int type = 0; type < 3; ++type) {
        for (int slot = 0; slot < 2; ++slot) {
            // k is the column as well as the list position, so skipped levels leave gaps: levels
            // 20, -15, 30 give columns 0, 2 and values 20, 30. loadedMasks receives two flags,
            // parallel to the points kept and not to the columns.
            for (int k = 0; k < levels[type][slot].size(); ++k) {
                if (levels[type][slot][k] < -10)
                    continue;
                columns[type][slot].append(k);
                values[type][slot].append(levels[type][slot][k]);
                loadedMasks[type][slot].append(masked[type][slot].value(k, false));
            }
        }
    }
    for (int slot = 0; slot < 2; ++slot) {
        for (int type = 0; type < 3; ++type) {
            // Each type and slot has its own mask list, so counting restarts at 0 before every
            // curve.
            for (AudiogramGraph *graph : graphs)
                graph->loadCounter = 0;
            if (graphsOnly)
                graphs[slot]->setCurveGraphOnly(
                    columns[type][slot], values[type][slot], slot, type);
            else
                graphs[slot]->setCurve(columns[type][slot], values[type][slot], slot, type);
        }
    }
    // Set before the fields are filled, because a changed field sends its value back to the graph.
    holdLoadedMasks = true;
    useLoadedMasks = true;
    fillFieldsFrom(levels[audiogramType]);
}

// Replaces what is on screen, unsaved edits included, just as picking a date does.
void Audiogram::loadLastAudiogram()
{
    read_aud_from_DB(AudiogramStore().latestDate(glb_data.currentPatientID.toInt()));
}

void Audiogram::loadAudiogram()
{
    patientPersonalInfo *clients = clientScreen();
    if (!clients || !clients->hasAudiogram || glb_data.currentPatientID.isEmpty()) {
        MsgBox::information("AudiogramNotSaved", glb_mainWindow, tr("Information"),
            tr("Please enter audiogram for this patient."), false);
        return;
    }
    QMap<int, QString> dates;
    // The size before insertion is the key, so the dates get 0, 1, 2 and the map keeps the store's
    // order.
    for (const QString &date : AudiogramStore().dates(glb_data.currentPatientID.toInt()))
        dates.insert(dates.size(), date);
    // At most one date dialog exists; deleting a null pointer on the first call does nothing.
    delete dateDialog;
    dateDialog = new LoadAudiogramWidget(this, dates);
    dateDialog->show();
    // show does not block, so this connection is in place before the user can accept a date.
    connect(dateDialog, &LoadAudiogramWidget::accepted, this, &Audiogram::read_aud_from_DB);
}

// Returns true also when nothing was due, since write_aud_to_DB then succeeds without inserting.
// The screen returns to curve type 0 whether or not the save worked.
bool Audiogram::saveAudiogram()
{
    const bool due
        = glb_data.audiogramNotStored || (glb_mainWindow && glb_mainWindow->audiogramChanged());
    const bool stored = write_aud_to_DB(due);
    ui->btnAC->setDown(true);
    setAudiogramTypeUsingButtons(0);
    if (stored && glb_mainWindow)
        glb_mainWindow->setAudiogramChanged(false);
    return stored;
}

// Passing false stops after clientId is refreshed, so no row is written.
void Audiogram::syncClientId()
{
    write_aud_to_DB(false);
}

// A refused or failed insert keeps the edits unsaved, and the user is told.
bool Audiogram::write_aud_to_DB(bool updateLastRecord)
{
    clientId = glb_data.currentPatientID.toInt();
    // True adds a new row and leaves earlier ones in place; false only refreshes clientId.
    if (!updateLastRecord)
        return true;
    if (clientId == 0) {
        MsgBox::warning("Patient Selection", glb_mainWindow, QObject::tr("Save patient"),
            QObject::tr("Please select patient before saving audigram"), false);
        return false;
    }
    const QStringList texts = currentValueTexts();
    const uint savedAt = static_cast<uint>(QDateTime::currentSecsSinceEpoch());
    AudiogramStore store;
    if (!store.add(clientId, savedAt, texts)) {
        Log("audiogram.log", 4) << "audiogram not stored: " << store.lastError();
        MsgBox::critical("Audiogram not saved", glb_mainWindow, tr("Save audiogram"),
            tr("The audiogram could not be saved. It is still shown, unsaved.\n\n%1")
                .arg(store.lastError()),
            false);
        return false;
    }
    // loadAudiogram offers the date list only when this is set.
    if (patientPersonalInfo *clients = clientScreen())
        clients->hasAudiogram = true;
    // A further saveAudiogram without edits now adds no duplicate row. Clearing the changed mark
    // is left to the callers, which do it only on a true result.
    glb_data.audiogramNotStored = false;
    if (glb_mainWindow)
        glb_mainWindow->updateStatusBarMessage(tr("The Audiogram is now Saved"), 3000);
    return true;
}
