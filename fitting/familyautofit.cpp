/*
 * Fits one program to a prescription, either NAL-NL2 or the own one, through the driver entry of
 * the slot's instrument family. Both public calls first work out the ear mould flag and data
 * version, set the channel and log the input, then branch on the family's fit kind. A branch
 * copies the slot's target into the record type its driver expects, calls the entry and hands back
 * the driver's result, which goes through reportDriverResult. Calder needs a longer sequence
 * around its fit, shared by both prescriptions. The slot is held by reference and carries the
 * state between steps.
 */
#include "fitting/familyautofit.h"

#include <algorithm>

#include "app/log.h"
#include "chipcore/halcyra/halcyratarget.h"
#include "drivers/brisko/briskorecords.h"
#include "drivers/halcyra450/halcyra450records.h"
#include "drivers/tarnnr/tarnnrrecords.h"
#include "drivers/varnelleg/varnellegrecords.h"
#include "fitting/fittingfamily.h"
#include "fitting/fittingslot.h"
#include "fitting/outsidetargets.h"
#include "fitting/targetrecordcopy.h"
#include "fitting/velionautofit.h"
#include "instrument/outsiderecords.h"

namespace
{

template <typename T> void line(int side, const char *text, T value)
{
    Log("GenericAmp.log", side) << text << value;
}

template <typename Record> void logAveraged(const TargetRecordLog &log, const Record &record)
{
    log.gains(record);
    log.value("ResGain", record.ResGain);
    log.value("MPO (averaged)", record.MPO);
}

// The VarnellEG record; the own prescription's fit leaves the ratios out.
void logEgRecord(const TargetRecordLog &log, const EG_Target &record, bool withRatios)
{
    log.gains(record);
    if (withRatios)
        log.array("CR", record.CR, 4);
    log.array("TK", record.TK, 4);
    log.value("MPO", record.MPO);
    log.value("ResGain", record.ResGain);
    log.value("Use_CR", record.Use_CR);
    log.value("SpeechTK", record.SpeechTK);
}

// The shape shared by the simple fit entries: data version, a second number that is passed as 0
// here, and the record. Record is deduced from the entry passed in, so a call picks the right
// record type without naming it.
template <typename Record>
using PlainEntry = short (FamilyFitEntries::*)(int16_t, int16_t, Record *);

// A plain family record from a NAL-NL2 record, fitted and then logged: with its
// MPO last as "MPO (averaged)", or in record order.
template <typename Record, typename Source>
int fitNl2Plain(FamilyFitEntries &fit, PlainEntry<Record> entry, int16_t datversion,
    const Source &source, const TargetRecordLog &log, bool averaged = true)
{
    // Builds a separate record, so the fit gets a pointer to this local copy and not to the slot's
    // target. It is logged after the fit and therefore shows what the fit left in it.
    Record record = plainTarget<Record>(source);
    const int result = (fit.*entry)(datversion, 0, &record);
    if (averaged)
        logAveraged(log, record);
    else
        logPlain(log, record);
    return result;
}

template <typename Record>
int fitOwnPlain(
    FamilyFitEntries &fit, PlainEntry<Record> entry, int16_t datversion, const MQZTargetRecord &own)
{
    // Nothing is logged here, because AutoFitUQX has already logged the own target through
    // logOwnTarget.
    Record record = ownTarget<Record>(own);
    return (fit.*entry)(datversion, 0, &record);
}

} // namespace

FamilyAutoFit::FamilyAutoFit(FittingSlot &slot)
    : slot(slot)
    , side(slot.getEarIndex())
{
}

FamilyAutoFit::Prepared FamilyAutoFit::prepare()
{
    Prepared p { 0, 1 };
    // The ear mould flag can be 1 only for manufacturer 39: either tubing type 2 comes together
    // with vent type 7, or the model is 146 whatever its tubing. A tubing type of 2 with another
    // vent type leaves it at 0.
    if (slot.manufacturerId() == 39) {
        const bool mouldFitting
            = slot.getTubingTypeKrtSide() == 2 && slot.getTipVentTypeKrtSide() == 7;
        p.earMold = mouldFitting || slot.getModelId() == 146 ? 1 : 0;
    }
    // Replaces the starting value with the family's version, which most of the fit entries take as
    // their first argument.
    p.Datversion = fittingFamily(slot.ampType()).dataVersion;
    return p;
}

