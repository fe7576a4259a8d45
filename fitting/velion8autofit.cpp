/*
 * Fits a Velion8 through two driver entries: the NAL-NL2 path sends the eight-channel record with
 * the ear mold, the own path a plain record with the data version.
 */
#include "drivers/velion8/velion8records.h"
#include "fitting/fittingslot.h"
#include "fitting/targetrecordcopy.h"
#include "fitting/velionautofit.h"

namespace velionautofit
{

// Both fits end by setting the instrument's tone level from the 50-dB gains at
// 1000, 2000 and 4000 Hz.
int velion8Nl2(FittingSlot &slot, int16_t earMold)
{
    Velion8_Target2 record = eightChannelTarget<Velion8_Target2>(slot.nl2Target8Ch());
    // Logged before the driver call, so the lines show the record as it is handed over.
    const TargetRecordLog log(slot.getEarIndex(), "AutoFitNL2: ", "Velion8Target2_params");
    logEightChannels(log, record);
    log.line("AutoFitNL2: earMold = ", earMold);
    const int result = slot.fitEntries().velion8AutoFit2(earMold, &record);
    // Runs whatever the driver answered; the result is kept first, so the caller still gets the
    // fit's own answer.
    slot.setToneLevelFromAudiogram(record.sng50[4], record.sng50[6], record.sng50[8]);
    return result;
}

int velion8Own(FittingSlot &slot, int16_t datversion)
{
    Velion8_Target record = ownTarget<Velion8_Target>(slot.mqzTarget());
    const int result = slot.fitEntries().velion8AutoFit(datversion, 0, &record);
    slot.setToneLevelFromAudiogram(record.sng50[4], record.sng50[6], record.sng50[8]);
    return result;
}

} // namespace velionautofit
