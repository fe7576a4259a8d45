#ifndef INSTRUMENT_EVENTDATALOG_H
#define INSTRUMENT_EVENTDATALOG_H

#include <array>

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

class GenericAmp;

// The usage log of an instrument that keeps an event ring (Cadmo, Miravo,
// Velion8) as the data-logging screen shows it: the ring's 500 words decoded
// into events, a full ring put into time order first, the events that cannot
// be right rejected, and the statistics of the rest. Times count in units of
// 1/6 hour. Each parse replaces everything.
class EventDataLog
{
public:
    static constexpr int ringSize = 500;
    static constexpr int noStart = 999;

    // Decodes, checks and logs the slot's data-log values; a full ring is
    // written back into them in time order. sideText names the slot in the
    // record of rejected events.
    void parse(GenericAmp &amp, const QString &sideText);
    // Time per program, changes, histograms and wearing hours of the
    // accepted events.
    void computeStatistics();
    bool isRejected(int event) const { return badEventReasons.contains(event); }

    // The steps of parse, each on its own.
    void dumpRawDataLog(const QHash<QString, int> &values, int slot) const;
    void reorderRing(QHash<QString, int> &values);
    int ringStart(int k) const;
    void decode(const QHash<QString, int> &values);
    void validateEvents(const GenericAmp &amp, const QString &sideText);
    void validateTimestamps();
    bool isTimeReference(int event) const;
    bool fitsFollowing(int event) const;
    void writeEventList(const QString &fileName, int slot, bool skipRejected) const;

    int powerOnEvents = 0;
    int pushButtonEvents = 0;
    int volumeControlEvents = 0;
    int lowBatteryEvents = 0;
    int programChanges = 0;
    int vcPositionChanges = 0;
    int timeBase = 0;
    std::array<int, 5> programTime {};
    int logClock = 0;
    // The events to decode: "EventNum", 1 when it is more than the ring can
    // hold, and no more than the ring's words hold.
    int g_Datalogging_event_count = 0;
    int goodEventCount = 0;
    std::array<int, ringSize> vcPosition {};
    std::array<int, ringSize> programPosition {};
    std::array<int, ringSize> g_Datalogging_Event {};
    std::array<int, ringSize> eventTime {};
    std::array<int, ringSize> ringWord {};
    std::array<int, ringSize> ringKind {};
    std::array<int, ringSize> ringTime {};
    std::array<int, ringSize> wearDurations {};
    std::array<int, 24> wearTimeBins {};
    std::array<int, 32> vcPositionBins {};
    float totalLogHours = 0.0f;
    QList<int> badEvents;
    QMap<int, QString> badEventReasons;

private:
    bool ringIsFull(const QHash<QString, int> &values) const;
    bool isPowerOnEntry(int index) const;
    void rotateRing(int start);
    void reject(int event, const char *reason);
    void countEvent(int type, int step);
    void rejectFields();
    void programSwitch(int &current, int &start, int program, int time);
    void vcSwitch(int &current, int position);
};

#endif
