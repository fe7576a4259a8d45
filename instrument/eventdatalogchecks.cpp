// The checks of a decoded usage log (fields, times, time order) and the
// statistics of the events that pass them.
#include <QCoreApplication>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/datalogeventword.h"
#include "instrument/eventdatalog.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"

namespace
{

// 80 % of n, truncated toward zero.
int fourFifths(int n)
{
    // The fraction is dropped: 6 gives 4 and 1 gives 0, a threshold that is met without any later
    // event.
    return int(n * 0.8);
}

} // namespace

// Keeps the first reason and enters an event once, so that badEvents.size() is the number of
// distinct rejected events, which validateEvents subtracts from the count.
void EventDataLog::reject(int event, const char *reason)
{
    if (isRejected(event))
        return;
    badEvents.append(event);
    badEventReasons.insert(event, reason);
}

// Needs the event arrays and logClock filled. The field checks run first because the time checks
// skip the events they rejected.
void EventDataLog::validateEvents(const GenericAmp &amp, const QString &sideText)
{
    badEvents.clear();
    badEventReasons.clear();
    const int count = g_Datalogging_event_count;
    rejectFields();
    // An interim count for isTimeReference, which stays fixed while validateTimestamps rejects
    // more; the final one is set at the end.
    goodEventCount = count - badEvents.size();
    validateTimestamps();
    if (count > 0) {
        if (!badEvents.isEmpty()) {
            const int share = badEvents.size() * 100 / count;
            Log("errors.log", 4) << QCoreApplication::translate("DataLogging",
                "Unable to process %1% of the data log read from %2 device "
                "(%3 bad events out of %4 events). SN: %5, Model: %6")
                                        .arg(share)
                                        .arg(sideText)
                                        .arg(badEvents.size())
                                        .arg(count)
                                        .arg(amp.getFullSerialNumber(),
                                            glb_data.modelLibrary.modelNameForId(amp.getModelId()));
        }
        for (int event : badEvents)
            countEvent(g_Datalogging_Event[size_t(event)], -1);
    }
    goodEventCount = count - badEvents.size();
}

// The first failing check rejects; a zero time after a non-zero one is a
// clock that was lost. The clock counts up from 0, so a time below it comes
// of a corrupt clock word.
void EventDataLog::rejectFields()
{
    // The last accepted time. With times 0, 5, 0, 7 the second 0 is rejected and this stays 5. The
    // program and volume ranges checked below also keep computeStatistics within programTime and
    // vcPositionBins.
    int lastTime = 0;
    for (int j = 0; j < g_Datalogging_event_count; ++j) {
        const int type = g_Datalogging_Event[size_t(j)];
        const int program = programPosition[size_t(j)];
        const int vc = vcPosition[size_t(j)];
        const int time = eventTime[size_t(j)];
        if (type < PowerOnEvent || type > LowBatteryEvent)
            reject(j, "Event Type out of range");
        else if (program < 0 || program > 4)
            reject(j, "PGM out of range");
        else if (vc < 0 || vc > 31)
            reject(j, "VC out of range");
        else if (time > logClock)
            reject(j, "RTC > Clock");
        else if (time < 0)
            reject(j, "Time below 0");
        else if (lastTime >= 1 && time == 0)
            reject(j, "current time invalidly = 0");
        else
            lastTime = time;
    }
}

// Rejects events up to the first whose time the later ones bear out, then walks on from it so that
// accepted times never decrease. If no event qualifies, all are rejected by then and the second
// loop skips them, although reference is still 0.
void EventDataLog::validateTimestamps()
{
    const int count = g_Datalogging_event_count;
    int reference = 0;
    for (int j = 0; j < count; ++j) {
        if (isRejected(j))
            continue;
        if (isTimeReference(j)) {
            reference = j;
            break;
        }
        reject(j, "Not valid first event time reference");
    }
    int previous = eventTime[size_t(reference)];
    for (int j = reference + 1; j < count; ++j) {
        if (isRejected(j))
            continue;
        if (eventTime[size_t(j)] < previous)
            reject(j, "Not valid timestamp - smaller than previous");
        else if (!fitsFollowing(j))
            reject(j, "Not valid timestamp - not smaller than following");
        else
            previous = eventTime[size_t(j)];
    }
}

