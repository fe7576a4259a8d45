#include "fitting/fitrefinement.h"

#include <algorithm>
#include <cmath>

#include "fitting/fittingfamily.h"
#include "fitting/postfitcorrections.h"
#include "fitting/quickfitslot.h"

namespace
{

// The drivers' response points from 500 Hz to 4 kHz at which a fit is judged,
// each with its target: the mean of two target points (the same one twice at
// a target point's own frequency). A fit is held to its targets at 500, 1000,
// 2000, 3000 and 4000 Hz. The bands between them are judged at 1500, 2500 and
// 3500 Hz, as the drivers' searches judge them: those points keep near what
// the driver's fit left them, so that no band between two held points is
// turned far from its target for the held points' sake.
struct Point {
    int response;
    int target;
    int nextTarget;
    bool held;
};
constexpr Point points[8]
    = { { 16, 2, 2, true }, { 28, 4, 4, true }, { 35, 5, 5, false }, { 40, 6, 6, true },
          { 44, 6, 7, false }, { 47, 7, 7, true }, { 50, 7, 8, false }, { 52, 8, 8, true } };
constexpr short inputLevels[2] = { 50, 80 };
constexpr int responsePoints = 65;

// A fit misses a held point by more than the tolerance; the refinement brings
// the held points within the margin where it can, so that a point it moves
// does not land on the edge, and keeps each of the others within the
// tolerance or within the slack of what the driver's fit left it, whichever is
// further from its target.
constexpr double tolerance = 3.0;
constexpr double margin = 1.5;
constexpr double guardSlack = 1.0;

// The quietest matrix gain code of the refined families, and the steps the
// overall-gain slider keeps below the fitted one to turn the instrument down.
constexpr int quietestMatrixGain = 47;
constexpr int sliderRoom = 10;
constexpr int quietestWithRoom = quietestMatrixGain - sliderRoom;

// Passes of single steps in a round, and rounds of single steps and wider moves.
constexpr int maxPasses = 8;
constexpr int maxRounds = 4;

// The band gain codes: 0 is the deepest cut, each code 2 dB.
constexpr int lowestBand = 0;

} // namespace

FitRefinement::FitRefinement(QuickFitSlot &slot, const FitTargetGains &targets, RollOffs rollOffs)
    : slot(slot)
    , targets(targets)
    , rollOffs(rollOffs)
{
    const FittingFamily &family = fittingFamily(slot.ampType());
    bands = bandGainKeys(family.bandGains);
    matrixGainKey = family.matrixGainKey;
    controls = bands + family.refinementKeys + QStringList { matrixGainKey };
}

void FitRefinement::refine(int program)
{
    ceiling = PostFitCorrections(slot).matrixGainCeiling(program);
    if (program > 0)
        slot.SwapPrograms(0, program);
    holdSliderRoom();
    Deviations deviations {};
    if (measure(deviations) && misses(deviations))
        search(deviations);
    if (program > 0)
        slot.SwapPrograms(0, program);
}

bool FitRefinement::measure(Deviations &deviations)
{
    // The step is judged by the response; a refused record leaves none to judge.
    if (slot.Set_Params() != 0)
        return false;
    for (int l = 0; l < levelCount; ++l) {
        QVector<float> response;
        if (slot.driverResponse(inputLevels[l], response) != 0 || response.size() < responsePoints)
            return false;
        const float *target = l == 0 ? targets.at50 : targets.at80;
        for (int j = 0; j < pointCount; ++j) {
            const Point &point = points[j];
            const double gain = (double(target[point.target]) + target[point.nextTarget]) / 2;
            deviations.at[l][j] = double(response[point.response]) - inputLevels[l] - gain;
        }
    }
    return true;
}

bool FitRefinement::misses(const Deviations &deviations)
{
    for (const auto &level : deviations.at) {
        for (int j = 0; j < pointCount; ++j) {
            if (points[j].held && std::fabs(level[j]) > tolerance)
                return true;
        }
    }
    return false;
}

