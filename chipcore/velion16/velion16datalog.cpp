/*
 * Reads the usage log of the Velion16 and derives averages and shares from it. readDataLog fills
 * dataLog_ either from one of two built-in sets, when the interface is simulated, or from a
 * 58-word record whose check word it verifies. Both ways hand the volume-control sums separately
 * to deriveDataLog, which needs the running times and counts already in the map. getDataLog then
 * returns a copy of the result, and setDataLogSimulateTest chooses the set for the next simulated
 * read.
 */
#include "chipcore/velion16/velion16.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "chipcore/errorcode.h"
#include "chipcore/frames.h"

namespace
{

constexpr uint16_t readDataLogCommand = 5;
constexpr uint16_t resetDataLogCommand = 11;
// Words 0 to 3 hold the totals, 5 to 46 six programs of 7 words, 47 to 54 the histogram and 57 the
// check word. Words 4, 55 and 56 are not stored but still count in the sum.
constexpr int recordWords = 58;
constexpr int checkWord = 57;
constexpr uint32_t checkMask = 0xFFFFFF;
// Running times are counted in units of 10 minutes.
constexpr uint32_t minutesPerUnit = 10;
constexpr int wordsPerProgram = 7;
constexpr int firstProgramWord = 5;
constexpr int firstHistogramWord = 47;
constexpr int histogramBins = 8;
constexpr int levelCount = 5;
// Stands in for the average of a program that has not run, since 0 is a possible average.
constexpr int32_t noAverage = 9999;
constexpr int allZerosSet = 100;
constexpr int normalSet = 0;

const int levels[levelCount] = { 50, 60, 70, 80, 90 };

std::string pgm(int p)
{
    return "Pgm" + std::to_string(p);
}

// Program 1 at level 50 with "_count" gives "Pgm1_Envir_Lvl_50_count". Writers and readers of the
// map both build their keys here, so they cannot drift apart.
std::string levelKey(int p, int level, const char *suffix)
{
    return pgm(p) + "_Envir_Lvl_" + std::to_string(level) + suffix;
}

// Rounded half away from zero. Only a corrupt record gives a value that no 32-bit
// integer holds; it is held at the nearer end, and a result that is no number
// at all (0 by 0) gives 0.
int32_t roundHalfAway(float value)
{
    // Works in double because the largest 32-bit integer has no exact float; clamped against a
    // float bound, the value could still overflow the cast.
    const double rounded = std::round(static_cast<double>(value));
    // Must come before the clamp, which would pass a NaN through to an undefined cast.
    if (std::isnan(rounded))
        return 0;
    return static_cast<int32_t>(
        std::clamp(rounded, static_cast<double>(std::numeric_limits<int32_t>::min()),
            static_cast<double>(std::numeric_limits<int32_t>::max())));
}

} // namespace

// Also writes the _VC_Index_sum keys, which are temporary: readDataLog takes them out of the map
// before it derives the averages.
void Velion16::preloadDatalog_AllZeros()
{
    for (const char *key : { "Runtime_Since_Reset_mins", "Runtime_Since_Power_On_mins",
             "Battery_Changes_count", "Battery_Changes_hours" })
        dataLog_[key] = 0;
    for (int p = 1; p <= programCount; ++p) {
        dataLog_[pgm(p) + "_Runtime_Since_Reset_mins"] = 0;
        dataLog_[pgm(p) + "_VC_Index_sum"] = 0;
        for (int level : levels)
            dataLog_[levelKey(p, level, "_count")] = 0;
    }
    for (int bin = 1; bin <= histogramBins; ++bin)
        dataLog_["Runtime_Histogram_Bin_" + std::to_string(bin)] = 0;
}

