#ifndef FITTING_FITREFINEMENT_H
#define FITTING_FITREFINEMENT_H

#include <functional>

#include <QStringList>
#include <QVector>

#include "fitting/slotfitting.h"

class QuickFitSlot;

// What the quick fit adds after the driver's own fit and the corrections,
// beyond the fit as the family drivers define it. Where the fitted program
// misses a target at 500, 1000, 2000, 3000 or 4000 Hz by more than 3 dB at 50
// or 80 dB input, or leaves the overall-gain slider less than 10 dB to turn the
// instrument down, its band gains, compression ratios and knees, cut filters
// and matrix gain are searched: each control a step either way, then the
// matrix gain against the bands, a band against its neighbours and any two
// controls together, and where none of those helps the matrix gain against
// the bands with any two controls, each move kept where it brings the
// responses nearer their targets. The driver's search sets
// each control once against one or two points, and leaves a loss whose shape
// its steps do not follow (a notch, a trough, a reverse slope) far from
// targets that other settings reach. The matrix gain stays between the
// model's ceiling and the slider's room, the roll-offs of the quick fit keep
// their shape, and the points between the held ones (1500, 2500, 3500 Hz)
// stay within 3 dB of their targets or within 1 dB of what the driver's fit
// left them.
//
// The responses are the driver's model of its first program, where its fit
// left the program active: the program goes there in the maps, and the maps
// to the driver, for every move. The caller gives the driver its image back.
class FitRefinement
{
public:
    // Which roll-offs the quick fit made.
    struct RollOffs {
        bool low;
        bool high;
    };

    FitRefinement(QuickFitSlot &slot, const FitTargetGains &targets, RollOffs rollOffs);

    void refine(int program);

private:
    static constexpr int pointCount = 8;
    static constexpr int levelCount = 2;
    // Response minus target at the points from 500 Hz to 4 kHz, per input
    // level; or how far each point between the held ones may lie from its
    // target.
    struct Deviations {
        double at[levelCount][pointCount];
    };
    // The cost of the best setting so far and its deviations.
    struct Progress {
        double cost;
        Deviations deviations;
    };
    // A change of the first program's controls; whether it changed any.
    typedef std::function<bool()> Move;

    // The deviations of the maps' first program; false when the driver gave
    // no response.
    [[nodiscard]] bool measure(Deviations &deviations);
    // Whether a held point misses its target.
    static bool misses(const Deviations &deviations);
    void keepBounds(const Deviations &start);
    bool withinBounds(const Deviations &deviations) const;
    static double cost(const Deviations &deviations);
    // Whether the first program keeps the matrix gain's limits and the roll-offs.
    bool allowed();
    void holdSliderRoom();
    void search(const Deviations &start);
    QVector<Move> singleMoves();
    QVector<Move> widerMoves();
    QVector<Move> widestMoves(const QVector<Move> &single);
    QVector<Move> gainShifts();
    bool descend(const QVector<Move> &moves, Progress &progress, int passes);
    // The move kept when it lowers the cost, undone otherwise.
    [[nodiscard]] bool tryMove(const Move &move, Progress &progress);
    bool step(const QString &key, int delta);
    bool shiftGain(int direction, bool holdOpposite);
    bool tiltAround(int band, int direction);
    bool atOppositeLimit(const QString &band, int direction);

    QuickFitSlot &slot;
    FitTargetGains targets;
    RollOffs rollOffs;
    QStringList bands;
    QStringList controls;
    QString matrixGainKey;
    int ceiling = 0;
    Deviations bounds {};
};

#endif
