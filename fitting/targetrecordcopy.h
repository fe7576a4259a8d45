#ifndef FITTING_TARGETRECORDCOPY_H
#define FITTING_TARGETRECORDCOPY_H

// Filling a family driver's target record from the NAL-NL2 records or the own
// prescription; the family records share their field names.

#include <algorithm>

#include "fitting/mqztarget.h"
#include "fitting/nl2targets.h"
#include "fitting/targetrecordlog.h"

template <typename Record> void copyGains(Record &record, const float *sng50, const float *sng80)
{
    std::copy(sng50, sng50 + 11, record.sng50);
    std::copy(sng80, sng80 + 11, record.sng80);
}

// The gains, MPO and reserve gain of a NAL-NL2 record of 2 or 4 channels.
template <typename Record, typename Source> Record plainTarget(const Source &source)
{
    Record record {};
    copyGains(record, source.sng50, source.sng80);
    record.MPO = source.MPO;
    record.ResGain = source.ResGain;
    return record;
}

template <typename Record> Record ownTarget(const MQZTargetRecord &own)
{
    Record record {};
    copyGains(record, own.tar50, own.tar80);
    record.MPO = own.MPO;
    record.ResGain = own.ResGain;
    return record;
}

// The eight-channel NAL-NL2 record in the layout of the Cadmo and Velion8 entries.
template <typename Record> Record eightChannelTarget(const NL2_8ChTarget &source)
{
    Record record {};
    copyGains(record, source.sng50, source.sng80);
    std::copy(source.CR, source.CR + 8, record.CR);
    std::copy(source.MPO, source.MPO + 8, record.MPO);
    record.SpeechTK = source.SpeechTK;
    record.ResGain = source.ResGain;
    record.Use_CR = source.Use_CR;
    return record;
}

template <typename Record> void logEightChannels(const TargetRecordLog &log, const Record &record)
{
    log.gains(record);
    log.array("MPO", record.MPO, 8);
    log.array("CR", record.CR, 8);
    log.value("ResGain", record.ResGain);
    log.value("SpeechTK", record.SpeechTK);
    log.value("Use_CR", record.Use_CR);
}

template <typename Record> void logPlain(const TargetRecordLog &log, const Record &record)
{
    log.gains(record);
    log.value("MPO", record.MPO);
    log.value("ResGain", record.ResGain);
}

#endif