// A month of use as a clinician meets it: 45 wearings, most of a working day,
// in 349 hours since the reset (11.6 a day), which the programs' running times
// add up to. The wearings' ranges hold between 274.5 and 423.5 hours, so the
// average per wearing (7.8 hours) agrees with the histogram. The volume-control
// sums hold each program's average index (1.2, 3.3, 1.9, 1.6 and 2.4 steps)
// over its running time.
void Velion16::preloadDatalog_Normal_MatchSpreadSheet()
{
    struct Program {
        int32_t runtime;
        int32_t vcSum;
        int32_t counts[levelCount];
    };
    static const Program programs[programCount] = {
        { 14200, 1639, { 10, 79, 240, 73, 30 } },
        { 2470, 815, { 3, 33, 24, 128, 28 } },
        { 1790, 344, { 8, 12, 17, 39, 132 } },
        { 1290, 203, { 146, 22, 7, 10, 0 } },
        { 1190, 291, { 4, 172, 3, 0, 0 } },
        { 0, 0, { 0, 0, 0, 0, 0 } },
    };
    // Wearings of <0.5, 0.5 to 2, 2 to 4, 4 to 8, 8 to 12, 12 to 16, 16 to 20
    // and 20+ hours.
    static const int32_t bins[histogramBins] = { 3, 5, 4, 8, 18, 6, 1, 0 };
    dataLog_["Runtime_Since_Power_On_mins"] = 10;
    dataLog_["Runtime_Since_Reset_mins"] = 20940;
    dataLog_["Battery_Changes_count"] = 2;
    dataLog_["Battery_Changes_hours"] = 200;
    for (int p = 1; p <= programCount; ++p) {
        const Program &program = programs[p - 1];
        dataLog_[pgm(p) + "_Runtime_Since_Reset_mins"] = program.runtime;
        dataLog_[pgm(p) + "_VC_Index_sum"] = program.vcSum;
        for (int l = 0; l < levelCount; ++l)
            dataLog_[levelKey(p, levels[l], "_count")] = program.counts[l];
    }
    for (int bin = 1; bin <= histogramBins; ++bin)
        dataLog_["Runtime_Histogram_Bin_" + std::to_string(bin)] = bins[bin - 1];
}

void Velion16::storeDataLogRecord(
    const std::vector<uint32_t> &record, uint32_t (&vcSums)[programCount])
{
    // Running times arrive in units: 2094 becomes 20940 minutes.
    dataLog_["Runtime_Since_Reset_mins"] = static_cast<int32_t>(record[0] * minutesPerUnit);
    dataLog_["Runtime_Since_Power_On_mins"] = static_cast<int32_t>(record[1] * minutesPerUnit);
    dataLog_["Battery_Changes_count"] = static_cast<int32_t>(record[2]);
    dataLog_["Battery_Changes_hours"] = static_cast<int32_t>(record[3]);
    for (int p = 1; p <= programCount; ++p) {
        // Program 1 starts at word 5 and program 6 at word 40, so the last program ends at word
        // 46, right before the histogram. A block holds the running time, the volume-control sum
        // and five level counts, in that order.
        const int base = firstProgramWord + wordsPerProgram * (p - 1);
        dataLog_[pgm(p) + "_Runtime_Since_Reset_mins"]
            = static_cast<int32_t>(record[base] * minutesPerUnit);
        // Kept out of the map, because callers get the derived average and not the sum.
        vcSums[p - 1] = record[base + 1];
        for (int l = 0; l < levelCount; ++l)
            dataLog_[levelKey(p, levels[l], "_count")] = static_cast<int32_t>(record[base + 2 + l]);
    }
    for (int bin = 1; bin <= histogramBins; ++bin)
        dataLog_["Runtime_Histogram_Bin_" + std::to_string(bin)]
            = static_cast<int32_t>(record[firstHistogramWord + bin - 1]);
}

