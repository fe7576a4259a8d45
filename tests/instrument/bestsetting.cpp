#include "tests/instrument/bestsetting.h"

#include <algorithm>
#include <cmath>

#include <QPair>

#include "app/quilldata.h"
#include "catalogue/ampparamlookups.h"
#include "fitting/fittingfamily.h"
#include "instrument/genericamp.h"

namespace shippedfit
{

namespace
{

struct Knob {
    QString key;
    int low;
    int high;
};
typedef QList<QPair<const Knob *, int>> KnobValues;

// Every parameter of the first program that the search may turn, with its
// range; the model fixes the preamplifier steps and the input, and the matrix
// gain lies between the model's ceiling and the slider's room.
QList<Knob> knobs(GenericAmp &amp)
{
    const int type = amp.ampType();
    const FittingFamily &family = fittingFamily(type);
    const int ceiling
        = glb_data.matrixGainCeilings.value(amp.getModelFamilyAndName()).trimmed().toInt();
    QList<Knob> result;
    const QMap<QString, int> program = amp.programMaps[0].value(type);
    for (auto entry = program.cbegin(); entry != program.cend(); ++entry) {
        const QString &key = entry.key();
        if (key == family.inputSelectionKey || key == "EnvMod" || key.startsWith("preamp_gain"))
            continue;
        if (key == family.matrixGainKey) {
            result << Knob { key, ceiling, quietestMatrixGain - leastSliderRoom };
            continue;
        }
        const AmpParameter *parameter = findAmpParameter(type, key);
        if (parameter && parameter->paramClass == 1 && parameter->max > parameter->min)
            result << Knob { key, parameter->min, parameter->max };
    }
    return result;
}

// Deviations weighed so that the largest counts most but the others still
// steer the search where the largest does not move.
double cost(const Deviations &deviations)
{
    double sum = 0;
    for (const auto &level : deviations.at) {
        for (double d : level)
            sum += std::pow(std::fabs(d), 8);
    }
    return sum;
}

// The search's state: the knobs and the best deviations so far with their cost.
struct Search {
    GenericAmp &amp;
    const std::function<Deviations()> &deviations;
    QList<Knob> knobs;
    Deviations best;
    double bestCost;

    // Every value of each knob in turn, the best kept.
    bool scanEachKnob()
    {
        bool improved = false;
        for (const Knob &knob : knobs) {
            for (int value = knob.low; value <= knob.high; ++value) {
                if (value != amp.get_a_param(0, knob.key))
                    improved = tryValues({ { &knob, value } }) || improved;
            }
        }
        return improved;
    }

    // The matrix gain two codes either way with every band gain one code the
    // other (2 dB each), then every pair of knobs a step each way.
    bool moveTogether()
    {
        bool improved = false;
        for (int direction : { 1, -1 }) {
            KnobValues values;
            for (const Knob &knob : knobs) {
                const int value = amp.get_a_param(0, knob.key);
                if (knob.key == fittingFamily(amp.ampType()).matrixGainKey)
                    values << qMakePair(&knob, value + 2 * direction);
                else if (knob.key.startsWith("BEQ"))
                    values << qMakePair(&knob, value + direction);
            }
            improved = tryValues(values) || improved;
        }
        for (int a = 0; a < knobs.size(); ++a) {
            for (int b = a + 1; b < knobs.size(); ++b) {
                for (int da : { 1, -1 }) {
                    for (int db : { 1, -1 }) {
                        const KnobValues values {
                            { &knobs[a], amp.get_a_param(0, knobs[a].key) + da },
                            { &knobs[b], amp.get_a_param(0, knobs[b].key) + db },
                        };
                        improved = tryValues(values) || improved;
                    }
                }
            }
        }
        return improved;
    }

    // The knobs at these values (each held to its range); kept when they lower
    // the cost.
    bool tryValues(const KnobValues &values)
    {
        QList<int> kept;
        for (const auto &value : values) {
            kept << amp.get_a_param(0, value.first->key);
            amp.set_a_param(0, value.first->key,
                std::max(value.first->low, std::min(value.first->high, value.second)));
        }
        const Deviations d = deviations();
        if (cost(d) < bestCost) {
            bestCost = cost(d);
            best = d;
            return true;
        }
        for (int i = 0; i < values.size(); ++i)
            amp.set_a_param(0, values[i].first->key, kept[i]);
        return false;
    }
};

} // namespace

double worstOf(const Deviations &deviations)
{
    double worst = 0;
    for (const auto &level : deviations.at) {
        for (double d : level) {
            if (std::fabs(d) > std::fabs(worst))
                worst = d;
        }
    }
    return worst;
}

BestSetting searchBestSetting(GenericAmp &amp, const std::function<Deviations()> &deviations)
{
    constexpr int rounds = 10;
    const int type = amp.ampType();
    const QMap<QString, int> start = amp.programMaps[0].value(type);
    Search search { amp, deviations, knobs(amp), deviations(), 0 };
    search.bestCost = cost(search.best);
    for (int round = 0; round < rounds; ++round) {
        while (search.scanEachKnob()) { }
        if (!search.moveTogether())
            break;
    }
    QStringList changes;
    const QMap<QString, int> found = amp.programMaps[0].value(type);
    for (auto entry = found.cbegin(); entry != found.cend(); ++entry) {
        if (start.value(entry.key()) != entry.value())
            changes << QString("%1 %2 -> %3")
                           .arg(entry.key())
                           .arg(start.value(entry.key()))
                           .arg(entry.value());
    }
    amp.programMaps[0][type] = start;
    return { search.best, worstOf(search.best), changes.join(", ") };
}

} // namespace shippedfit
