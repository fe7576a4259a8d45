#ifndef FITTING_NL2SESSION_H
#define FITTING_NL2SESSION_H

#include <memory>

#include <QString>

#include "app/log.h"
#include "fitting/nl2audiogram.h"
#include "fitting/nl2channellayout.h"
#include "fitting/nl2inputs.h"
#include "fitting/nl2library.h"
#include "fitting/nl2targets.h"

class FittingSlot;

// One NAL-NL2 target computation of one slot: a fresh binding for its length, the
// inputs, the audiograms, the result buffers, the error sum and the log lines
// that the coupler and the real-ear computations share.
class Nl2Session
{
public:
    explicit Nl2Session(FittingSlot &slot);
    ~Nl2Session();

    // Loads the library. When it cannot be loaded: the binding is released,
    // NAL-NL2 is marked unusable, the user is warned and false is answered.
    [[nodiscard]] bool connect(bool offerDontShowAgain);
    Nl2Library &library() { return *binding; }
    // A record of the slot's "nl2.log".
    Log log() const;
    // "Left" or "Right".
    QString sideName() const;
    bool highLevel(int level) const { return level > 65; }

    void gatherCouplerInputs();
    void gatherRealEarInputs();
    // Prepares the audiograms and logs "NL2BC zeroed = ".
    void prepareAudiograms();
    void logStoredAudiogram(const char *name, const int *row) const;
    void logPreparedAudiograms() const;
    // False for an amplifier type without a layout.
    [[nodiscard]] bool pickLayout();
    void logInputs(bool realEar) const;
    void add(int result) { errorSum += result; }
    // The library calls both computations make, each result added to the sum.
    void callBandwidths();
    void callCentres();
    // The predicted individual RECD becomes the one in use.
    void callRecd();
    // Compression thresholds, the option setters and the compression ratios.
    void callThresholdsOptionsAndRatios();
    void callMpo();
    void logErrorSum() const;
    // The 19-point result lines "<name>[i] (<Hz>Hz) = " or, without a grid, "<name>[i] = ".
    void logGrid(const char *name, const double *values, bool withHz) const;
    void logCrossovers() const;
    // The layout's centre indices, count lines of them.
    void logCentres(const char *name, int count) const;
    void logCalculatedCentres(const char *name, int count) const;
    // The ratios, output limits and single fields of an 8-channel record.
    void logEightChannelFields(const NL2_8ChTarget &record) const;

    // The eleven target-point gains of a 19-point result, as floats.
    static void targetPointGains(const double *grid, float *gains);
    static short toShort(double value);

    FittingSlot &slot;
    Nl2Inputs inputs;
    Nl2Audiograms audiograms {};
    Nl2ChannelLayout layout;
    // The library reads one fewer crossover than channels; zeros after the layout's.
    double crossovers[18] = {};
    int centres[18] = {};
    double gains[19] = {};
    double ratios[19] = {};
    double thresholds[19] = {};
    double mpo[19] = {};
    double recd[9] = {};
    double reur[19] = {};
    int calculatedCentres[19] = {};
    int calculate[19];
    int work[19] = {};
    int errorSum = 0;

private:
    int side;
    int ear;
    std::unique_ptr<Nl2Library> binding;
};

#endif