// Turns raw entries of dataLog_ into averages and shares, so the raw values must be stored before
// the call. Each division is guarded against an empty log.
void Velion16::deriveDataLog(const uint32_t (&vcSums)[programCount])
{
    const int32_t changes = dataLog_["Battery_Changes_count"];
    dataLog_["Battery_Life_avg_mins"] = changes == 0 || dataLog_["Runtime_Since_Reset_mins"] == 0
        ? 0
        : roundHalfAway(
            static_cast<float>(dataLog_["Battery_Changes_hours"]) / static_cast<float>(changes));
    const float step = getVcStepSizeDb();
    for (int p = 1; p <= programCount; ++p) {
        const int32_t runtime = dataLog_[pgm(p) + "_Runtime_Since_Reset_mins"];
        // Back to units of 10 minutes, the weight with which the sum was built: 14200 minutes are
        // 1420 units, and a sum of 1639 gives an average index of 1.15. Times the step size and
        // negated, it becomes an attenuation in dB.
        const float units = static_cast<float>(runtime) / 10.0f;
        dataLog_[pgm(p) + "_VC_dB_avg"] = runtime == 0
            ? noAverage
            : roundHalfAway((step * -1.0f) * (static_cast<float>(vcSums[p - 1]) / units));
    }
    // Counts over all programs and levels, so a share is a part of the whole log and not of its
    // program. The 64-bit total cannot overflow from thirty 32-bit counts.
    int64_t total = 0;
    for (int p = 1; p <= programCount; ++p)
        for (int level : levels)
            total += dataLog_[levelKey(p, level, "_count")];
    for (int p = 1; p <= programCount; ++p)
        for (int level : levels) {
            const int32_t count = dataLog_[levelKey(p, level, "_count")];
            // Shares are in tenths of a percent: in the normal set, 240 of 1220 counts give 197,
            // or 19.7 %. The test for 0 also covers an empty log, where the total would be 0 too.
            dataLog_[levelKey(p, level, "_pctX10")] = count == 0
                ? 0
                : roundHalfAway(1000.0f * static_cast<float>(count) / static_cast<float>(total));
        }
}

int16_t Velion16::readDataLog()
{
    static const char where[] = "Velion16::readDataLog";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    uint32_t vcSums[programCount] = {};
    if (interfaceType_ == typeSimulation) {
        if (dataLogSimulationSet_ == allZerosSet)
            preloadDatalog_AllZeros();
        else
            preloadDatalog_Normal_MatchSpreadSheet();
        // Moves the sums out of the map, so a simulated log ends up without keys that a real one
        // lacks.
        for (int p = 1; p <= programCount; ++p) {
            const std::string key = pgm(p) + "_VC_Index_sum";
            vcSums[p - 1] = static_cast<uint32_t>(dataLog_[key]);
            dataLog_.erase(key);
        }
        deriveDataLog(vcSums);
        return vxOK;
    }
    // The step size behind the averages comes from the configuration.
    readConfigs();
    std::vector<uint8_t> reply;
    const int16_t sent = statusCommand(
        readDataLogCommand, 0, std::vector<uint32_t>(recordWords, 0), false, where, &reply);
    if (sent != vxOK)
        return sent;
    // The reply carries one word ahead of the record, hence the extra word here and the w + 1 when
    // unpacking.
    const uint16_t bitCount = static_cast<uint16_t>(frames::pagedWordBits * (recordWords + 1));
    std::vector<uint8_t> bits(bitCount, 0);
    bitsOperations_->bytesToBits(bits.data(), reply.data(), bitCount);
    std::vector<uint32_t> record(recordWords);
    uint32_t sum = 0;
    for (int w = 0; w < recordWords; ++w) {
        record[w] = unpackDataBitsValue(bits.data(), w + 1, 0, frames::pagedWordBits);
        // The check word is left out of its own sum. The sum may wrap at 32 bits without harm, as
        // just its low 24 bits are compared.
        if (w < checkWord)
            sum += record[w];
    }
    // Stored before the check word is compared: after a checksum error the map holds the new raw
    // values beside the averages and shares of an earlier read.
    storeDataLogRecord(record, vcSums);
    if (record[checkWord] != (sum & checkMask))
        return logError(vxChecksumError, where);
    deriveDataLog(vcSums);
    return vxOK;
}

ParamsMap Velion16::getDataLog() const
{
    return dataLog_;
}

int16_t Velion16::resetDataLog()
{
    static const char where[] = "Velion16::resetDataLog";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    // A simulated reset succeeds without touching dataLog_ or the chosen set, so the next read
    // gives the same log again.
    if (interfaceType_ == typeSimulation)
        return vxOK;
    return statusCommand(resetDataLogCommand, 0, {}, false, where);
}

int Velion16::setDataLogSimulateTest(int dataSetIndex)
{
    // Accepts 0 for the normal set and 100 for the zeros; another index returns -1 and keeps the
    // earlier choice. dataLog_ changes at the next simulated read, not here.
    if (dataSetIndex != normalSet && dataSetIndex != allZerosSet)
        return -1;
    dataLogSimulationSet_ = dataSetIndex;
    return 0;
}
