/*
 * Computes real-ear insertion gains for one slot and input level and adds a correction table to
 * turn them into coupler targets. The session is prepared and the library called much as for the
 * predicted gains, but the gains call knows nothing of tubing or vent, so those enter afterwards
 * through the table. The gains are first written into the target record, then corrected there in
 * place, and only the corrected values are copied into the own method's curve. The table depends
 * on the slot's model, and a model without one keeps the library's gains.
 */
#include "fitting/nl2realeartargets.h"

#include <algorithm>
#include <cmath>

#include "fitting/fittingfamily.h"
#include "fitting/fittingslot.h"
#include "fitting/nl2grid.h"
#include "fitting/nl2predictedtargets.h"
#include "fitting/nl2session.h"

namespace
{

// Corrections in dB at the eleven target points, by model, tubing and vent.
const float corfigModel146[11] = { 17, 14, 11, 7, 4, 3, -3, 3, -2, -7, -11 };
// Used for tubing types other than 2, with each vent type except 1.
const float corfigOpen[11]
    = { 14.8f, 14.8f, 14.8f, 14.8f, 9.7f, 4.4f, 4.1f, 2.9f, 5.0f, -1.0f, -1.5f };
const float corfigOccluded[11]
    = { 5.4f, 5.4f, -0.4f, -0.8f, -1.6f, -3.9f, 0.6f, 5.6f, 6.6f, -8.6f, -8.6f };
// The fallback for vent types without a table of their own, such as 0, 2, 4 and 6.
const float corfigVentOther[11] = { 5.22f, 5.52f, 0, 0, 0, 0, 0.66f, 11.685f, 10.67f, 7.83f, 0 };
const float corfigVent1[11]
    = { -4.78f, -1.48f, -1.0f, 0, 0, 0, 1.66f, 12.685f, 11.67f, 9.83f, 2.0f };
const float corfigVent3[11]
    = { -2.78f, -0.48f, -1.0f, 0, 0, 0, 1.66f, 12.685f, 10.67f, 8.83f, 1.0f };
const float corfigVent5[11]
    = { 12.22f, 12.52f, 8.0f, 3.5f, 2.0f, 0, -1.34f, 10.685f, 11.67f, 9.83f, 2.0f };

const float *ventTable(int ventType)
{
    // The tables have static storage, so the returned pointer stays valid and the caller must not
    // free it.
    switch (ventType) {
    case 1:
        return corfigVent1;
    case 3:
        return corfigVent3;
    case 5:
        return corfigVent5;
    default:
        return corfigVentOther;
    }
}

bool isOneOf(int value, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

void logGains(
    const Nl2Session &s, const char *name, const float *gains, bool high, const char *suffix)
{
    // The same names are logged twice per run, before and after the correction; the suffix tells
    // the two sets apart.
    for (int i = 0; i < 11; ++i)
        s.log() << name << (high ? ".sng80[" : ".sng50[") << i << "](" << nl2TargetPointLabels[i]
                << "Hz) = " << gains[i] << suffix;
}

// The greatest output limit at 125 Hz and 1000 to 4000 Hz, truncated once.
short maximumMpo(const double *mpo)
{
    // Limits of 101.7 and 108.9 give 108. As the comparison is false for NaN, a NaN at a later
    // point is passed over, and one in mpo[0] ends as 0.
    double most = mpo[0];
    for (int i = 9; i <= 15; ++i)
        if (mpo[i] > most)
            most = mpo[i];
    return Nl2Session::toShort(std::trunc(most));
}

} // namespace

Nl2RealEarTargets::Nl2RealEarTargets(FittingSlot &slot)
    : slot(slot)
{
}

int Nl2RealEarTargets::GetNL2TargetRealEarWithCorfig(int level)
{
    // The ear index is fixed when the session is constructed, so the channel is set first.
    slot.Set_RL_Channel();
    Nl2Session session(slot);
    if (!session.connect(false))
        return -1;
    session.log() << "== GetNL2TargetRealEarWithCorfig(): NL2 library connected. Working on "
                  << session.sideName() << " side ==";
    session.gatherRealEarInputs();
    session.logStoredAudiogram("audiogramAC", slot.audiogramAC(slot.getEarIndex()));
    session.prepareAudiograms();
    session.logPreparedAudiograms();
    const FittingFamily &family = fittingFamily(slot.ampType());
    // The flag is tested first, so pickLayout does not run for a family without real-ear targets.
    // On this path the record and the curve keep their former contents.
    if (!family.realEarTargets || !session.pickLayout()) {
        session.log() << "No amp type found to get target for.";
        return 0;
    }
    callLibrary(session, level);
    session.logErrorSum();
    logResults(session, level);
    // Every record kind other than 4 takes the eight-channel path, so a family flagged for
    // real-ear targets needs one of these two records.
    if (family.nl2Record == 4)
        fill4Channels(session, level);
    else
        fill8Channels(session, level);
    return session.errorSum;
}

// The gains come first here; the RECD is fetched and set after them.
void Nl2RealEarTargets::callLibrary(Nl2Session &s, int level)
{
    const Nl2Inputs &in = s.inputs;
    Nl2Audiograms &a = s.audiograms;
    s.callBandwidths();
    s.callCentres();
    s.callThresholdsOptionsAndRatios();
    // This call takes neither aid type, tubing nor vent, which is why the correction has to be
    // chosen by them later.
    s.add(s.library().RealEarInsertionGain_NL2(s.gains, a.ac, a.bc, level, in.LimitingType,
        s.layout.channels, in.SoundDirection, in.MicPosition, a.acOther, in.NumberOfAids));
    s.callRecd();
    s.callMpo();
}

void Nl2RealEarTargets::logResults(const Nl2Session &s, int level)
{
    // The log follows the layout's channel count, while the record to fill is chosen by nl2Record;
    // the two fields of a family have to agree.
    const bool fourChannels = s.layout.channels == 4;
    if (fourChannels)
        s.log() << "== 4 Channel Based Device " << s.sideName() << " side for " << level
                << " dB input ==";
    else
        s.log() << fittingFamily(slot.ampType()).realEarHeader << s.sideName() << " side for "
                << level << " dB input ==";
    s.logGrid("REIG", s.gains, true);
    s.logGrid("NL2CR", s.ratios, false);
    s.logGrid("NL2 CT", s.thresholds, false);
    s.logCrossovers();
    s.logCentres("centerFreq", fourChannels ? 5 : 8);
    s.logCalculatedCentres("NL2 calculated centerfreq", fourChannels ? 19 : 9);
    s.logGrid("NL2 calculated NL2MPO", s.mpo, false);
    // The inputs are logged after the results here, and the flag leaves out the target type, which
    // the insertion gain call does not take.
    s.logInputs(true);
}

// Corrects the gains just stored, logs them and copies them into the own
// method's curve of the level.
void Nl2RealEarTargets::correctAndStore(Nl2Session &s, float *gains, const char *name, bool high)
{
    // A fitting without a correction keeps the gains as the library gave them.
    static_cast<void>(applyTqmCorfigToTarget(gains, s.inputs.TubingType, s.inputs.VentType));
    logGains(s, name, gains, high, "(Corfig adjusted)");
    // The gains pointer leads into the target record, so the record already holds the corrected
    // values and the curve gets the same ones.
    MQZTargetRecord &own = slot.mqzTarget();
    std::copy(gains, gains + 11, high ? own.tar80 : own.tar50);
}

void Nl2RealEarTargets::fill4Channels(Nl2Session &s, int level)
{
    static const short tk[4] = { 55, 55, 38, 36 };
    NL2_4ChTarget &record = slot.nl2Target4Ch();
    const bool high = s.highLevel(level);
    // Only the requested level's array is written and corrected; the other level keeps its earlier
    // gains.
    float *gains = high ? record.sng80 : record.sng50;
    Nl2Session::targetPointGains(s.gains, gains);
    for (int n = 0; n < 4; ++n) {
        record.TK[n] = tk[n];
        record.CR[n] = static_cast<float>(s.ratios[n + 1]);
    }
    // One limit serves all four channels, and it is the greatest one, where the predicted targets
    // take the least.
    record.MPO = maximumMpo(s.mpo);
    record.SpeechTK = 50;
    record.ResGain = slot.autoReserveGain();
    record.Use_CR = 1;
    s.logGrid("NL2 CT", s.thresholds, false);
    for (int i = 0; i < 4; ++i)
        s.log() << "NL2_4ChTarget.CR[" << i << "] = " << record.CR[i];
    for (int i = 0; i < 4; ++i)
        s.log() << "NL2_4ChTarget.TK[" << i << "] = " << record.TK[i];
    logGains(s, "NL2_4ChTarget", gains, high, "");
    s.log() << "NL2_4ChTarget.MPO = " << record.MPO;
    s.log() << "NL2_4ChTarget.SpeechTK = " << record.SpeechTK;
    s.log() << "NL2_4ChTarget.ResGain = " << record.ResGain;
    s.log() << "NL2_4ChTarget.Use_CR = " << record.Use_CR;
    // The correction comes last because it overwrites the gains that were logged above as the
    // library gave them.
    correctAndStore(s, gains, "NL2_4ChTarget", high);
}

void Nl2RealEarTargets::fill8Channels(Nl2Session &s, int level)
{
    NL2_8ChTarget &record = slot.nl2Target8Ch();
    const bool high = s.highLevel(level);
    float *gains = high ? record.sng80 : record.sng50;
    Nl2Session::targetPointGains(s.gains, gains);
    // The uncorrected gains must be logged before the next call changes them in place.
    logGains(s, "NL2_8ChTarget", gains, high, "");
    correctAndStore(s, gains, "NL2_8ChTarget", high);
    for (int n = 0; n < 8; ++n) {
        // The limits and ratios come from the session's arrays and not from the gains, so the
        // correction does not affect them. toShort keeps each limit within 16 bits.
        record.MPO[n]
            = Nl2Session::toShort(std::trunc(static_cast<float>(s.mpo[nl2ChannelMpoPoints[n]])));
        record.CR[n] = static_cast<float>(s.ratios[n + 1]);
    }
    record.SpeechTK = 55;
    record.ResGain = slot.autoReserveGain();
    record.Use_CR = 1;
    s.logEightChannelFields(record);
}

int Nl2RealEarTargets::applyTqmCorfigToTarget(float gains[11], int tubingType, int ventType)
{
    // The copy is kept only so that the log can show the change at each point.
    float original[11];
    std::copy(gains, gains + 11, original);
    const int side = slot.getEarIndex();
    Log("nl2.log", side) << "applyTqmCorfigToTarget(): NL2 tubing type = " << tubingType
                         << ", NL2 ventType = " << ventType;
    const float *table = corfigTable(tubingType, ventType);
    // Returning before the loop leaves every gain as it was.
    if (!table)
        return 0;
    for (int i = 0; i < 11; ++i) {
        gains[i] = gains[i] + table[i];
        Log("nl2.log", side) << "corfig " << nl2TargetPointLabels[i]
                             << " hz = " << gains[i] - original[i];
    }
    // The table itself can make the low frequencies fall, so the limit has to follow it. For model
    // 146, gains of 10 at the first five points become 27, 24, 21, 17, 14, and with vent type 3
    // all five end at 14. The corrections logged above do not include this step.
    Nl2PredictedTargets::limitVentedLowFrequencyGain(gains, ventType);
    return 1;
}

const float *Nl2RealEarTargets::corfigTable(int tubingType, int ventType)
{
    const int model = slot.getModelId();
    // The checks run from the model to the tubing to the vent. This model has a single table,
    // whatever the tubing and vent.
    if (model == 146)
        return corfigModel146;
    // For these models the vent alone decides, and the tubing type is ignored.
    if (isOneOf(model, { 1024, 1028, 1029, 1032 }))
        return ventTable(ventType);
    if (!isOneOf(model, { 143, 144, 145, 178, 1025, 1030, 1031 }))
        return nullptr;
    // Type 2 is "number 13" in the option labels; the remaining models use the vent tables only
    // with this tubing.
    if (tubingType == 2)
        return ventTable(ventType);
    if (ventType == 1)
        return corfigOccluded;
    // An unexpected vent type is reported in both logs but does not stop the fitting: type 3, for
    // instance, still gets the open table.
    if (ventType != 6) {
        const int side = slot.getEarIndex();
        Log("nl2.log", side) << "ERROR: applyTqmCorfigToTarget(): NL2 ventType should be 6 but = "
                             << ventType;
        Log("errors.log", side)
            << "ERROR: applyTqmCorfigToTarget(): NL2 ventType should be 6 but = " << ventType;
    }
    return corfigOpen;
}
