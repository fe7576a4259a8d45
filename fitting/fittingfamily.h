#ifndef FITTING_FITTINGFAMILY_H
#define FITTING_FITTINGFAMILY_H

#include <cstdint>

#include <QStringList>

#include "fitting/nl2channellayout.h"

class ProgramParameters;

// The library entry that the automatic fits of a family call, to a NAL-NL2
// target or to the own prescription.
enum class FitEntry {
    none,
    vx, // the VX library's plain record, without the averaged output limit
    vx3,
    brisko,
    halcyra450,
    tarn, // after the output limit of program 1 is set to 0
    tarnNr, // likewise
    halcyra,
    cadmo, // the eight-channel record with the ear mould (NAL-NL2), the plain one (own)
    velion8,
    varnellEg, // with the data version of the instrument's manufacturer data
    velion4,
    calder, // the Calder sequence of its parameters and active program
    velion6,
    velion16, // the own prescription only: no NAL-NL2 record has sixteen channels
};

// The band gains that a change of the matrix gain moves and the roll-offs
// lower or limit: none, the VO1's equalizer gains, "BEQ1_gain" to
// "BEQ12_gain", or "BEQ_Gain_1" to "BEQ_Gain_16".
enum class BandGainKeys { none, equalizer, twelveBands, sixteenBands };

// How an open fitting rolls off the low frequencies: not at all, by the
// high-pass filter, by the bottom three band gains, or by the low cut.
enum class LowRollOff { none, highPassFilter, bottomBands, lowCut };

// How the high frequencies are limited: not at all, by the equalizer's top
// gains and the low-pass filter, or by the top four band gains.
enum class HighRollOff { none, equalizerTop, topBands };

// What the fitting does differently per instrument family, one row per family
// code (fittingfamily.cpp); a code that names no family has the defaults,
// which fit nothing.
struct FittingFamily {
    int ampType = -1;

    // The automatic fits.
    FitEntry fit = FitEntry::none;
    int16_t dataVersion = 1; // the data version the fits pass
    int nl2Record = 0; // the channels of the NAL-NL2 record the fits take (2, 4, 6, 8); 0: none
    bool nl2ForManufacturer39 = false; // NAL-NL2 offered for the instruments of manufacturer 39 too
    bool realEarTargets = false; // has NAL-NL2 real-ear targets
    const char *realEarHeader = ""; // the log's header of those targets

    // The channel layout that NAL-NL2 is told; a layout of no channels: none.
    Nl2ChannelLayout nl2Layout;
    bool programCrossover = false; // the first crossover is the active program's

    // The environment preset of a program for the environment code; null: none.
    void (*environmentPreset)(ProgramParameters &, int program, int code) = nullptr;

    // The corrections after a fit.
    BandGainKeys bandGains = BandGainKeys::none;
    LowRollOff lowRollOff = LowRollOff::none;
    HighRollOff highRollOff = HighRollOff::none;
    const char *matrixGainKey = "matrix_gain";
    const char *inputSelectionKey = "input_mux";

    // The controls that the quick fit's refinement turns besides the band and
    // matrix gains (compression ratios and knees, cut filters); none: the
    // family's quick fit ends with the corrections, unrefined.
    QStringList refinementKeys;
};

// The row of the family code.
const FittingFamily &fittingFamily(int ampType);
// The keys of a set of band gains, in the order in which a change of the
// matrix gain adjusts them; none for a family without.
QStringList bandGainKeys(BandGainKeys bands);

#endif
