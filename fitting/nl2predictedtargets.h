#ifndef FITTING_NL2PREDICTEDTARGETS_H
#define FITTING_NL2PREDICTEDTARGETS_H

class FittingSlot;
class Nl2Session;

// The NAL-NL2 prescription of one slot for one input level as predicted 2-cc
// coupler gains, into the family's NAL-NL2 target record and the own method's
// target curves.
class Nl2PredictedTargets
{
public:
    explicit Nl2PredictedTargets(FittingSlot &slot);

    // -1 when the library cannot be loaded or the family has no layout or no
    // record; otherwise the sum of the library results (0: all succeeded). A
    // level of 65 or less is the 50-dB level.
    [[nodiscard]] int GetNL2TargetPredicted(int level);

    // With a vent (types 3 to 6) the gains at 125 to 800 Hz never fall with
    // rising frequency.
    static void limitVentedLowFrequencyGain(float gains[11], int ventType);

private:
    void callLibrary(Nl2Session &session, int level);
    void logResults(const Nl2Session &session);
    [[nodiscard]] bool fillRecord(Nl2Session &session, int level);

    FittingSlot &slot;
};

#endif