// Of 10 good events, 8 must come later in the list with a time no smaller, so a first event with
// far too high a time fails.
bool EventDataLog::isTimeReference(int event) const
{
    int later = 0;
    for (int k = event + 1; k < g_Datalogging_event_count; ++k) {
        if (!isRejected(k) && eventTime[size_t(k)] >= eventTime[size_t(event)])
            ++later;
    }
    return later >= fourFifths(goodEventCount);
}

// Catches a time that is too high before it becomes previous and makes the right ones after it
// look too small. With 10 events, event 4 starts from fourFifths(6) = 4; one rejected event among
// the five later ones lowers that to 3. The last event has threshold 0 and passes.
bool EventDataLog::fitsFollowing(int event) const
{
    int threshold = fourFifths(g_Datalogging_event_count - event);
    int later = 0;
    for (int k = event + 1; k < g_Datalogging_event_count; ++k) {
        if (isRejected(k)) {
            if (threshold > 0)
                --threshold;
        } else if (eventTime[size_t(k)] >= eventTime[size_t(event)]) {
            ++later;
        }
    }
    return later >= threshold;
}

// Charges the time to the program being left: program 1 from 100 and program 3 at 160 add 60 to
// programTime[1].
void EventDataLog::programSwitch(int &current, int &start, int program, int time)
{
    programTime[size_t(current)] += time - start;
    current = program;
    start = time;
    ++programChanges;
}

void EventDataLog::vcSwitch(int &current, int position)
{
    ++vcPositionBins[size_t(position)];
    current = position;
    ++vcPositionChanges;
}

// Relies on the checks having run. A wearing lasts from one power-on to the next, so the time
// after the last power-on enters neither wearTimeBins nor totalLogHours.
void EventDataLog::computeStatistics()
{
    wearTimeBins.fill(0);
    programTime.fill(0);
    vcPositionBins.fill(0);
    programChanges = 0;
    vcPositionChanges = 0;
    int lastPowerOn = -1;
    int program = 0;
    int programStart = 0;
    int vc = 0;
    int wearings = 0;
    bool first = true;
    for (int j = 0; j < g_Datalogging_event_count; ++j) {
        if (isRejected(j))
            continue;
        const int type = g_Datalogging_Event[size_t(j)];
        const int t = eventTime[size_t(j)];
        const int q = programPosition[size_t(j)];
        const int v = vcPosition[size_t(j)];
        // A log that begins in mid-wearing starts its wearing at this event. A first power-on
        // leaves lastPowerOn at -1, so the case below closes no wearing.
        if (first) {
            first = false;
            if (type != PowerOnEvent) {
                lastPowerOn = programStart = t;
                program = q;
                vc = v;
            }
            ++vcPositionBins[size_t(v)];
        }
        switch (type) {
        case PowerOnEvent:
            if (lastPowerOn != -1) {
                if (t < lastPowerOn)
                    lastPowerOn -= 1024;
                wearDurations[size_t(wearings++)] = t - lastPowerOn;
                programTime[size_t(program)] += t - programStart;
                if (v != vc) {
                    ++vcPositionBins[size_t(v)];
                    ++vcPositionChanges;
                }
                // The time was charged to the old program above, so programSwitch would be wrong
                // here; only the change is counted.
                if (q != program)
                    ++programChanges;
            }
            lastPowerOn = programStart = t;
            program = q;
            vc = v;
            break;
        case VolumeControlEvent:
            vcSwitch(vc, v);
            if (q != program)
                programSwitch(program, programStart, q, t);
            break;
        case PushButtonEvent:
            if (q != program)
                programSwitch(program, programStart, q, t);
            if (v != vc)
                vcSwitch(vc, v);
            break;
        default:
            if (v != vc)
                vcSwitch(vc, v);
            if (q != program)
                programSwitch(program, programStart, q, t);
            break;
        }
    }
    long long units = 0;
    for (int n = 0; n < wearings; ++n) {
        const int duration = wearDurations[size_t(n)];
        // Units of 1/6 hour become whole hours, and the last bin takes 23 hours and more: 100
        // units go to bin 16, 150 units (25 hours) to bin 23.
        ++wearTimeBins[size_t(qBound(0, duration / 6, 23))];
        units += duration;
    }
    totalLogHours = float(units / 6.0);
    for (int &time : programTime)
        time = qMax(time, 0);
}
