/*
 * Fits a Velion4 by filling one record from either prescription and passing it to the same driver
 * entry, whose result is returned unchanged.
 */
#include "drivers/velion4/velion4records.h"
#include "fitting/fittingslot.h"
#include "fitting/targetrecordcopy.h"
#include "fitting/velionautofit.h"

namespace velionautofit
{

int velion4Nl2(FittingSlot &slot, int16_t datversion)
{
    const NL2_4ChTarget &four = slot.nl2Target4Ch();
    Velion4_Target record = plainTarget<Velion4_Target>(four);
    std::copy(four.CR, four.CR + 4, record.CR);
    // The second and third of the four TK values are averaged and any fraction is dropped: 45 and
    // 50 give 47.
    record.TK = static_cast<int16_t>((four.TK[1] + four.TK[2]) / 2);
    record.useCR = 1;
    record.isNL2 = 1;
    const int result = slot.fitEntries().velion4AutoFit(datversion, 0, &record);
    // The driver gets the record by pointer, so these lines show it as the call left it.
    const TargetRecordLog log(slot.getEarIndex(), "AutoFitNL2: ", "velion4_Target");
    log.gains(record);
    log.array("CR", record.CR, 4);
    log.value("TK", record.TK);
    log.value("ResGain", record.ResGain);
    log.value("MPO", record.MPO);
    log.value("useCR", record.useCR);
    log.value("isNL2", record.isNL2);
    return result;
}

// The ratios stay 0: the fit is told not to use them.
int velion4Own(FittingSlot &slot, int16_t datversion)
{
    Velion4_Target record = ownTarget<Velion4_Target>(slot.mqzTarget());
    // ownTarget copies only gains, MPO and reserve gain, so the threshold and both flags are set
    // here.
    record.TK = 50;
    record.useCR = 0;
    record.isNL2 = 0;
    return slot.fitEntries().velion4AutoFit(datversion, 0, &record);
}

} // namespace velionautofit
