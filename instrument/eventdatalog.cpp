// Decoding the event ring of a usage log: the raw dump, the full-ring test and
// its reorder into time order, the decode into events and the event lists.
#include "instrument/eventdatalog.h"

#include <algorithm>

#include "app/log.h"
#include "instrument/datalogeventword.h"
#include "instrument/genericamp.h"

namespace
{

// Word i of the ring in storage order; an index past the ring reads 0.
int word(const QHash<QString, int> &values, int index)
{
    // A word missing from the map also reads 0, which ringIsFull takes as a slot that was never
    // filled.
    return values.value(QStringLiteral("EventStatus%1").arg(index));
}

QString shortTypeName(int type)
{
    // The four known names are padded to nine characters so that the list columns line up. Any
    // other type is printed with its number.
    switch (type) {
    case PowerOnEvent:
        return "Start Up ";
    case VolumeControlEvent:
        return "VC Event ";
    case PushButtonEvent:
        return "PB Event ";
    case LowBatteryEvent:
        return "Low Batt ";
    default:
        return QString("UNKOWN EVENT type %1").arg(type);
    }
}

} // namespace

void EventDataLog::parse(GenericAmp &amp, const QString &sideText)
{
    // This is a reference, so reorderRing changes the amp's own log and decode then reads the
    // words in their new order.
    QHash<QString, int> &values = amp.dataLog;
    const int slot = amp.getEarIndex();
    // countEvent only adds to these totals, so without the reset a second parse would add to the
    // first one's results.
    powerOnEvents = pushButtonEvents = volumeControlEvents = lowBatteryEvents = 0;
    // The dump comes before any reorder and so shows the words in the order in which they were
    // stored.
    dumpRawDataLog(values, slot);
    // Events decoded ahead of the first power-on have no full clock to build on and keep their
    // bare ten-bit time.
    timeBase = 0;
    totalLogHours = 0.0f;
    logClock = values.value("Clock");
    const int eventNum = values.value("EventNum");
    Log("trace.log", 4) << "void DataLogging::ParseData(SIDE_LEFT)    g_Datalogging_event_count = "
                        << eventNum;
    // A count the ring cannot hold cannot be trusted: one event is decoded, and
    // the ring is never taken as full.
    g_Datalogging_event_count = eventNum > ringSize - 1 ? 1 : qMax(0, eventNum);
    if (ringIsFull(values))
        reorderRing(values);
    decode(values);
    // The first list holds every decoded event. The second is written after validateEvents and
    // leaves out the rejected ones.
    writeEventList("datalog-parsed.log", slot, false);
    validateEvents(amp, sideText);
    writeEventList("datalog-parsedFixed.log", slot, true);
}

void EventDataLog::dumpRawDataLog(const QHash<QString, int> &values, int slot) const
{
    for (const char *key : { "Clock", "DateCode", "EventNum", "EventPtr" })
        Log("datalogging-raw.log", slot) << key << ": " << values.value(key);
    for (int i = 0; i < ringSize - 1; ++i) {
        const int value = word(values, i);
        const DataLogEventWord w(value);
        Log("datalogging-raw.log", slot) << QString::asprintf(
            "Word #%03d : EventStatus: %08d         EventType = %d, PP = %d, VC = %02d, "
            "PRTC = %04d",
            i, value, w.eventType(), w.programBits() + (w.programFour() ? 1 : 0), w.vcPosition(),
            w.relativeTime());
    }
}

// Every word, up to the count of events, is taken: a zero word ends a ring
// that was never filled.
bool EventDataLog::ringIsFull(const QHash<QString, int> &values) const
{
    int counted = 0;
    for (int i = 0; i < ringSize; ++i) {
        const int value = word(values, i);
        if (value == 0)
            return false;
        ++counted;
        // The clock word belongs to its power-on: it is not counted as an event, and a clock of 0
        // does not pass for an unfilled slot.
        if (DataLogEventWord(value).eventType() == PowerOnEvent)
            ++i;
        if (counted > g_Datalogging_event_count)
            return false;
    }
    return true;
}

bool EventDataLog::isPowerOnEntry(int index) const
{
    // reorderRing gives a clock word kind 0, so a clock whose bits happen to look like a power-on
    // is not mistaken for one here.
    return ringKind[size_t(index)] == PowerOnEvent && ringTime[size_t(index)] == 0;
}

