/*
 * Answers questions about each ear's retrieved cloud state in glb_data.cloudSides, where index 0
 * is the left ear and 1 the right. The queries that take a side check it first, so another number
 * gives a fixed fallback instead of indexing the array.
 */
#include "cloud/tidewell.h"

#include "app/log.h"
#include "app/quilldata.h"

namespace
{

bool isSide(short side)
{
    return side == 0 || side == 1;
}

// A detected type of "Unknown" counts as unchanged, whatever the current name is.
bool changedFromDetected(const QString &detected, const QString &currentName)
{
    return detected != QLatin1String("Unknown") && detected != currentName;
}

// One ear's retrieved sessions, each program text with the date beside it.
void logRetrieved(const CloudSideState &side, const char *ear)
{
    for (int i = 0; i < side.sessionPrograms.size(); ++i) {
        Log("sarnop.log", 4) << ear << " SIDE RETRIEVED: " << side.sessionPrograms[i];
        Log("sarnop.log", 4) << ear << " SIDE VERSIONS: " << side.sessionDates.value(i);
    }
}

} // namespace

void Tidewell::logRetrievedVersions() const
{
    logRetrieved(glb_data.cloudSides[0], "LEFT");
    logRetrieved(glb_data.cloudSides[1], "RIGHT");
}

// The -1 for a side other than 0 or 1 stays distinct from 0, a valid side without sessions.
short Tidewell::sessionCount(short side) const
{
    return isSide(side) ? short(glb_data.cloudSides[side].sessionPrograms.size()) : short(-1);
}

QString Tidewell::sessionIdOf(short side) const
{
    return isSide(side) ? glb_data.cloudSides[side].sessionId : QString();
}

bool Tidewell::tubeTypeChanged(short side, const QString &currentName) const
{
    return isSide(side)
        && changedFromDetected(glb_data.cloudSides[side].detectedTubeType, currentName);
}

bool Tidewell::tipTypeChanged(short side, const QString &currentName) const
{
    return isSide(side)
        && changedFromDetected(glb_data.cloudSides[side].detectedTipType, currentName);
}

bool Tidewell::historyResetRequested() const
{
    return glb_data.tidewellFlag;
}
