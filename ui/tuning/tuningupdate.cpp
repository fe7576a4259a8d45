// The tuning screen's update cycle: edits wait for a quiet 200 ms, then the
// tuning arrays go into the parameters, the curves are computed again and the
// change is recorded.
#include "ui/tuning/tuning.h"

#include <iterator>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/freqtable.h"
#include "ui/tuning/standardtreecombobox.h"
#include "ui_tuning.h"

namespace
{

constexpr int quietMs = 200;

// The input/output view: the frequency point that channel j reads, on the
// 65-point axis (250 Hz to 5993 Hz); channels past the eighth have none.
constexpr int ioPoints[] = { 4, 16, 28, 35, 40, 47, 52, 59 };
constexpr int ioLevelCount = 15;
constexpr int ioLowestLevel = 30;
constexpr int ioLevelStep = 5;

void logRequest(int side, int level)
{
    Log("Tuning.log", 4) << "updateFrArrays()     Get_FR_Array( " << (side == 0 ? "left" : "right")
                         << ", " << level << ")";
}

} // namespace

void Tuning::eventuallyUpdateGraphs()
{
    updateTimer.start(quietMs);
}

void Tuning::showCouplerChange()
{
    eventuallyUpdateGraphs();
}

void Tuning::showTipChange(bool)
{
    eventuallyUpdateGraphs();
}

void Tuning::slotChanged(int slot)
{
    if (freqTable *table = slot == 0 ? tableLeft : tableRight)
        table->updateTables();
    eventuallyUpdateGraphs();
}

void Tuning::when_textChanged()
{
    eventuallyUpdateGraphs();
}

QStringList Tuning::levelsOf(int side) const
{
    const StandardTreeComboBox *combo
        = side == 0 ? ui->comboInputLevelLeft : ui->comboInputLevelRight;
    return combo->text().split(' ', Qt::SkipEmptyParts);
}

// Each present side's curves once, linked or not; its arrays take back what
// the store corrected, and its table shows them again only then, the edit
// having shown it already.
void Tuning::dataUpdate()
{
    updateTimer.stop();
    for (int side : { 0, 1 }) {
        if (glb_data.slot(side).ampType() == -1)
            continue;
        updateFrArrays(side, levelsOf(side));
        if (reloadTuningArrays(side))
            (side == 0 ? tableLeft : tableRight)->updateTables();
        if (side == 0)
            emit updateFrGraph1();
        else
            emit updateFrGraph2();
    }
    if (glb_mainWindow)
        glb_mainWindow->pushUndo(false);
    if (glb_data.autoLoad != 0)
        synchronizedNotification(true);
}

void Tuning::updateFrArrays(int side, const QStringList &levels)
{
    GenericAmp &amp = glb_data.slot(side);
    const int graphType = side == 0 ? graphTypeLeft : graphTypeRight;
    storeTuningArrays(side);
    if (graphType == 0 || graphType == 1) {
        for (const QString &text : levels) {
            const int level = text.toInt();
            logRequest(side, level);
            // Not looked at: a response that failed leaves its array empty, and the
            // graph draws no curve for it.
            static_cast<void>(amp.Get_FR_Array(short(level)));
        }
        return;
    }
    if (graphType != 2)
        return;
    for (int i = 0; i < ioLevelCount; ++i) {
        const int level = ioLowestLevel + ioLevelStep * i;
        logRequest(side, level);
        static_cast<void>(amp.Get_FR_Array(short(level)));
        QVector<float> &outputs = amp.frArrays[i];
        outputs.clear();
        const QVector<float> response = amp.frArrays.value(level);
        for (int channel = 0;
             channel < amp.numberOfChannels() && channel < int(std::size(ioPoints)); ++channel)
            if (ioPoints[channel] < response.size())
                outputs.append(response[ioPoints[channel]]);
    }
}

bool Tuning::reloadTuningArrays(int side)
{
    const TuningArrays &arrays = glb_data.tuningArrays[side == 0 ? 0 : 1];
    const TuningArrays before = arrays;
    loadTuningArrays(side);
    return arrays.mpo != before.mpo || arrays.ratio != before.ratio
        || arrays.threshold != before.threshold || arrays.bandGain != before.bandGain;
}

void Tuning::storeTuningArrays(int side)
{
    transferTuningArrays(false, side);
}

void Tuning::loadTuningArrays(int side)
{
    transferTuningArrays(true, side);
}

void Tuning::refreshAfterLoad()
{
    if (glb_data.ha1.ampType() != -1) {
        loadTuningArrays(0);
        tableLeft->updateTables();
        tableLeft->updateOtherParamsTable();
    }
    if (glb_data.ha2.ampType() != -1) {
        loadTuningArrays(1);
        tableRight->updateTables();
        tableRight->updateOtherParamsTable();
    }
    setSliderProperties();
    eventuallyUpdateGraphs();
}
