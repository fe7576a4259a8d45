#ifndef FITTING_QUICKFIT_H
#define FITTING_QUICKFIT_H

#include <QString>

#include "fitting/fitrefinement.h"
#include "fitting/quickfitslot.h"

class SlotFitting;

// Fits one program of a slot to targets computed afresh from the audiogram. The
// driver fits into its first program, so the program is moved there for the
// fit and home again; the driver then gets back the image it held before, and
// only the slot's maps carry the fit, corrected afterwards. Nothing is written
// to the instrument.
class QuickFit
{
public:
    // What a quick fit answers for an ear without an air-conduction threshold;
    // no driver result takes this value.
    static constexpr int noAudiogramResult = -3;

    QuickFit(QuickFitSlot &slot, SlotFitting &fitting);

    // Whether the audiogram row holds a threshold that the prescription counts
    // as measured (above 0 dB HL at one of its frequencies). Without one the
    // targets would be a hearing ear's, and the fit a failure shown as success.
    static bool hasAirConductionThreshold(const int (&audiogram)[13]);
    // Whether the prescription accepts the audiogram row (every threshold within
    // -20 to 120 dB HL); a refused row is not fitted.
    static bool acceptsAudiogram(const int (&audiogram)[13]);

    // The automatic fit's result; the rejected-audiogram result when the
    // audiogram cannot be fitted to, 3 for a program outside 0 to 4 and
    // noAudiogramResult for an audiogram without thresholds, each with nothing
    // fitted.
    int ziderAzi(const int (&audiogram)[13], int program);
    // The program's map and the configuration map, one record each.
    void logParameterMaps(const QString &label, int program);

private:
    [[nodiscard]] bool acceptAudiogram(const int (&audiogram)[13]);
    void applyInputResponse(int program);
    void computeTargets();
    [[nodiscard]] int fitInFirstProgram(int program);
    int atcSlotInMaps();
    void readInMapOrder(int atcSlot);
    // The driver gets the image it held before the fit; the maps keep theirs.
    void restoreDriverImage();
    FitRefinement::RollOffs shapeResponse(int program);
    void refine(int program, FitRefinement::RollOffs rollOffs);
    QString inputSelectionKey();

    QuickFitSlot &slot;
    SlotFitting &fitting;
    ProgramParameterMaps driverImage;
};

#endif
