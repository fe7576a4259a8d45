#include "fitting/slotfitting.h"

#include "app/log.h"
#include "fitting/familyautofit.h"
#include "fitting/fittingfamily.h"
#include "fitting/fittingslot.h"
#include "fitting/mqztarget.h"
#include "fitting/nl2predictedtargets.h"
#include "fitting/nl2realeartargets.h"
#include "fitting/quickfit.h"

namespace
{

// The stored audiogram points of the own method's eleven frequencies (188 and
// 375 Hz are left out).
constexpr int ownMethodPoints[11] = { 0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12 };

} // namespace

SlotFitting::SlotFitting(FittingSlot &slot)
    : slot(slot)
{
}

bool SlotFitting::IsAmpNL2Supported(int ampType)
{
    const FittingFamily &family = fittingFamily(ampType);
    if (slot.manufacturerId() == 39)
        return family.nl2ForManufacturer39;
    return family.fit != FitEntry::none;
}

// No NAL-NL2 computation fills a record for the sixteen channels of a Velion16,
// the family without a NAL-NL2 record; its fit would take whatever another
// family's computation left in the shared records, so it keeps to the own
// prescription.
bool SlotFitting::usesNl2()
{
    const int ampType = slot.ampType();
    return IsAmpNL2Supported(ampType) && fittingFamily(ampType).nl2Record != 0
        && slot.NL2fitCapable() && slot.autofitType() == 1;
}

short SlotFitting::GetNL2Target(int level)
{
    if (slot.manufacturerId() == 39)
        return static_cast<short>(Nl2RealEarTargets(slot).GetNL2TargetRealEarWithCorfig(level));
    return static_cast<short>(Nl2PredictedTargets(slot).GetNL2TargetPredicted(level));
}

void SlotFitting::refreshTargets()
{
    targetCurve50.clear();
    targetCurve80.clear();
    const int *ac = slot.audiogramAC(slot.getEarIndex());
    withoutThresholds
        = !QuickFit::hasAirConductionThreshold(*reinterpret_cast<const int(*)[13]>(ac));
    if (!validateSlotAudiogram()) {
        // The own method would keep the last audiogram it accepted, possibly
        // another client's: nothing is computed, and the user is told.
        Log("audiogram.log", 4) << "refreshTargets(): audiogram rejected, no targets";
        slot.reportRejectedAudiogram();
        return;
    }
    if (usesNl2()) {
        // The session tells the user when the library cannot be reached and
        // logs any other failure.
        static_cast<void>(GetNL2Target(50));
        static_cast<void>(GetNL2Target(80));
    } else {
        computeOwnTargets();
    }
    // The targets of "no value" thresholds would be a hearing ear's: such a side
    // shows none, as the quick fit fits none to it.
    if (withoutThresholds) {
        Log("audiogram.log", 4) << "refreshTargets(): no air-conduction threshold, no targets";
        return;
    }
    const MQZTargetRecord &target = slot.mqzTarget();
    for (int i = 0; i < 11; ++i) {
        targetCurve50.append(target.tar50[i]);
        targetCurve80.append(target.tar80[i]);
    }
}

bool SlotFitting::acceptAudiogram(const MQZAud &audiogram)
{
    rejected = validateTargetAudiogram(&audiogram) != 0;
    if (!rejected)
        acceptedAudiogram = audiogram;
    return !rejected;
}

void SlotFitting::computeOwnTargets()
{
    // The own method cannot fail on an audiogram it accepted.
    static_cast<void>(
        computeMqzTarget(acceptedAudiogram, slot.autoReserveGain(), &slot.mqzTarget()));
}

FitTargetGains SlotFitting::fitTargetGains()
{
    if (!usesNl2()) {
        const MQZTargetRecord &own = slot.mqzTarget();
        return { own.tar50, own.tar80 };
    }
    switch (fittingFamily(slot.ampType()).nl2Record) {
    case 2:
        return { slot.nl2Target2Ch().sng50, slot.nl2Target2Ch().sng80 };
    case 6:
        return { slot.nl2Target6Ch().sng50, slot.nl2Target6Ch().sng80 };
    case 8:
        return { slot.nl2Target8Ch().sng50, slot.nl2Target8Ch().sng80 };
    default:
        return { slot.nl2Target4Ch().sng50, slot.nl2Target4Ch().sng80 };
    }
}

bool SlotFitting::validateSlotAudiogram()
{
    const int ear = slot.getEarIndex();
    const int *ac = slot.audiogramAC(ear);
    MQZAud audiogram {};
    for (int i = 0; i < 11; ++i)
        audiogram.element[i] = static_cast<int16_t>(ac[ownMethodPoints[i]]);
    audiogram.element[11] = 100;
    for (int j = 0; j < 13; ++j)
        Log("audiogram.log", 4) << "glb_data.audiogramAC[" << ear << "][" << j << "] = " << ac[j];
    Log("audiogram.log", 4) << "\n";
    for (int i = 0; i < 11; ++i)
        Log("audiogram.log", 4) << "MQZAud.element[" << i << "] = " << audiogram.element[i];
    return acceptAudiogram(audiogram);
}

int SlotFitting::AutoFit(short program)
{
    const int side = slot.getEarIndex();
    Log("GenericAmp.log", side) << "AutoFit( program " << program << " )";
    const char *label = slot.autofitType() == 1 ? "PrescriptionNALNL2" : "UQXAutoFit";
    Log("GenericAmp.log", side) << "IsAmpNL2Supported: " << IsAmpNL2Supported(slot.ampType())
                                << ", NL2fitCapable: " << slot.NL2fitCapable()
                                << ", autofitType: " << label;
    int result = rejectedAudiogramResult;
    if (rejected)
        Log("GenericAmp.log", side) << "AutoFit(): the audiogram was rejected; no fit";
    else if (usesNl2())
        result = FamilyAutoFit(slot).AutoFitNL2(program);
    else
        result = FamilyAutoFit(slot).AutoFitUQX(program);
    return slot.reportDriverResult("AutoFit", result);
}