void FamilyAutoFit::logAudiograms(const char *prefix, bool withBoneConduction)
{
    const int ear = slot.getEarIndex();
    const int *ac = slot.audiogramAC(ear);
    for (int j = 0; j < 13; ++j)
        Log("GenericAmp.log", side)
            << prefix << "glb_data.audiogramAC[" << ear << "][" << j << "] = " << ac[j];
    // The own prescription's fit asks for air conduction only and leaves here.
    if (!withBoneConduction)
        return;
    const int *bc = slot.audiogramBC(ear);
    for (int j = 0; j < 13; ++j)
        Log("GenericAmp.log", side)
            << prefix << "glb_data.audiogramBC[" << ear << "][" << j << "] = " << bc[j];
}

void FamilyAutoFit::logOwnTarget()
{
    const int ear = slot.getEarIndex();
    const MQZTargetRecord &own = slot.mqzTarget();
    // Both curves have 11 points per record; the ear appears only in the log text and does not
    // select the data.
    for (int i = 0; i < 11; ++i)
        Log("GenericAmp.log", side) << "AutoFitUQX: glb_data.MQZTarget.tar50[" << ear << "][" << i
                                    << "] = " << own.tar50[i];
    for (int i = 0; i < 11; ++i)
        Log("GenericAmp.log", side) << "AutoFitUQX: glb_data.MQZTarget.tar80[" << ear << "][" << i
                                    << "] = " << own.tar80[i];
    line(side, "AutoFitUQX: glb_data.MQZTarget.MPO: ", own.MPO);
    line(side, "AutoFitUQX: glb_data.MQZTarget.ResGain: ", own.ResGain);
}

int FamilyAutoFit::AutoFitNL2(short program)
{
    // The preparation and the channel setting come before the branch, which relies on both. The
    // driver's result reaches the caller only by way of reportDriverResult.
    const Prepared p = prepare();
    slot.Set_RL_Channel();
    logAudiograms("AutoFitNL2: ", true);
    return slot.reportDriverResult("AutoFitNL2", nl2Branch(program, p));
}

int FamilyAutoFit::AutoFitUQX(short program)
{
    const Prepared p = prepare();
    slot.Set_RL_Channel();
    logAudiograms("AutoFitUQX: ", false);
    logOwnTarget();
    return slot.reportDriverResult("AutoFitUQX", ownBranch(program, p));
}

// A Velion16 has no branch here: no NAL-NL2 computation fills a record for
// sixteen channels, so it is fitted to the own prescription instead
// (SlotFitting).
int FamilyAutoFit::nl2Branch(short program, const Prepared &p)
{
    FamilyFitEntries &fit = slot.fitEntries();
    const FittingFamily &family = fittingFamily(slot.ampType());
    const NL2_2ChTarget &two = slot.nl2Target2Ch();
    const NL2_4ChTarget &four = slot.nl2Target4Ch();
    const NL2_8ChTarget &eight = slot.nl2Target8Ch();
    const auto log
        = [this](const char *label) { return TargetRecordLog(side, "AutoFitNL2: ", label); };
    const int16_t d = p.Datversion;
    // Only the vx case looks at this: the same driver entry is filled from the two-channel or the
    // four-channel target, depending on the family. The other cases have a fixed source.
    const bool twoChannels = family.nl2Record == 2;
    switch (family.fit) {
    case FitEntry::vx:
        // The final false selects the log in record order instead of the one ending in the
        // averaged MPO.
        if (twoChannels)
            return fitNl2Plain(fit, &FamilyFitEntries::vxAutoFit, d, two, log("vx_Target"), false);
        return fitNl2Plain(fit, &FamilyFitEntries::vxAutoFit, d, four, log("vx_Target"), false);
    case FitEntry::vx3:
        return fitNl2Plain(fit, &FamilyFitEntries::vx3AutoFit, d, four, log("vx3_Target"));
    case FitEntry::brisko:
        return fitNl2Plain(fit, &FamilyFitEntries::briskoAutoFit, d, four, log("brisko_Target"));
    case FitEntry::halcyra450:
        return fitNl2Plain(
            fit, &FamilyFitEntries::halcyra450AutoFit, d, four, log("Halcyra450_Target"));
    case FitEntry::tarn:
        // Has to come before the fit, since it changes a parameter and sends it with Set_Params.
        tarnPreparation();
        return fitNl2Plain(fit, &FamilyFitEntries::tarnAutoFit, d, two, log("tarn_Target"));
    case FitEntry::tarnNr:
        tarnPreparation();
        return fitNl2Plain(fit, &FamilyFitEntries::tarnNrAutoFit, d, two, log("tarnnr_Target"));
    case FitEntry::halcyra:
        return fitNl2Plain(fit, &FamilyFitEntries::halcyraAutoFit, d, two, log("halcyra_Target"));
    case FitEntry::cadmo: {
        Cadmo_Target2 record = eightChannelTarget<Cadmo_Target2>(eight);
        // Logged before the fit, unlike the plain records, so it shows the input as it was built.
        // This entry takes the ear mould flag where the plain ones take a data version.
        logEightChannels(log("CadmoTarget2_params"), record);
        line(side, "AutoFitNL2: earMold = ", p.earMold);
        return fit.cadmoAutoFit2(p.earMold, &record);
    }
    case FitEntry::velion8:
        return velionautofit::velion8Nl2(slot, p.earMold);
    case FitEntry::varnellEg:
        return nl2VarnellEg(p);
    case FitEntry::velion4:
        return velionautofit::velion4Nl2(slot, p.Datversion);
    case FitEntry::calder:
        return nl2Calder(program);
    case FitEntry::velion6:
        return velionautofit::velion6Nl2(slot, p.Datversion);
    case FitEntry::velion16:
    case FitEntry::none:
        break;
    }
    // Reached by families without a fit for this prescription. No driver entry has been called,
    // and the caller still reports -2 like a driver result.
    return -2;
}

