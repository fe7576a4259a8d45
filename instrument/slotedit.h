#ifndef INSTRUMENT_SLOTEDIT_H
#define INSTRUMENT_SLOTEDIT_H

#include <QList>
#include <QObject>
#include <QVector>

class GenericAmp;
struct TuningArrays;

// The tuning page's edits of one slot's current program, in the words of its
// graph, its fitting table and its overall-gain slider. Each edit moves the
// entries of the slot's tuning arrays and the parameters that hold them
// together, a value the parameter store corrects coming back into its entry,
// and then, when anything moved, says once that the slot changed.
class SlotEdit : public QObject
{
    Q_OBJECT

public:
    SlotEdit(int number, GenericAmp &amp, TuningArrays &arrays);

    int number() const { return slotNumber; }
    // Each band's gain index moves by steps within the labelCount labels of
    // the band-gain list; a band the arrays lack is passed over.
    void stepBandGains(const QList<int> &bands, int steps, int labelCount);
    // The band gains as a whole, for rules of their own (the Calder handles).
    void setBandGains(const QVector<int> &gains);
    // A fitting-table row (0 output limit, 1 band gain, 2 ratio, 3 threshold):
    // each entry one label up, or down, within the row's labelCount labels;
    // an entry at the end of the list stays.
    void stepTableRow(int row, const QList<int> &entries, bool up, int labelCount);
    // The overall gain: the current program's raw matrix gain.
    int overallGain() const;
    void setOverallGain(int value);

signals:
    void changed(int slot);

private:
    void store(
        QVector<int> TuningArrays::*array, const QList<int> &entries, const QVector<int> &before);
    QString overallGainName() const;

    const int slotNumber;
    GenericAmp &amp;
    TuningArrays &arrays;
};

#endif
