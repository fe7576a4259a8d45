/*
 * Computes coupler gains, compression ratios and output limits for one slot and input level, and
 * stores them in the target record that fits the slot's family. One Nl2Session carries the inputs,
 * the audiograms, the channel layout and the result arrays from step to step. The session has to
 * be connected, given its inputs and audiograms, and given a layout before the library calls run,
 * since those calls read all of them. The fill functions then turn the result arrays into record
 * fields, and the gains are also copied into the own method's curve.
 */
#include "fitting/nl2predictedtargets.h"

#include <algorithm>
#include <cmath>

#include "fitting/fittingfamily.h"
#include "fitting/fittingslot.h"
#include "fitting/nl2grid.h"
#include "fitting/nl2session.h"

namespace
{

// The least output limit at 125 Hz and 1000 to 4000 Hz, truncated, with a half
// added and truncated again.
short minimumMpo(const double *mpo)
{
    // Starting from mpo[0] and comparing with "less than" skips a NaN among the later points. A
    // NaN in mpo[0] itself stays, and toShort turns it into 0.
    double least = mpo[0];
    for (int i = 9; i <= 15; ++i)
        if (mpo[i] < least)
            least = mpo[i];
    // With a least value of 101.7, whole is 101, then 101.5 is truncated to 101 again.
    const short whole = Nl2Session::toShort(std::trunc(least));
    return static_cast<short>(std::trunc(whole + 0.5));
}

// The fields common to the records of 2 and 4 channels.
template <typename Record>
void fillNarrowRecord(Nl2Session &s, Record &record, const short *tk, int channels)
{
    // The ratios are read from index 1, so channel 0 takes ratios[1] and ratios[0] is not stored.
    // The TK values are the caller's constants; the library's own thresholds only go to the log.
    for (int n = 0; n < channels; ++n) {
        record.CR[n] = static_cast<float>(s.ratios[n + 1]);
        record.TK[n] = tk[n];
    }
    record.MPO = minimumMpo(s.mpo);
    record.SpeechTK = static_cast<short>(s.layout.wideBandCompThresh);
    record.ResGain = s.slot.autoReserveGain();
    record.Use_CR = 1;
}

template <typename Record>
void logGains(const Nl2Session &s, const char *name, const Record &record, bool high)
{
    const float *gains = high ? record.sng80 : record.sng50;
    for (int i = 0; i < 11; ++i)
        s.log() << name << (high ? ".sng80[" : ".sng50[") << i << "](" << nl2TargetPointLabels[i]
                << "Hz) = " << gains[i];
}

template <typename Record>
void logNarrowRecord(const Nl2Session &s, const char *name, const Record &record, int level)
{
    // The channel count is taken from the length of the record's CR array, so the same template
    // serves both record types and its loops follow the array size.
    const int channels = sizeof(record.CR) / sizeof(record.CR[0]);
    s.log() << "== " << channels << " Channel Based Device " << s.sideName() << " side for "
            << level << " dB input ==";
    logGains(s, name, record, s.highLevel(level));
    s.logGrid("NL2 CT", s.thresholds, false);
    for (int i = 0; i < channels; ++i)
        s.log() << name << ".CR[" << i << "] = " << record.CR[i];
    for (int i = 0; i < channels; ++i)
        s.log() << name << ".TK[" << i << "] = " << record.TK[i];
    s.log() << name << ".MPO = " << record.MPO;
    s.log() << name << ".SpeechTK = " << record.SpeechTK;
    s.log() << name << ".ResGain = " << record.ResGain;
    s.log() << name << ".Use_CR = " << record.Use_CR;
}

// Writes the level's gains into the record, limited, and into the own method's curve.
template <typename Record> void storeGains(Nl2Session &s, Record &record, int level)
{
    // Only the array of the requested level is written. The other one keeps what an earlier call
    // left there, so filling both takes two calls.
    float *gains = s.highLevel(level) ? record.sng80 : record.sng50;
    Nl2Session::targetPointGains(s.gains, gains);
    // The limit has to come after the conversion to the eleven target points and before the copy
    // below, so that the record and the own method's curve hold the same values.
    Nl2PredictedTargets::limitVentedLowFrequencyGain(gains, s.inputs.VentType);
    MQZTargetRecord &own = s.slot.mqzTarget();
    std::copy(gains, gains + 11, s.highLevel(level) ? own.tar80 : own.tar50);
}

void fill2Channels(Nl2Session &s, int level)
{
    static const short tk[2] = { 55, 38 };
    NL2_2ChTarget &record = s.slot.nl2Target2Ch();
    storeGains(s, record, level);
    // The record must be complete before it is logged, because the log reads the values back from
    // it.
    fillNarrowRecord(s, record, tk, 2);
    logNarrowRecord(s, "NL2_2ChTarget", record, level);
}

void fill4Channels(Nl2Session &s, int level)
{
    static const short tk[4] = { 55, 55, 38, 36 };
    NL2_4ChTarget &record = s.slot.nl2Target4Ch();
    storeGains(s, record, level);
    fillNarrowRecord(s, record, tk, 4);
    logNarrowRecord(s, "NL2_4ChTarget", record, level);
}

void fill6Channels(Nl2Session &s, int level)
{
    NL2_6ChTarget &record = s.slot.nl2Target6Ch();
    storeGains(s, record, level);
    // This record has one limit per channel, but only the first carries a value, the least one;
    // the other five are set to 0.
    std::fill(record.MPO, record.MPO + 6, 0);
    record.MPO[0] = minimumMpo(s.mpo);
    for (int n = 0; n < 6; ++n)
        record.CR[n] = static_cast<float>(s.ratios[n + 1]);
    record.SpeechTK = static_cast<short>(s.layout.wideBandCompThresh);
    record.ResGain = s.slot.autoReserveGain();
    record.Use_CR = 1;
    logGains(s, "NL2_6ChTarget", record, s.highLevel(level));
    for (int i = 0; i < 6; ++i)
        s.log() << "NL2_6ChTarget.CR[" << i << "] = " << record.CR[i];
    for (int i = 0; i < 6; ++i)
        s.log() << "NL2_6ChTarget.MPO[" << i << "] = " << record.MPO[i];
    s.log() << "NL2_6ChTarget.Use_CR = " << record.Use_CR;
    s.log() << "NL2_6ChTarget.SpeechTK = " << record.SpeechTK;
    s.log() << "NL2_6ChTarget.ResGain = " << record.ResGain;
}

void fill8Channels(Nl2Session &s, int level)
{
    NL2_8ChTarget &record = s.slot.nl2Target8Ch();
    storeGains(s, record, level);
    for (int n = 0; n < 8; ++n) {
        record.CR[n] = static_cast<float>(s.ratios[n + 1]);
        // Each channel takes the limit at its own grid point. The value is narrowed to float
        // before it is truncated, so 99.99999999 becomes 100 and not 99.
        record.MPO[n]
            = Nl2Session::toShort(std::trunc(static_cast<float>(s.mpo[nl2ChannelMpoPoints[n]])));
    }
    record.SpeechTK = static_cast<short>(s.layout.wideBandCompThresh);
    record.ResGain = s.slot.autoReserveGain();
    record.Use_CR = 1;
    s.log() << "== 8 Channel Based Device " << s.sideName() << " side for " << level
            << " dB input ==";
    // Both levels are logged, so one of the two blocks shows gains from an earlier call and not
    // from this one.
    logGains(s, "NL2_8ChTarget", record, false);
    logGains(s, "NL2_8ChTarget", record, true);
    s.logEightChannelFields(record);
}

} // namespace