int FamilyAutoFit::nl2VarnellEg(const Prepared &p)
{
    const NL2_4ChTarget &four = slot.nl2Target4Ch();
    // Empty braces set every field to zero, so a field not filled below holds 0 rather than a
    // random value.
    EG_Target record {};
    copyGains(record, four.sng50, four.sng80);
    std::copy(four.CR, four.CR + 4, record.CR);
    std::copy(four.TK, four.TK + 4, record.TK);
    record.MPO = four.MPO;
    record.SpeechTK = four.SpeechTK;
    record.ResGain = four.ResGain;
    record.Use_CR = four.Use_CR;
    logEgRecord(TargetRecordLog(side, "AutoFitNL2: ", "EG_target"), record, true);
    line(side, "AutoFitNL2: earMold = ", p.earMold);
    EG_MDA mda {};
    // The fit's own result is the one that counts.
    static_cast<void>(slot.fitEntries().varnellEgGetMda(&mda));
    // The version is packed as major times 256 plus minor. Without a live instrument the fixed 259
    // is used, which is major 1 and minor 3, while the two log lines below still show what mda
    // holds.
    const int16_t datversion = slot.noLiveInstrument()
        ? int16_t(259)
        : static_cast<int16_t>(mda.AlgVer_Major * 256 + mda.AlgVer_Minor);
    const int result = slot.fitEntries().varnellEgAutoFit(datversion, p.earMold, &record);
    line(side, "AutoFitNL2: algVerMaj = ", mda.AlgVer_Major);
    line(side, "AutoFitNL2: algVerMin = ", mda.AlgVer_Minor);
    line(side, "AutoFitNL2: Datversion = ", datversion);
    return result;
}

int FamilyAutoFit::nl2Calder(short program)
{
    const NL2_8ChTarget &eight = slot.nl2Target8Ch();
    // The sequence calls the function before it returns, so capturing the local reference is
    // enough. The final true asks for the filled record to be logged.
    return calderSequence(
        program,
        [&](Calder_Target &target) {
            copyGains(target, eight.sng50, eight.sng80);
            target.ResGain = eight.ResGain;
            // The least output limit of the channels at 1000, 1600, 2000 and 3150 Hz.
            target.MPO = eight.MPO[2];
            // Starts from index 2 and compares 3 to 5: limits of 110, 108, 112 and 109 give 108.
            // The log shows the running minimum after each comparison, three lines in all.
            for (int k = 3; k <= 5; ++k) {
                target.MPO = std::min(target.MPO, eight.MPO[k]);
                line(side, "AutoFitNL2: Calder target.MPO min = ", target.MPO);
            }
        },
        true);
}