// Splits the ring into parallel word, kind and time arrays, turns them into time order and stores
// the words back under their keys. Kind and time serve only to find the turning point.
void EventDataLog::reorderRing(QHash<QString, int> &values)
{
    for (int i = 0; i < ringSize; ++i) {
        ringWord[size_t(i)] = word(values, i);
        ringKind[size_t(i)] = DataLogEventWord(ringWord[size_t(i)]).eventType();
        if (ringKind[size_t(i)] != PowerOnEvent) {
            ringTime[size_t(i)] = ringWord[size_t(i)] & 0x3FF;
            continue;
        }
        ringTime[size_t(i)] = 0;
        // A power-on in the last slot has no slot after it, so nothing is read as its clock here.
        if (i < ringSize - 1) {
            ++i;
            ringWord[size_t(i)] = word(values, i);
            ringKind[size_t(i)] = 0;
            // The clock is kept whole, unlike the ten-bit time of an ordinary event, because
            // rotateRing compares these values to find the oldest power-on.
            ringTime[size_t(i)] = ringWord[size_t(i)];
        }
    }
    int start = noStart;
    if (isPowerOnEntry(0)) {
        start = ringStart(ringSize - 1);
    } else {
        // Finds the last power-on in storage order. With one at index 21, ringStart(20) sees a
        // word that is no power-on and answers 21, so the ring will begin at that pair. At index 5
        // or lower the answer is noStart and the order stays as stored.
        for (int i = ringSize - 1; i >= 1; --i) {
            if (isPowerOnEntry(i)) {
                start = ringStart(i - 1);
                break;
            }
        }
    }
    if (start != noStart)
        rotateRing(start);
    for (int j = 0; j < ringSize; ++j)
        values.insert(QStringLiteral("EventStatus%1").arg(j), ringWord[size_t(j)]);
}

int EventDataLog::ringStart(int k) const
{
    if (k < 5)
        return noStart;
    for (int index = k; index > k - 3; --index) {
        // The remainder wraps the end of the ring: if its last entry is no power-on, the start is
        // index 0.
        if (!isPowerOnEntry(index))
            return (index + 1) % ringSize;
    }
    return noStart;
}

// Turns the ring to begin at start, then once more to begin at the power-on
// whose clock word is the smallest.
void EventDataLog::rotateRing(int start)
{
    // The three arrays must turn by the same amount, or an index would no longer give the word,
    // kind and time of one entry.
    const auto turn = [this](int by) {
        for (auto *entries : { &ringWord, &ringKind, &ringTime })
            std::rotate(entries->begin(), entries->begin() + by, entries->end());
    };
    turn(start);
    int oldest = 0;
    int best = 0x0FFFFFFF;
    // The loop stops one short of the end because a power-on's clock is read from j + 1. Of equal
    // clocks the first one found wins.
    for (int j = 0; j <= ringSize - 2;) {
        if (ringKind[size_t(j)] != PowerOnEvent) {
            ++j;
            continue;
        }
        if (ringTime[size_t(j + 1)] < best) {
            oldest = j;
            best = ringTime[size_t(j + 1)];
        }
        j += 2;
    }
    turn(oldest);
}

void EventDataLog::decode(const QHash<QString, int> &values)
{
    int i = 0;
    int j = 0;
    // i walks the words and j the events. They drift apart by one at each power-on, which takes
    // two words, so both limits are needed.
    for (; i < ringSize && j < g_Datalogging_event_count; ++i, ++j) {
        const DataLogEventWord w(word(values, i));
        vcPosition[size_t(j)] = w.vcPosition();
        programPosition[size_t(j)] = w.programPosition();
        const int type = w.eventType();
        g_Datalogging_Event[size_t(j)] = type;
        if (type == PowerOnEvent) {
            ++i;
            const int clock = word(values, i);
            eventTime[size_t(j)] = clock;
            // Clears the low ten bits, which each later event supplies itself. A power-on clock of
            // 5000 gives a base of 4096, and a following event with relative time 950 lands at
            // 5046.
            timeBase = clock / 1024 * 1024;
        } else {
            eventTime[size_t(j)] = w.relativeTime() + timeBase;
        }
        countEvent(type, 1);
    }
    // The ring's words ended before the count did: only these are events.
    g_Datalogging_event_count = j;
}

void EventDataLog::countEvent(int type, int step)
{
    // An event of unknown type stays in the event arrays but enters no total, so the four totals
    // may add up to less than the event count.
    switch (type) {
    case PowerOnEvent:
        powerOnEvents += step;
        break;
    case VolumeControlEvent:
        volumeControlEvents += step;
        break;
    case PushButtonEvent:
        pushButtonEvents += step;
        break;
    case LowBatteryEvent:
        lowBatteryEvents += step;
        break;
    default:
        break;
    }
}

void EventDataLog::writeEventList(const QString &fileName, int slot, bool skipRejected) const
{
    for (int j = 0; j < g_Datalogging_event_count; ++j) {
        if (skipRejected && isRejected(j))
            continue;
        // The number printed is the event's index in the arrays, so rejected events leave gaps in
        // the numbering.
        Log(fileName, slot) << "Event# " << j << ": "
                            << shortTypeName(g_Datalogging_Event[size_t(j)])
                            << " :Time = " << eventTime[size_t(j)]
                            << " :Pgm Pos = " << programPosition[size_t(j)]
                            << " :VC Pos = " << vcPosition[size_t(j)];
    }
}
