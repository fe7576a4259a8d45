#ifndef FITTING_NL2REALEARTARGETS_H
#define FITTING_NL2REALEARTARGETS_H

class FittingSlot;
class Nl2Session;

// The NAL-NL2 prescription of one slot for one input level as real-ear insertion
// gains, turned into coupler targets by the model's CORFIG correction. Used in
// place of the predicted coupler gains for manufacturer 39.
class Nl2RealEarTargets
{
public:
    explicit Nl2RealEarTargets(FittingSlot &slot);

    // -1 when the library cannot be loaded, 0 for a family without a layout here
    // (nothing called), otherwise the sum of the library results.
    [[nodiscard]] int GetNL2TargetRealEarWithCorfig(int level);
    // Adds the model's correction table to the gains and applies the vented limit:
    // 1, or 0 for a model without a table (gains unchanged).
    [[nodiscard]] int applyTqmCorfigToTarget(float gains[11], int tubingType, int ventType);

private:
    void callLibrary(Nl2Session &session, int level);
    void logResults(const Nl2Session &session, int level);
    void correctAndStore(Nl2Session &session, float *gains, const char *name, bool high);
    void fill4Channels(Nl2Session &session, int level);
    void fill8Channels(Nl2Session &session, int level);
    const float *corfigTable(int tubingType, int ventType);

    FittingSlot &slot;
};

#endif