int FamilyAutoFit::ownCalder(short program)
{
    const MQZTargetRecord &own = slot.mqzTarget();
    return calderSequence(
        program, [&](Calder_Target &target) { target = ownTarget<Calder_Target>(own); }, false);
}

int FamilyAutoFit::calderSequence(
    short program, const std::function<void(Calder_Target &)> &fillTarget, bool logRecord)
{
    FamilyFitEntries &fit = slot.fitEntries();
    // Taken before the fit and used at the end, so the decision to move the telecoil program does
    // not depend on what the steps in between do to the slot.
    const bool atcEnabled = slot.isATCenabled();
    slot.set_a_param(program, QStringLiteral("MPO_Enable"), 1);
    // The same block travels through the whole sequence: fetched here, passed to the fit by
    // pointer and written back with calderSetParams afterwards. Fetching it after the fit would
    // leave the fit without its starting values.
    Calder_Params params {};
    // The fit's own result is the one that counts.
    static_cast<void>(fit.calderGetParams(&params));
    // Without an instrument the library reads its image first; the fit's result
    // is the one that counts.
    if (slot.noLiveInstrument())
        // The fit's own result is the one that counts.
        static_cast<void>(fit.calderRead(0));
    Calder_Target target {};
    // The one step that differs between the prescriptions; the NAL-NL2 function copies field by
    // field, the own one replaces the whole record.
    fillTarget(target);
    // The program is made active before the fit, whose arguments carry no program number.
    slot.Set_Active_Program(program, false);
    // Calder passes the amplifier type where the plain entries pass a data version.
    const int result = fit.calderAutofit(static_cast<int16_t>(slot.ampType()), 0, &target, &params);
    Log("hardware_access.log", 4) << "ampCalder.Autofit: " << result;
    if (logRecord) {
        const TargetRecordLog log(side, "AutoFitNL2: ", "Calder target");
        log.gains(target);
        log.value("ResGain", target.ResGain);
        log.value("MPO ", target.MPO);
    }
    // The fit's own result is the one that counts.
    static_cast<void>(fit.calderSetParams(&params));
    // The fit's own result is the one that counts.
    static_cast<void>(slot.Get_Params());
    // Comes after Get_Params, so the exchange works on the parameters read back after the fit and
    // is not overwritten by that read.
    if (atcEnabled)
        moveAtcProgramLast();
    // A failed fit does not cut the sequence short: parameters are written back and read again in
    // either case, and the result is returned last.
    return result;
}

// The automatic-telecoil program goes back to the last program slot. A program
// number outside 1 to 5 names no program, so nothing is exchanged then.
void FamilyAutoFit::moveAtcProgramLast()
{
    slot.configATCafterGetParamConfig(0);
    const int atcProgram = slot.tempATCprogram();
    // Numbers below 1 leave a line in the error log; those above 5 end the method without one.
    if (atcProgram < 1)
        Log("errors.log", side) << "ERROR ERRROR ERROR: tempATCprogram = " << atcProgram;
    if (atcProgram < 1 || atcProgram > 5)
        return;
    // Program numbers start at 1 and the slots at 0. With telecoil program 2 and four programs
    // this exchanges slots 1 and 3; when it is already last, both arguments are equal.
    slot.SwapPrograms(atcProgram - 1, slot.getMaxProgramCount() - 1);
}

void FamilyAutoFit::tarnPreparation()
{
    // Written to program 0 whichever program is being fitted. The value is set in the slot first
    // and Set_Params follows; in the opposite order the change would miss that call.
    slot.set_a_param(0, QStringLiteral("MPO_level"), 0);
    // The fit's own result is the one that counts.
    static_cast<void>(slot.Set_Params());
}

