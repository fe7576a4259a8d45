/*
 * Fits a Velion6 from the six-channel NAL-NL2 record or the own prescription, both through one
 * driver entry whose result is returned unchanged.
 */
#include "drivers/velion6/velion6records.h"
#include "fitting/fittingslot.h"
#include "fitting/targetrecordcopy.h"
#include "fitting/velionautofit.h"

namespace velionautofit
{

int velion6Nl2(FittingSlot &slot, int16_t datversion)
{
    const NL2_6ChTarget &six = slot.nl2Target6Ch();
    Velion6_Target record {};
    copyGains(record, six.sng50, six.sng80);
    // The source holds MPO as an array and this record takes one value, so plainTarget cannot be
    // used and the first element is taken.
    record.MPO = six.MPO[0];
    record.ResGain = six.ResGain;
    const int result = slot.fitEntries().velion6AutoFit(datversion, 0, &record);
    const TargetRecordLog log(slot.getEarIndex(), "AutoFitNL2: ", "velion6_Target");
    logPlain(log, record);
    log.line("AutoFitNL2: result = ", result);
    return result;
}

int velion6Own(FittingSlot &slot, int16_t datversion)
{
    Velion6_Target record = ownTarget<Velion6_Target>(slot.mqzTarget());
    return slot.fitEntries().velion6AutoFit(datversion, 0, &record);
}

} // namespace velionautofit
