// The tuning arrays of a slot and the parameters of its current program.
#include "ui/tuning/tuning.h"

#include <QVector>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "instrument/tuningarraylinks.h"

namespace
{

bool programHolds(GenericAmp &amp, const QString &name)
{
    return amp.programMaps[size_t(amp.getActiveProgram())].value(amp.ampType()).contains(name);
}

} // namespace

// A store writes only the names that the program holds: a name it lacks loads
// as the store's "not found" answer, which must not become a setting.
void Tuning::transferTuningArrays(bool toArrays, int side)
{
    GenericAmp &amp = glb_data.slot(side);
    TuningArrays &arrays = glb_data.tuningArrays[side == 0 ? 0 : 1];
    for (const TuningArrayLink &link : tuningArrayLinks(amp)) {
        if (!link.array) {
            arrays.threshold[1] = arrays.threshold[0];
            continue;
        }
        int &slot = (arrays.*link.array)[link.entry];
        if (toArrays)
            slot = amp.get_current_param(link.name);
        else if (programHolds(amp, link.name))
            amp.set_current_param_text(link.name, QString::number(slot));
    }
}