void FitRefinement::keepBounds(const Deviations &start)
{
    for (int l = 0; l < levelCount; ++l) {
        for (int j = 0; j < pointCount; ++j)
            bounds.at[l][j] = std::max(tolerance, std::fabs(start.at[l][j]) + guardSlack);
    }
}

bool FitRefinement::withinBounds(const Deviations &deviations) const
{
    for (int l = 0; l < levelCount; ++l) {
        for (int j = 0; j < pointCount; ++j) {
            if (!points[j].held && std::fabs(deviations.at[l][j]) > bounds.at[l][j])
                return false;
        }
    }
    return true;
}

// The squares of what lies beyond the margin at the held points: points
// within it count nothing, so that no move trades a point already near its
// target for another.
double FitRefinement::cost(const Deviations &deviations)
{
    double sum = 0;
    for (const auto &level : deviations.at) {
        for (int j = 0; j < pointCount; ++j) {
            const double beyond = std::max(0.0, std::fabs(level[j]) - margin);
            sum += points[j].held ? beyond * beyond : 0.0;
        }
    }
    return sum;
}

bool FitRefinement::allowed()
{
    const int gain = slot.get_a_param(0, matrixGainKey);
    if (gain < ceiling || (gain > quietestWithRoom && gain > ceiling))
        return false;
    PostFitCorrections corrections(slot);
    return (!rollOffs.low || corrections.keepsLowRollOff(0))
        && (!rollOffs.high || corrections.keepsHighRollOff(0));
}

// A fit quieter than the slider's room takes the room's matrix gain, half of
// the difference taken from the band gains as the ceiling's correction does.
void FitRefinement::holdSliderRoom()
{
    const int gain = slot.get_a_param(0, matrixGainKey);
    const int quietest = std::max(quietestWithRoom, ceiling);
    if (gain <= quietest)
        return;
    PostFitCorrections(slot).adjustAllBeqs(0, quietest - gain);
    slot.set_a_param(0, matrixGainKey, quietest);
}

// Each control a step up and down first; where points still miss, the moves
// of several controls at once lead out of what single steps cannot leave, the
// widest only when no other does.
void FitRefinement::search(const Deviations &start)
{
    keepBounds(start);
    Progress progress { cost(start), start };
    const QVector<Move> single = singleMoves();
    const QVector<Move> wider = widerMoves();
    QVector<Move> widest;
    for (int round = 0; round < maxRounds && progress.cost > 0; ++round) {
        descend(single, progress, maxPasses);
        if (!misses(progress.deviations))
            break;
        if (descend(wider, progress, 1))
            continue;
        if (widest.isEmpty())
            widest = widestMoves(single);
        if (!descend(widest, progress, 1))
            break;
    }
}

QVector<FitRefinement::Move> FitRefinement::singleMoves()
{
    QVector<Move> moves;
    for (const QString &key : controls) {
        for (int delta : { 1, -1 })
            moves << [this, key, delta] { return step(key, delta); };
    }
    return moves;
}

// The matrix gain against the band gains, alone and with a step of each
// control, each band against its neighbours, then every pair of controls.
QVector<FitRefinement::Move> FitRefinement::widerMoves()
{
    QVector<Move> moves;
    const QVector<Move> single = singleMoves();
    for (int direction : { 1, -1 }) {
        for (bool holdOpposite : { false, true }) {
            const Move shift
                = [this, direction, holdOpposite] { return shiftGain(direction, holdOpposite); };
            moves << shift;
            for (const Move &then : single)
                moves << [shift, then] {
                    const bool shifted = shift();
                    return then() || shifted;
                };
        }
    }
    for (int band = 0; band < bands.size(); ++band) {
        for (int direction : { 1, -1 })
            moves << [this, band, direction] { return tiltAround(band, direction); };
    }
    for (int a = 0; a < controls.size(); ++a) {
        for (int b = a + 1; b < controls.size(); ++b) {
            for (int da : { 1, -1 }) {
                for (int db : { 1, -1 }) {
                    const QString first = controls[a];
                    const QString second = controls[b];
                    moves << [this, first, da, second, db] {
                        const bool moved = step(first, da);
                        return step(second, db) || moved;
                    };
                }
            }
        }
    }
    return moves;
}

