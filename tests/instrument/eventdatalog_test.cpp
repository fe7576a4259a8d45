/*
 * Feeds made-up event logs to EventDataLog and compares the decoded events, rejections, statistics
 * and log files with values worked out by hand. Helpers turn a list of events into the words an
 * instrument stores, and those words into the keyed map that a GenericAmp carries as its dataLog.
 * The fixture's parse puts the map into the slot and decodes it; computeStatistics works on the
 * outcome and so comes after it. Decoding may write the words back to the slot in another order,
 * which the ring tests read there. Several tests parse repeatedly with one EventDataLog, so each
 * parse must start its figures afresh.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/datalogeventword.h"
#include "instrument/eventdatalog.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"
#include "tests/support/caseworkfolder.h"
#include "tests/support/recordingscreens.h"

namespace
{

// One event as the instrument writes it: a power-on carries its whole clock,
// every other event the low ten bits of it.
struct Event {
    // 1 is a power-on, 2 a volume control event, 3 a push button and 4 a low battery. The tests
    // use other numbers for events that must be rejected.
    int type;
    // In units of ten minutes, as the statistics count six to the hour. Outside a power-on, times
    // 10 and 1034 give the same word, and only the time base tells them apart.
    int time;
    int program = 0;
    // 0 to 31. eventWord does not mask it, so a larger value would spill into the program bits.
    int vc = 0;
};

// Time goes into bits 0-9, vc into 10-14, program into 15-16 and type into the bits from 17 on.
// Type 2, time 5, program 1 and vc 10 give 0x40000 + 0x5 + 0x8000 + 0x2800 = 0x4A805.
int eventWord(int type, int time, int program, int vc)
{
    int word = (type << 17) | (vc << 10) | (time & 0x3FF);
    // Two bits hold only programs 0 to 3, so program 4 is marked by bit 23 and leaves bits 15-16
    // at 0.
    return word | (program == 4 ? 0x800000 : program << 15);
}

// The result is longer than the list when it has power-ons: { 1, 5000 } becomes 0x20000 followed
// by 5000. The event number passed to logOf counts events, not these words.
std::vector<int> wordsOf(const std::vector<Event> &events)
{
    std::vector<int> words;
    for (const Event &e : events) {
        words.push_back(eventWord(e.type, e.type == PowerOnEvent ? 0 : e.time, e.program, e.vc));
        if (e.type == PowerOnEvent)
            words.push_back(e.time);
    }
    return words;
}

// Words past the given ones get no key. DateCode and EventPtr are fixed values that show up again
// in the raw dump.
QHash<QString, int> logOf(const std::vector<int> &words, int eventNum, int clock)
{
    QHash<QString, int> values { { "DateCode", 77 }, { "Clock", clock }, { "EventNum", eventNum },
        { "EventPtr", 3 } };
    for (size_t i = 0; i < words.size(); ++i)
        values.insert(QString("EventStatus%1").arg(i), words[i]);
    return values;
}

// 100 wearings, each a power-on and three events: 400 events in 500 words.
std::vector<Event> hundredWearings()
{
    std::vector<Event> events;
    for (int k = 0; k < 100; ++k) {
        // A multiple of 1024, so the low ten bits of the four times are simply 10, 20, 30 and 40,
        // and the power-on's clock gives the base back: 1034 without its low ten bits is 1024.
        const int base = 1024 * (k + 1);
        events.push_back({ 1, base + 10, k % 5, k % 32 });
        events.push_back({ 2, base + 20, k % 5, (k + 1) % 32 });
        // The program changes here, and the next wearing powers on in the program this one ends
        // in. That makes one change per wearing and none at a power-on.
        events.push_back({ 3, base + 30, (k + 1) % 5, (k + 1) % 32 });
        events.push_back({ 4, base + 40, (k + 1) % 5, (k + 1) % 32 });
    }
    return events;
}

// The hundred wearings as a wrapped log holds them: stored from the middle of
// a wearing on.
std::vector<int> wrappedRing()
{
    const std::vector<int> ordered = wordsOf(hundredWearings());
    // A wearing takes five words, so 188 = 37 * 5 + 3 cuts the 38th wearing after its power-on,
    // clock and volume control event. The ring then begins with that wearing's push button, and
    // the oldest power-on lies at word 500 - 188 = 312.
    std::vector<int> stored(ordered.begin() + 188, ordered.end());
    stored.insert(stored.end(), ordered.begin(), ordered.begin() + 188);
    return stored;
}

// Reads the slot's map, where parse leaves the words in the order it settled on. A lacking key
// reads as 0, like a zero word.
std::vector<int> storedWords(const QHash<QString, int> &values, int count)
{
    std::vector<int> words;
    for (int i = 0; i < count; ++i)
        words.push_back(values.value(QString("EventStatus%1").arg(i)));
    return words;
}

// "type@time p<program> vc<vc>" of every decoded event, a "!" before the
// rejected ones.
QStringList decodedEvents(const EventDataLog &log)
{
    QStringList events;
    for (int j = 0; j < log.g_Datalogging_event_count; ++j) {
        // A rejected power-on at 5000 in program 2 with volume position 4 reads "!1@5000 p2 vc4".
        // Rejected events keep their place, so positions in the list match the event indexes.
        events << QString("%1%2@%3 p%4 vc%5")
                      .arg(log.isRejected(j) ? "!" : "")
                      .arg(log.g_Datalogging_Event[size_t(j)])
                      .arg(log.eventTime[size_t(j)])
                      .arg(log.programPosition[size_t(j)])
                      .arg(log.vcPosition[size_t(j)]);
    }
    return events;
}

// Removes the file after reading, so the next call sees only what was written since. A call whose
// answer is dropped thus empties a log before the step under test. A file that is not there gives
// an empty list.
QStringList takeRecords(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The bracketed stamp at the start of a line is cut off, so that the rest can be compared with
    // fixed text.
    static const QRegularExpression stamp("^\\[[^\\]]*\\] ");
    QStringList records;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
        records << QString(line).remove(stamp);
    file.remove();
    return records;
}

// A slot in a fresh folder with logging on, its model known to the screens.
class EventDataLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The temporary QFile creates the empty file and closes it at the end of the statement, so
        // it is in place when the log switch is reset.
        QFile("qqq").open(QIODevice::WriteOnly);
        Log::resetSwitchForTest();
        // The model library is global, which is why TearDown takes the entry out again. The error
        // record shows this key as the model's name.
        glb_data.modelLibrary.modelIdByKey.insert("Velion8 -> V8 Logger", 230);
        amp.setModelId(230);
        amp.fullSerialNumber = "0012345";
    }
    void TearDown() override
    {
        Log::resetSwitchForTest();
        glb_data.modelLibrary.modelIdByKey.remove("Velion8 -> V8 Logger");
    }

    // The data goes in through the slot because parse reads it there and may rewrite it in time
    // order. The side is "Left" even where a test sets the other ear index.
    void parse(const QHash<QString, int> &values)
    {
        amp.dataLog = values;
        log.parse(amp, "Left");
    }

    // Declared first, so it is built before the slot and the log and destroyed after them.
    CaseWorkFolder work;
    RecordingScreens screens;
    GenericAmp amp;
    EventDataLog log;
};

TEST(DataLogEventWordTest, FieldsOfTheWord)
{
    struct Case {
        uint32_t word;
        int time, vc, programBits, program, type;
    };
    // The first words fill one field each, so a mask or shift that is off by a bit shows in that
    // field or its neighbour.
    const Case cases[] = {
        { 0x00000000, 0, 0, 0, 0, 0 },
        { 0x000003FF, 1023, 0, 0, 0, 0 },
        { 0x00007C00, 0, 31, 0, 0, 0 },
        { 0x00018000, 0, 0, 3, 3, 0 },
        { 0x007E0000, 0, 0, 0, 0, 63 },
        // Bit 23 is program 4 whatever bits 15-16 hold.
        { 0x00810000, 0, 0, 2, 4, 0 },
        { 0x00800000, 0, 0, 0, 4, 0 },
        // Bits 24-31 carry nothing.
        { 0xFF04A805, 5, 10, 1, 1, 2 },
    };
    for (const Case &c : cases) {
        // The cast makes 0xFF04A805 a negative int, and the fields must come out right in spite of
        // the sign.
        const DataLogEventWord w(int(c.word));
        EXPECT_EQ(w.relativeTime(), c.time) << std::hex << c.word;
        EXPECT_EQ(w.vcPosition(), c.vc) << std::hex << c.word;
        EXPECT_EQ(w.programBits(), c.programBits) << std::hex << c.word;
        EXPECT_EQ(w.programPosition(), c.program) << std::hex << c.word;
        EXPECT_EQ(w.eventType(), c.type) << std::hex << c.word;
    }
}

TEST_F(EventDataLogTest, EventsDecodeWithTheirTimeBase)
{
    struct Case {
        const char *name;
        std::vector<int> words;
        int eventNum;
        QStringList events;
    };
    // 5000 without its low ten bits is 4096, so the relative times 100 and 1023 become 4196 and
    // 5119. That case has four events in five words. In the first case a word is stored, but the
    // count of 0 keeps it from being decoded.
    const Case cases[] = {
        { "no event", wordsOf({ { 2, 5 } }), 0, {} },
        // Events before the first power-on count from time base 0.
        { "relative times, then a power-on at 5000 sets the base 4096",
            wordsOf({ { 2, 7, 1, 3 }, { 1, 5000, 2, 4 }, { 3, 100, 4, 4 }, { 4, 1023, 0, 0 } }), 4,
            // The relative time after the power-on falls below it: the checks reject the power-on.
            { "2@7 p1 vc3", "!1@5000 p2 vc4", "3@4196 p4 vc4", "4@5119 p0 vc0" } },
        { "the count ends the decode", wordsOf({ { 2, 1 }, { 2, 2 }, { 2, 3 } }), 2,
            { "2@1 p0 vc0", "2@2 p0 vc0" } },
        // Words the count claims that hold nothing are type 0, for the checks.
        { "zero words up to the count", wordsOf({ { 2, 1 } }), 3,
            { "2@1 p0 vc0", "!0@0 p0 vc0", "!0@0 p0 vc0" } },
    };
    for (const Case &c : cases) {
        // The clock lies above the latest time, 5119, so no event is rejected for being past it.
        parse(logOf(c.words, c.eventNum, 10000));
        EXPECT_EQ(decodedEvents(log), c.events) << c.name;
    }
}

TEST_F(EventDataLogTest, APowerOnInTheLastWordHasNoClock)
{
    // A zero word keeps the ring in storage order. The first power-on and its
    // clock take two words, so word 499 is event 498.
    std::vector<int> words(500, eventWord(2, 1, 0, 0));
    words[0] = eventWord(1, 0, 0, 0);
    words[1] = 5000;
    words[250] = 0;
    words[499] = eventWord(1, 0, 0, 0);
    parse(logOf(words, 499, 10000));
    ASSERT_EQ(log.g_Datalogging_event_count, 499);
    EXPECT_EQ(log.g_Datalogging_Event[498], 1);
    // The clock would be the word after the ring's end and is taken as 0. The base of 4096 from
    // the first power-on gives way to 0 as well.
    EXPECT_EQ(log.eventTime[498], 0);
    EXPECT_EQ(log.timeBase, 0);
}

// A count above what the ring can hold cannot be trusted: one event is
// decoded, and a ring that would be full keeps its stored order.
TEST_F(EventDataLogTest, ACountAboveTheRingDecodesOneEvent)
{
    const std::vector<int> words = wrappedRing();
    // 499 is still accepted, as the test above shows; 500 is the first count that is not.
    for (int eventNum : { 500, 600, 1234 }) {
        SCOPED_TRACE(eventNum);
        takeRecords("trace.log");
        parse(logOf(words, eventNum, 1024 * 200));
        EXPECT_EQ(log.g_Datalogging_event_count, 1);
        // At most one, because the single decoded event may itself be rejected.
        EXPECT_LE(log.powerOnEvents + log.volumeControlEvents + log.pushButtonEvents
                + log.lowBatteryEvents,
            1);
        EXPECT_EQ(storedWords(amp.dataLog, 500), words) << "not taken as a full ring";
        // The trace tells the count as the instrument gave it, not the 1 that is used in its
        // place.
        EXPECT_EQ(takeRecords("trace.log"),
            QStringList {
                QString("void DataLogging::ParseData(SIDE_LEFT)    g_Datalogging_event_count = %1")
                    .arg(eventNum) });
    }
}

TEST_F(EventDataLogTest, AFullRingIsDecodedWholeInTimeOrder)
{
    const std::vector<Event> events = hundredWearings();
    const std::vector<int> ordered = wordsOf(events);
    ASSERT_EQ(ordered.size(), 500u);

    // 400 events and their 100 clock words fill the 500 words exactly. The clock, 204800, lies
    // beyond the last event at 102440.
    parse(logOf(wrappedRing(), 400, 1024 * 200));

    EXPECT_EQ(storedWords(amp.dataLog, 500), ordered) << "written back in time order";
    EXPECT_EQ(log.g_Datalogging_event_count, 400);
    EXPECT_TRUE(log.badEvents.isEmpty());
    EXPECT_EQ(log.goodEventCount, 400);
    EXPECT_EQ(log.powerOnEvents, 100);
    EXPECT_EQ(log.volumeControlEvents, 100);
    EXPECT_EQ(log.pushButtonEvents, 100);
    EXPECT_EQ(log.lowBatteryEvents, 100);
    for (int j = 0; j < 400; ++j)
        ASSERT_EQ(log.eventTime[size_t(j)], events[size_t(j)].time) << j;
    // A wearing is closed by the next power-on, so 100 power-ons close 99 wearings and the last
    // one adds no hours.
    log.computeStatistics();
    // 99 wearings of 1024 units (170 hours and more), each ending in program (k+1) % 5.
    EXPECT_EQ(log.wearTimeBins[23], 99);
    EXPECT_FLOAT_EQ(log.totalLogHours, 99 * 1024 / 6.0f);
    EXPECT_EQ(log.programChanges, 100);
}

TEST_F(EventDataLogTest, TheRingOrderIsKeptUnlessTheRingIsFullAndHasAStart)
{
    // One clock word among 500 leaves 499 events, which matches the count, so the position of the
    // power-on alone decides here.
    std::vector<int> firstPowerOnAtThree(500, eventWord(2, 9, 0, 0));
    firstPowerOnAtThree[3] = eventWord(1, 0, 0, 0);
    firstPowerOnAtThree[4] = 400;
    // Five events in seven words, with a zero after them. The clock falls from 300 to 100, so a
    // full ring would have a start to turn to.
    std::vector<int> notFull = wordsOf({ { 2, 5 }, { 1, 300 }, { 2, 6 }, { 1, 100 }, { 2, 7 } });
    notFull.push_back(0);
    // Would turn to the power-on at 400 if the count held every event.
    std::vector<int> overCount(500, eventWord(2, 9, 0, 0));
    overCount[200] = eventWord(1, 0, 0, 0);
    overCount[201] = 900;
    overCount[400] = eventWord(1, 0, 0, 0);
    // The lower clock, 100 against 900, marks the older power-on.
    overCount[401] = 100;
    const struct {
        const char *name;
        std::vector<int> words;
        int eventNum;
    } cases[] = {
        { "a power-on only among the first words", firstPowerOnAtThree, 499 },
        { "a zero word: not full", notFull, 5 },
        { "more events than the count: not full", overCount, 10 },
    };
    for (const auto &c : cases) {
        parse(logOf(c.words, c.eventNum, 10000));
        EXPECT_EQ(storedWords(amp.dataLog, int(c.words.size())), c.words) << c.name;
    }
}

TEST_F(EventDataLogTest, TheChecksRejectWhatCannotBeRight)
{
    struct Case {
        const char *name;
        std::vector<Event> events;
        QMap<int, QString> rejected;
    };
    const auto vcEvents = [](std::initializer_list<int> times) {
        std::vector<Event> events;
        for (int time : times)
            events.push_back({ 2, time });
        return events;
    };
    // Two cases show which of two disagreeing events goes: in 10, 11, 50, 12, 13 it is the 50, and
    // in 10, 20, 15, 30 it is the 15, while the 20 stays. After the clock word -3000 the time base
    // is negative too, so both later events fall below 0.
    const Case cases[] = {
        { "times 1 to 10 all pass", vcEvents({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }), {} },
        { "types out of range", { { 5, 1 }, { 2, 2 }, { 0, 3 }, { 4, 4 }, { 63, 5 }, { 3, 6 } },
            { { 0, "Event Type out of range" }, { 2, "Event Type out of range" },
                { 4, "Event Type out of range" } } },
        { "a time past the clock", vcEvents({ 1, 2, 900, 3 }), { { 2, "RTC > Clock" } } },
        { "a corrupt clock word below 0", { { 2, 5 }, { 1, -3000 }, { 2, 10 }, { 2, 20 } },
            { { 1, "Time below 0" }, { 2, "Time below 0" }, { 3, "Time below 0" } } },
        { "a zero time after a time", vcEvents({ 10, 0, 12 }),
            { { 1, "current time invalidly = 0" } } },
        { "a first time of zero", vcEvents({ 0, 5, 6 }), {} },
        { "a first time too late", vcEvents({ 500, 10, 11, 12, 13, 14 }),
            { { 0, "Not valid first event time reference" } } },
        { "a time too late for the following", vcEvents({ 10, 11, 50, 12, 13 }),
            { { 2, "Not valid timestamp - not smaller than following" } } },
        { "a time below the previous", vcEvents({ 10, 20, 15, 30, 40, 50, 60 }),
            { { 2, "Not valid timestamp - smaller than previous" } } },
    };
    for (const Case &c : cases) {
        parse(logOf(wordsOf(c.events), int(c.events.size()), 800));
        EXPECT_EQ(log.badEventReasons, c.rejected) << c.name;
        EXPECT_EQ(log.badEvents.size(), c.rejected.size()) << c.name;
        EXPECT_EQ(log.goodEventCount, int(c.events.size()) - c.rejected.size()) << c.name;
        // An accepted event falls into exactly one of the four counters, and a rejected one into
        // none.
        EXPECT_EQ(log.powerOnEvents + log.volumeControlEvents + log.pushButtonEvents
                + log.lowBatteryEvents,
            log.goodEventCount)
            << c.name;
    }
}

TEST_F(EventDataLogTest, RejectedEventsAreLoggedWithTheirShare)
{
    takeRecords("errors.log");
    parse(logOf(
        wordsOf({ { 2, 1 }, { 5, 2 }, { 3, 3 }, { 0, 4 }, { 4, 5 }, { 7, 6 }, { 2, 7 } }), 7, 800));
    EXPECT_EQ(log.lowBatteryEvents, 1);
    EXPECT_EQ(log.pushButtonEvents, 1);
    EXPECT_EQ(log.volumeControlEvents, 2);
    // 3 of 7 is 42.86 percent; the share is cut to 42, not rounded.
    EXPECT_EQ(takeRecords("errors.log"),
        QStringList {
            "Unable to process 42% of the data log read from Left device (3 bad events out of 7 "
            "events). SN: 0012345, Model: Velion8 -> V8 Logger" });
    // The rejected events are listed here too, with their type number. The "Fixed" log below has
    // only the four accepted ones.
    EXPECT_EQ(takeRecords("leftUi--datalog-parsed.log"),
        QStringList({ "Event# 0: VC Event  :Time = 1 :Pgm Pos = 0 :VC Pos = 0",
            "Event# 1: UNKOWN EVENT type 5 :Time = 2 :Pgm Pos = 0 :VC Pos = 0",
            "Event# 2: PB Event  :Time = 3 :Pgm Pos = 0 :VC Pos = 0",
            "Event# 3: UNKOWN EVENT type 0 :Time = 4 :Pgm Pos = 0 :VC Pos = 0",
            "Event# 4: Low Batt  :Time = 5 :Pgm Pos = 0 :VC Pos = 0",
            "Event# 5: UNKOWN EVENT type 7 :Time = 6 :Pgm Pos = 0 :VC Pos = 0",
            "Event# 6: VC Event  :Time = 7 :Pgm Pos = 0 :VC Pos = 0" }));
    EXPECT_EQ(takeRecords("leftUi--datalog-parsedFixed.log").size(), 4);
    parse(logOf(wordsOf({ { 2, 1 } }), 1, 800));
    EXPECT_TRUE(takeRecords("errors.log").isEmpty()) << "nothing rejected";
}

TEST_F(EventDataLogTest, TheRawDumpShowsTheStoredWords)
{
    std::vector<int> words = wordsOf({ { 1, 5000, 2, 4 } });
    // Adds bit 23 to a word whose program bits hold 2, which makes 0x831000, or 8589312 in the
    // dump. The decoder takes it as program 4.
    words[0] |= 0x800000;
    // Selects the "rightUi--" file name, while the side in the trace record follows the name
    // passed to parse.
    amp.setEarIndex(1);
    parse(logOf(words, 1, 10000));
    const QStringList records = takeRecords("rightUi--datalogging-raw.log");
    ASSERT_EQ(records.size(), 4 + 499);
    // The dump splits each word as if it were an event, even a clock: 5000 = 4 * 1024 + 904
    // appears as VC 04 and PRTC 0904.
    EXPECT_EQ(records.mid(0, 6),
        QStringList({ "Clock: 10000", "DateCode: 77", "EventNum: 1", "EventPtr: 3",
            "Word #000 : EventStatus: 08589312         EventType = 1, PP = 3, VC = 04, PRTC = 0000",
            "Word #001 : EventStatus: 00005000         EventType = 0, PP = 0, VC = 04, PRTC = "
            "0904" }));
    EXPECT_EQ(records.last(),
        "Word #498 : EventStatus: 00000000         EventType = 0, PP = 0, VC = 00, PRTC = 0000");
    EXPECT_EQ(takeRecords("trace.log"),
        QStringList { "void DataLogging::ParseData(SIDE_LEFT)    g_Datalogging_event_count = 1" });
    EXPECT_EQ(log.programPosition[0], 4);
}

TEST_F(EventDataLogTest, StatisticsOfTheAcceptedEvents)
{
    struct Case {
        const char *name;
        std::vector<Event> events;
        // Names only the bins that hold something. Whole maps are compared, so a count in a bin
        // not named here fails as well.
        QMap<int, int> wearBins;
        float hours;
        // In units, not hours. Entries left out are 0, so { 150 } means program 0 alone.
        std::array<int, 5> programTime;
        int programChanges;
        int vcChanges;
        QMap<int, int> vcBins;
    };
    // 150 units are 25 hours and land in the last bin, 23. 137 units are 22.83 hours: bin 22,
    // though the total keeps the fraction. With five events, program 1 runs from 10 to 25 and
    // program 2 from 25 to 70, which gives 15 and 45. The push button case has no power-on to
    // close a wearing, so its hours stay 0 while program 0 still gets its 30 units.
    const Case cases[] = {
        { "power-ons at 100 and 250: 25 hours", { { 1, 100 }, { 1, 250 } }, { { 23, 1 } }, 25.0f,
            { 150 }, 0, 0, { { 0, 1 } } },
        { "137 units are 22 whole hours", { { 1, 100 }, { 1, 237 } }, { { 22, 1 } }, 137 / 6.0f,
            { 137 }, 0, 0, { { 0, 1 } } },
        { "138 units are 23", { { 1, 100 }, { 1, 238 } }, { { 23, 1 } }, 23.0f, { 138 }, 0, 0,
            { { 0, 1 } } },
        { "a push button leaves program 0 after 30 units", { { 2, 10, 0, 3 }, { 3, 40, 1, 3 } }, {},
            0.0f, { 30 }, 1, 1, { { 3, 2 } } },
        { "a power-on ends a wearing in the program it finds",
            { { 1, 10, 1, 2 }, { 2, 20, 1, 5 }, { 3, 25, 2, 5 }, { 4, 31, 2, 6 }, { 1, 70, 3, 9 } },
            { { 10, 1 } }, 60 / 6.0f, { 0, 15, 45 }, 2, 3,
            { { 2, 1 }, { 5, 1 }, { 6, 1 }, { 9, 1 } } },
        { "a rejected event changes nothing", { { 1, 10 }, { 9, 20, 3, 7 }, { 1, 40 } },
            { { 5, 1 } }, 5.0f, { 30 }, 0, 0, { { 0, 1 } } },
    };
    for (const Case &c : cases) {
        parse(logOf(wordsOf(c.events), int(c.events.size()), 800));
        log.computeStatistics();
        QMap<int, int> wearBins, vcBins;
        for (int b = 0; b < 24; ++b)
            if (log.wearTimeBins[size_t(b)])
                wearBins.insert(b, log.wearTimeBins[size_t(b)]);
        for (int b = 0; b < 32; ++b)
            if (log.vcPositionBins[size_t(b)])
                vcBins.insert(b, log.vcPositionBins[size_t(b)]);
        EXPECT_EQ(wearBins, c.wearBins) << c.name;
        EXPECT_FLOAT_EQ(log.totalLogHours, c.hours) << c.name;
        EXPECT_EQ(log.programTime, c.programTime) << c.name;
        EXPECT_EQ(log.programChanges, c.programChanges) << c.name;
        EXPECT_EQ(log.vcPositionChanges, c.vcChanges) << c.name;
        EXPECT_EQ(vcBins, c.vcBins) << c.name;
    }
}

// A log read from an instrument is outside input: whatever its words, the
// figures stay within what the log can hold.
TEST_F(EventDataLogTest, CorruptLogsGiveBoundedFigures)
{
    // The fixed seed gives the same logs in each run, so a failure can be repeated.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> anyWord(
        std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // Keeps to the 24 bits that an event word uses, while the other distribution also fills the
    // bits above them and gives negative words.
    std::uniform_int_distribution<int> eventWordPart(0, 0xFFFFFF);
    const int eventNums[]
        = { -5, 0, 1, 7, 250, 499, 500, 501, 100000, std::numeric_limits<int>::max() };
    for (int round = 0; round < 60; ++round) {
        std::vector<int> words(500);
        for (int &w : words)
            w = round % 2 ? anyWord(random) : eventWordPart(random);
        const int eventNum = eventNums[round % 10];
        // In one round of three the clock is the largest int, which no time can exceed, so large
        // times get past that check and into the sums. The other clocks may even be negative.
        parse(logOf(words, eventNum, round % 3 ? anyWord(random) : 0x7FFFFFFF));
        log.computeStatistics();
        ASSERT_GE(log.g_Datalogging_event_count, 0);
        ASSERT_LE(log.g_Datalogging_event_count, 500);
        ASSERT_GE(log.goodEventCount, 0);
        ASSERT_EQ(log.powerOnEvents + log.volumeControlEvents + log.pushButtonEvents
                + log.lowBatteryEvents,
            log.goodEventCount);
        for (int counter : { log.powerOnEvents, log.volumeControlEvents, log.pushButtonEvents,
                 log.lowBatteryEvents })
            ASSERT_GE(counter, 0);
        // An overflowing sum or a span counted backwards would show as a negative time.
        for (int time : log.programTime)
            ASSERT_GE(time, 0);
        ASSERT_GE(log.totalLogHours, 0.0f);
    }
}

} // namespace
