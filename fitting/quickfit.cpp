#include "fitting/quickfit.h"

#include "app/log.h"
#include "fitting/fittingfamily.h"
#include "fitting/mqztarget.h"
#include "fitting/postfitcorrections.h"
#include "fitting/quickfitslot.h"
#include "fitting/slotfitting.h"

namespace
{

// The stored audiogram points of the own method's eleven frequencies (188 and
// 375 Hz are left out), and its MPO reference level.
constexpr int audiogramPoints[11] = { 0, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12 };
constexpr int16_t mpoReference = 100;
// What a quick fit of a program the maps do not hold answers.
constexpr int badProgramResult = 3;

// The own method's audiogram record of a 13-point audiogram row.
MQZAud ownMethodAudiogram(const int (&audiogram)[13])
{
    MQZAud record {};
    for (int i = 0; i < 11; ++i)
        record.element[i] = static_cast<int16_t>(audiogram[audiogramPoints[i]]);
    record.element[11] = mpoReference;
    return record;
}

QMap<QString, long> dumpable(const QMap<QString, int> &map)
{
    QMap<QString, long> values;
    for (auto entry = map.cbegin(); entry != map.cend(); ++entry)
        values.insert(entry.key(), entry.value());
    return values;
}

} // namespace

QuickFit::QuickFit(QuickFitSlot &slot, SlotFitting &fitting)
    : slot(slot)
    , fitting(fitting)
{
}

QString QuickFit::inputSelectionKey()
{
    return fittingFamily(slot.ampType()).inputSelectionKey;
}

bool QuickFit::hasAirConductionThreshold(const int (&audiogram)[13])
{
    for (int point : audiogramPoints) {
        if (audiogram[point] > 0)
            return true;
    }
    return false;
}

int QuickFit::ziderAzi(const int (&audiogram)[13], int program)
{
    if (program < 0 || program > 4)
        return badProgramResult;
    if (!hasAirConductionThreshold(audiogram)) {
        slot.reportMissingAudiogram();
        return noAudiogramResult;
    }
    applyInputResponse(program);
    if (!acceptAudiogram(audiogram)) {
        slot.reportRejectedAudiogram();
        return SlotFitting::rejectedAudiogramResult;
    }
    computeTargets();

    const QString inputKey = inputSelectionKey();
    const int count = slot.getProgramCount();
    int savedInputs[5] = { 0, 0, 0, 0, 0 };
    for (int p = 0; p < count; ++p)
        savedInputs[p] = slot.get_a_param(p, inputKey);

    const int result = fitInFirstProgram(program);

    // A family whose programs keep no such key (Calder) is given none.
    for (int p = 0; p < count; ++p)
        if (slot.programMaps()[size_t(p)].value(slot.ampType()).contains(inputKey))
            slot.set_a_param(static_cast<short>(p), inputKey, savedInputs[p]);
    PostFitCorrections(slot).correctZiderAziMatrixGain(program);
    const FitRefinement::RollOffs rollOffs = shapeResponse(program);
    if (result == 0)
        refine(program, rollOffs);
    logParameterMaps("ziderAzi(): Autofit complete", program);
    Log("Get_FR_Array.log", slot.getEarIndex())
        << " ziderAzi() into " << program << "         where mapParams[" << program << "] =\n"
        << dumpable(slot.programMaps()[program].value(slot.ampType()));
    return result;
}

bool QuickFit::acceptsAudiogram(const int (&audiogram)[13])
{
    const MQZAud record = ownMethodAudiogram(audiogram);
    return validateTargetAudiogram(&record) == 0;
}

bool QuickFit::acceptAudiogram(const int (&audiogram)[13])
{
    return fitting.acceptAudiogram(ownMethodAudiogram(audiogram));
}

void QuickFit::applyInputResponse(int program)
{
    // The quick fit's own result is the one that counts.
    static_cast<void>(slot.Set_Mic_Response(slot.isTelecoilProgram(program)
            ? slot.telecoilResponse(slot.telecoilName())
            : slot.microphoneResponse(slot.microphoneName())));
}