// The matrix gain against the band gains with a step of any two controls.
QVector<FitRefinement::Move> FitRefinement::widestMoves(const QVector<Move> &single)
{
    QVector<Move> moves;
    for (const Move &shift : gainShifts()) {
        for (int a = 0; a < single.size(); ++a) {
            for (int b = a + 1; b < single.size(); ++b) {
                const Move first = single[a];
                const Move second = single[b];
                moves << [shift, first, second] {
                    const bool shifted = shift();
                    const bool moved = first();
                    return second() || moved || shifted;
                };
            }
        }
    }
    return moves;
}

// The matrix gain two codes either way against the band gains, with or
// without the bands at the opposite limit.
QVector<FitRefinement::Move> FitRefinement::gainShifts()
{
    QVector<Move> moves;
    for (int direction : { 1, -1 }) {
        for (bool holdOpposite : { false, true })
            moves << [this, direction, holdOpposite] { return shiftGain(direction, holdOpposite); };
    }
    return moves;
}

// Passes over the moves, each repeated while it lowers the cost, until a pass
// lowers it no more or the passes run out; whether any move was kept.
bool FitRefinement::descend(const QVector<Move> &moves, Progress &progress, int passes)
{
    bool kept = false;
    for (int pass = 0; pass < passes && progress.cost > 0; ++pass) {
        bool improved = false;
        for (const Move &move : moves) {
            while (tryMove(move, progress))
                improved = true;
        }
        if (!improved)
            break;
        kept = true;
    }
    return kept;
}

bool FitRefinement::tryMove(const Move &move, Progress &progress)
{
    QMap<QString, int> &program = slot.programMaps()[0][slot.ampType()];
    const QMap<QString, int> before = program;
    Deviations deviations {};
    if (move() && allowed() && measure(deviations) && withinBounds(deviations)
        && cost(deviations) < progress.cost) {
        progress = { cost(deviations), deviations };
        return true;
    }
    program = before;
    return false;
}

bool FitRefinement::step(const QString &key, int delta)
{
    const int value = slot.get_a_param(0, key);
    slot.set_a_param(0, key, value + delta);
    return slot.get_a_param(0, key) != value;
}

// The matrix gain two codes (2 dB) quieter or louder and the band gains one
// code (2 dB) the other way leave the response as it was but where a band
// stands at its limit: there it falls or rises by 2 dB. Holding the bands at
// the opposite limit as well moves those the same way.
bool FitRefinement::shiftGain(int direction, bool holdOpposite)
{
    const bool moved = step(matrixGainKey, 2 * direction);
    for (const QString &band : bands) {
        if (holdOpposite && atOppositeLimit(band, direction))
            continue;
        step(band, direction);
    }
    return moved;
}

// A band a step one way and the bands beside it a step the other: a peak or a
// dip at the band that leaves its neighbours' sides of the response.
bool FitRefinement::tiltAround(int band, int direction)
{
    bool moved = step(bands[band], direction);
    if (band > 0)
        moved = step(bands[band - 1], -direction) || moved;
    if (band + 1 < bands.size())
        moved = step(bands[band + 1], -direction) || moved;
    return moved;
}

// Whether the band stands at the limit a step against the direction meets.
bool FitRefinement::atOppositeLimit(const QString &band, int direction)
{
    const int value = slot.get_a_param(0, band);
    if (direction > 0)
        return value == lowestBand;
    if (!step(band, 1))
        return true;
    slot.set_a_param(0, band, value);
    return false;
}