Nl2PredictedTargets::Nl2PredictedTargets(FittingSlot &slot)
    : slot(slot)
{
}

int Nl2PredictedTargets::GetNL2TargetPredicted(int level)
{
    // This runs before the session is built, because the session reads the ear index once, in its
    // constructor.
    slot.Set_RL_Channel();
    Nl2Session session(slot);
    if (!session.connect(true))
        return -1;
    session.log() << "== GetNL2TargetPredicted: NL2 library connected. Working on "
                  << session.sideName() << " side ==";
    session.gatherCouplerInputs();
    session.prepareAudiograms();
    session.logStoredAudiogram("audiogramAC", slot.audiogramAC(slot.getEarIndex()));
    session.logStoredAudiogram("audiogramBC", slot.audiogramBC(slot.getEarIndex()));
    session.logPreparedAudiograms();
    // The layout supplies the channel count, crossovers and centres that the library calls take,
    // so a family without one ends here, before any prescription call.
    if (!session.pickLayout()) {
        session.log() << "ERROR: Unknown amp type!";
        return -1;
    }
    session.logInputs(false);
    callLibrary(session, level);
    // A failing library call does not stop the run: the results are added up, the record is still
    // filled, and the caller sees the sum as the return value.
    session.logErrorSum();
    logResults(session);
    if (!fillRecord(session, level)) {
        session.log() << "No amp type found to get target for.";
        return -1;
    }
    return session.errorSum;
}