void QuickFit::computeTargets()
{
    if (fitting.usesNl2()) {
        // The session tells the user when the library cannot be reached and
        // logs any other failure; the fit goes on, as it always has.
        static_cast<void>(fitting.GetNL2Target(50));
        static_cast<void>(fitting.GetNL2Target(80));
        return;
    }
    fitting.computeOwnTargets();
}

// The maps go to the driver with the program in the first place; after the fit
// every program is read back and the driver's own image restored.
int QuickFit::fitInFirstProgram(int program)
{
    ProgramParameterMaps &maps = slot.programMaps();
    const int atcSlot = atcSlotInMaps();
    const ProgramParameterMaps working = maps;
    readInMapOrder(atcSlot);
    driverImage = maps;
    maps = working;
    if (program > 0)
        slot.SwapPrograms(0, program);
    // The quick fit's own result is the one that counts.
    static_cast<void>(slot.Set_Params());
    const int result = fitting.AutoFit(static_cast<short>(program));
    readInMapOrder(atcSlot);
    if (program > 0)
        slot.SwapPrograms(0, program);
    restoreDriverImage();
    return result;
}

void QuickFit::restoreDriverImage()
{
    ProgramParameterMaps &maps = slot.programMaps();
    const ProgramParameterMaps fitted = maps;
    maps = driverImage;
    // The quick fit's own result is the one that counts.
    static_cast<void>(slot.Set_Params());
    maps = fitted;
}

// Where the maps keep the automatic-telecoil program that a transfer exchanges
// with the driver's last slot, or -1 when no program is exchanged. Asked while
// the maps are in their own order: after a read the switch of a family that
// keeps it per program is no longer where the count says.
int QuickFit::atcSlotInMaps()
{
    const int atcProgram = slot.tempATCprogram();
    if (!slot.isATCenabled() || atcProgram < 1 || atcProgram > 4)
        return -1;
    return atcProgram - 1;
}

// A read fills only the keys of the driver's record, in the driver's order,
// which keeps the automatic-telecoil program in its last slot. The maps take
// that order for the read and go back to their own after it, so each program
// keeps its values of the keys the record lacks (its environment among them)
// and the image later given back to the driver keeps the maps' order.
void QuickFit::readInMapOrder(int atcSlot)
{
    const int lastSlot = slot.getMaxProgramCount() - 1;
    if (atcSlot >= 0)
        slot.SwapPrograms(atcSlot, lastSlot);
    // The quick fit's own result is the one that counts.
    static_cast<void>(slot.Get_Params());
    if (atcSlot >= 0)
        slot.SwapPrograms(atcSlot, lastSlot);
}

// Manufacturer 39 rolls off the low frequencies of model 146 and of open domes,
// and the high frequencies of model 146 only; every other maker the high
// frequencies always and the low ones for open domes.
FitRefinement::RollOffs QuickFit::shapeResponse(int program)
{
    constexpr int openDome = 7;
    PostFitCorrections corrections(slot);
    const bool openTip = slot.getTipVentTypeKrtSide() == openDome;
    if (slot.manufacturerId() != 39) {
        corrections.rollOffHighFrequencies(program);
        if (openTip)
            corrections.rollOffLowFrequencies(program);
        return { openTip, true };
    }
    if (slot.getModelId() == 146) {
        corrections.rollOffLowFrequencies(program);
        corrections.rollOffHighFrequencies(program);
        return { true, true };
    }
    if (openTip)
        corrections.rollOffLowFrequencies(program);
    return { openTip, false };
}

// The refinement goes beyond the quick fit as the drivers and the corrections
// define it (see FitRefinement); a family whose row names no controls to
// refine keeps the fit as the corrections leave it.
void QuickFit::refine(int program, FitRefinement::RollOffs rollOffs)
{
    if (fittingFamily(slot.ampType()).refinementKeys.isEmpty())
        return;
    FitRefinement(slot, fitting.fitTargetGains(), rollOffs).refine(program);
    restoreDriverImage();
}

void QuickFit::logParameterMaps(const QString &label, int program)
{
    const int type = slot.ampType();
    Log("GenericAmp.log", slot.getEarIndex()) << label << ", program #" << program << ": "
                                              << dumpable(slot.programMaps()[program].value(type));
    Log("GenericAmp.log", slot.getEarIndex())
        << label << ": " << dumpable(slot.configurationMaps().value(type));
}
