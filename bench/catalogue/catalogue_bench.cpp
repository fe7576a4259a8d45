// Look-ups and validation over whole families. Every store or read of a parameter
// value validates it, so a full map push costs one pass over a family.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "catalogue/ampparameters.h"
#include "catalogue/ampparamlookups.h"
#include "catalogue/ampparamvalidate.h"

namespace
{

struct Family {
    QStringList keys;
    QVector<int> values;
};

Family familyOf(int ampType)
{
    Family family;
    for (const AmpParameter *p = ampParameters.data(); p->ampType != -1; ++p) {
        if (p->ampType == ampType) {
            family.keys.append(p->key);
            family.values.append(p->min);
        }
    }
    return family;
}

// Brisko comes first in the table, Miravo last.
void familyArguments(benchmark::internal::Benchmark *b)
{
    b->Arg(7)->Arg(24)->Arg(20);
}

void BM_findAmpParameter(benchmark::State &state)
{
    const int ampType = int(state.range(0));
    const Family family = familyOf(ampType);
    for (auto _ : state) {
        for (const QString &key : family.keys)
            benchmark::DoNotOptimize(findAmpParameter(ampType, key));
    }
    state.SetItemsProcessed(state.iterations() * family.keys.size());
}
BENCHMARK(BM_findAmpParameter)->Apply(familyArguments);

void BM_ampParamValidate(benchmark::State &state)
{
    const int ampType = int(state.range(0));
    const Family family = familyOf(ampType);
    for (auto _ : state) {
        for (int i = 0; i < family.keys.size(); ++i)
            benchmark::DoNotOptimize(ampParamValidate(ampType, family.keys[i], family.values[i]));
    }
    state.SetItemsProcessed(state.iterations() * family.keys.size());
}
BENCHMARK(BM_ampParamValidate)->Apply(familyArguments);

} // namespace