int FamilyAutoFit::ownBranch(short program, const Prepared &p)
{
    FamilyFitEntries &fit = slot.fitEntries();
    const MQZTargetRecord &own = slot.mqzTarget();
    const int16_t d = p.Datversion;
    switch (fittingFamily(slot.ampType()).fit) {
    case FitEntry::vx:
        return fitOwnPlain(fit, &FamilyFitEntries::vxAutoFit, d, own);
    case FitEntry::vx3:
        return fitOwnPlain(fit, &FamilyFitEntries::vx3AutoFit, d, own);
    case FitEntry::brisko:
        return fitOwnPlain(fit, &FamilyFitEntries::briskoAutoFit, d, own);
    case FitEntry::halcyra450:
        return fitOwnPlain(fit, &FamilyFitEntries::halcyra450AutoFit, d, own);
    case FitEntry::tarn: {
        // Logs the own target's values directly and before the fit, in addition to the lines from
        // logOwnTarget.
        const TargetRecordLog log(side, "AutoFitUQX: ", "tarn_Target");
        log.gains(own.tar50, own.tar80);
        log.value("MPO", own.MPO);
        log.value("ResGain", own.ResGain);
        tarnPreparation();
        return fitOwnPlain(fit, &FamilyFitEntries::tarnAutoFit, d, own);
    }
    case FitEntry::cadmo:
        // The own prescription uses the plain entry with a data version, while NAL-NL2 uses
        // cadmoAutoFit2 with the ear mould flag.
        return fitOwnPlain(fit, &FamilyFitEntries::cadmoAutoFit, d, own);
    case FitEntry::tarnNr:
        tarnPreparation();
        return fitOwnPlain(fit, &FamilyFitEntries::tarnNrAutoFit, d, own);
    case FitEntry::halcyra:
        return fitOwnPlain(fit, &FamilyFitEntries::halcyraAutoFit, d, own);
    case FitEntry::varnellEg:
        return ownVarnellEg(program, p);
    case FitEntry::velion4:
        return velionautofit::velion4Own(slot, p.Datversion);
    case FitEntry::velion8:
        return velionautofit::velion8Own(slot, p.Datversion);
    case FitEntry::velion16: {
        Velion16Target target;
        // The end pointer lies one past the last element, so points 0 to 10 are copied.
        target.sng50 = QVector<double>(own.tar50, own.tar50 + 11);
        target.sng80 = QVector<double>(own.tar80, own.tar80 + 11);
        target.MPO = own.MPO;
        target.ResGain = own.ResGain;
        const int result = fit.velion16AutoFit(p.Datversion, 0, target);
        // Set after the fit whatever its result, from points 4, 6 and 8 of the 50 curve.
        slot.setToneLevelFromAudiogram(
            float(target.sng50[4]), float(target.sng50[6]), float(target.sng50[8]));
        return result;
    }
    case FitEntry::calder:
        return ownCalder(program);
    case FitEntry::velion6:
        return velionautofit::velion6Own(slot, p.Datversion);
    case FitEntry::none:
        break;
    }
    return -2;
}

int FamilyAutoFit::ownVarnellEg(short program, const Prepared &p)
{
    const MQZTargetRecord &own = slot.mqzTarget();
    EG_Target record {};
    copyGains(record, own.tar50, own.tar80);
    const char *ratios[4] = { "CR1", "CR2", "CR3", "CR4" };
    // One threshold of the program serves all four channels, so a value of 50 fills TK with four
    // times 50. The ratios come from the program's current CR1 to CR4, because the own target is
    // used here for its gains only.
    const int threshold = slot.get_a_param(program, QStringLiteral("threshold"));
    for (int k = 0; k < 4; ++k) {
        record.CR[k]
            = static_cast<float>(slot.get_a_param(program, QString::fromLatin1(ratios[k])));
        record.TK[k] = static_cast<int16_t>(threshold);
    }
    // Fixed values take the place of the own target's MPO and ResGain, so changing those two has
    // no effect on this family's fit.
    record.MPO = 125;
    record.SpeechTK = 52;
    record.ResGain = 0;
    record.Use_CR = 0;
    EG_MDA mda {};
    // The fit's own result is the one that counts.
    static_cast<void>(slot.fitEntries().varnellEgGetMda(&mda));
    // Major 2 and minor 1 give 513.
    const int16_t datversion = static_cast<int16_t>(mda.AlgVer_Major * 256 + mda.AlgVer_Minor);
    const int result = slot.fitEntries().varnellEgAutoFit(datversion, p.earMold, &record);
    // Logged after the fit here, whereas nl2VarnellEg logs its record before it.
    logEgRecord(TargetRecordLog(side, "AutoFitUQX: ", "EG_target"), record, false);
    line(side, "AutoFitUQX: earMold = ", p.earMold);
    line(side, "AutoFitUQX: algVerMaj = ", mda.AlgVer_Major);
    line(side, "AutoFitUQX: algVerMin = ", mda.AlgVer_Minor);
    line(side, "AutoFitUQX: Datversion = ", datversion);
    return result;
}
