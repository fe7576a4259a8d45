/*
 * Applies the tuning page's edits to one slot's arrays and carries them into the current program.
 * An array edit copies the old array, changes entries within their limits and passes both to
 * store, which writes the linked parameters, reads them back and signals a change. The overall
 * gain has no array and goes straight to the parameter.
 */
#include "instrument/slotedit.h"

#include "app/tuningarrays.h"
#include "instrument/amptypecode.h"
#include "instrument/genericamp.h"
#include "instrument/tuningarraylinks.h"

using namespace AmpTypeCode;

namespace
{

// A member pointer serves twice: it picks the array of this slot and is compared with the links'
// own in store. Any row but 0 to 2 means the threshold.
QVector<int> TuningArrays::*arrayOfRow(int row)
{
    switch (row) {
    case 0:
        return &TuningArrays::mpo;
    case 1:
        return &TuningArrays::bandGain;
    case 2:
        return &TuningArrays::ratio;
    default:
        return &TuningArrays::threshold;
    }
}

} // namespace

SlotEdit::SlotEdit(int number, GenericAmp &amp, TuningArrays &arrays)
    : slotNumber(number)
    , amp(amp)
    , arrays(arrays)
{
}

void SlotEdit::stepBandGains(const QList<int> &bands, int steps, int labelCount)
{
    const QVector<int> before = arrays.bandGain;
    QVector<int> &gains = arrays.bandGain;
    QList<int> stepped;
    for (int band : bands) {
        if (band < 0 || band >= gains.size())
            continue;
        // With 20 labels, a gain of 18 stepped by 3 stops at 19. A band listed twice moves twice.
        gains[band] = qBound(0, gains.at(band) + steps, labelCount - 1);
        stepped << band;
    }
    store(&TuningArrays::bandGain, stepped, before);
}

void SlotEdit::setBandGains(const QVector<int> &gains)
{
    const QVector<int> before = arrays.bandGain;
    QList<int> bands;
    // The shorter list decides: surplus gains are dropped, and bands without a new gain keep
    // theirs.
    for (int band = 0; band < gains.size() && band < arrays.bandGain.size(); ++band) {
        arrays.bandGain[band] = gains.at(band);
        bands << band;
    }
    store(&TuningArrays::bandGain, bands, before);
}

void SlotEdit::stepTableRow(int row, const QList<int> &entries, bool up, int labelCount)
{
    QVector<int> &array = arrays.*arrayOfRow(row);
    const QVector<int> before = array;
    QList<int> stepped;
    for (int index : entries) {
        if (index < 0 || index >= array.size())
            continue;
        int &entry = array[index];
        if (up && entry < labelCount - 1)
            ++entry;
        else if (!up && entry > 0)
            --entry;
        // An entry already at its end is listed too, so store still writes it and takes back any
        // correction.
        stepped << index;
    }
    store(arrayOfRow(row), stepped, before);
}

QString SlotEdit::overallGainName() const
{
    return amp.ampType() == typeVelion16 ? "Matrix_Gain" : "matrix_gain";
}

int SlotEdit::overallGain() const
{
    return amp.get_current_param(overallGainName());
}

void SlotEdit::setOverallGain(int value)
{
    // Compared with the value read back, not the one asked for, so a request that leaves the
    // stored gain as it was sends no signal.
    const int before = overallGain();
    amp.set_current_param(overallGainName(), value);
    if (overallGain() != before)
        emit changed(slotNumber);
}

// Only names that the program holds are written: a name it lacks reads as the
// store's "not found" answer, which must not become a setting. The slot has
// changed when an entry or a parameter has.
void SlotEdit::store(
    QVector<int> TuningArrays::*array, const QList<int> &entries, const QVector<int> &before)
{
    // A copy from before the writes: the loop compares against these old values.
    const QMap<QString, int> program
        = amp.programMaps[size_t(amp.getActiveProgram())].value(amp.ampType());
    bool parameterChanged = false;
    for (const TuningArrayLink &link : tuningArrayLinks(amp)) {
        if (!link.array) {
            // A link without an array makes threshold entry 1 follow entry 0, as entry 0 stands at
            // this point of the list.
            if (array == &TuningArrays::threshold)
                arrays.threshold[1] = arrays.threshold[0];
            continue;
        }
        if (link.array != array || !entries.contains(link.entry) || !program.contains(link.name))
            continue;
        int &entry = (arrays.*array)[link.entry];
        amp.set_current_param_text(link.name, QString::number(entry));
        // If the store turns a written 12 into 10, the entry becomes 10 as well.
        entry = amp.get_current_param(link.name);
        parameterChanged = parameterChanged || entry != program.value(link.name);
    }
    // The array is compared too, since an entry may have moved without a parameter in this program
    // to hold it.
    if (parameterChanged || arrays.*array != before)
        emit changed(slotNumber);
}