void Nl2PredictedTargets::callLibrary(Nl2Session &s, int level)
{
    const Nl2Inputs &in = s.inputs;
    Nl2Audiograms &a = s.audiograms;
    s.callBandwidths();
    s.callRecd();
    // The gains call below has no argument for the REUR or the RECD, so both are set beforehand.
    s.add(s.library().SetREURindiv(s.reur, 0, in.DOB, in.SoundDirection, in.MicPosition));
    s.callCentres();
    s.callThresholdsOptionsAndRatios();
    // The level goes to the library as it is, while highLevel only picks the array that receives
    // the gains. A level of 60 is thus computed for 60 dB and stored among the 50-dB gains.
    s.add(s.library().TccCouplerGain_NL2(s.gains, a.ac, a.bc, level, in.LimitingType,
        s.layout.channels, in.SoundDirection, in.MicPosition, in.TargetType, in.AidType, a.acOther,
        in.NumberOfAids, in.TubingType, in.VentType, 0, s.work));
    s.callMpo();
}

void Nl2PredictedTargets::logResults(const Nl2Session &s)
{
    s.logGrid("TwoCcCouplerGain", s.gains, true);
    s.logGrid("NL2CR", s.ratios, false);
    s.logGrid("NL2 CT", s.thresholds, false);
    s.logCrossovers();
    s.logCentres("centerFreqs", s.layout.channels + 1);
    s.logCalculatedCentres("NL2 calculated centerFreqs", 19);
    s.logGrid("NL2 calculated NL2MPO", s.mpo, false);
}

bool Nl2PredictedTargets::fillRecord(Nl2Session &s, int level)
{
    // The record kind is a separate field from the layout, so a family can pass pickLayout and
    // still have no record. The library has then been called, but no record or curve is changed.
    switch (fittingFamily(slot.ampType()).nl2Record) {
    case 2:
        fill2Channels(s, level);
        return true;
    case 4:
        fill4Channels(s, level);
        return true;
    case 6:
        fill6Channels(s, level);
        return true;
    case 8:
        fill8Channels(s, level);
        return true;
    default:
        return false;
    }
}

void Nl2PredictedTargets::limitVentedLowFrequencyGain(float gains[11], int ventType)
{
    // In the option labels these types are the three bore diameters and the open dome; other types
    // keep their gains.
    if (ventType < 3 || ventType > 6)
        return;
    // Going down from 800 Hz lets a low value spread to all lower points. Gains of 20, 5, 15, 17,
    // 12 become 5, 5, 12, 12, 12; going upwards would leave the 15 above its neighbour. gains[4]
    // is only read.
    for (int i = 3; i >= 0; --i)
        if (gains[i] > gains[i + 1])
            gains[i] = gains[i + 1];
}
