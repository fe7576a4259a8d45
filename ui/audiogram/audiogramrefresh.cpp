// Showing an audiogram that arrived in glb_data's arrays (from NOAH): the
// arrays are the source and stay as they are.
#include "ui/audiogram/audiogram.h"

#include "app/quilldata.h"
#include "ui/audiogram/audiogramvaluestring.h"

void Audiogram::refreshFromGlobalData()
{
    startLoad();
    QList<int> levels[3][2];
    QList<bool> masked[3][2];
    for (int type = 0; type < 3; ++type) {
        for (int slot = 0; slot < 2; ++slot) {
            for (int k = 0; k < AudiogramValueString::pointsPerSlot; ++k) {
                levels[type][slot].append(AudiogramValueString::globalRow(type)[slot][k]);
                masked[type][slot].append(glb_data.audiogramMasked[slot][k]);
            }
        }
    }
    showCurves(levels, masked, true);
    useLoadedMasks = false;
}
