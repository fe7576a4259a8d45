#ifndef TESTS_CHIPCORE_CADMO_MODEL_FITHARNESS_H
#define TESTS_CHIPCORE_CADMO_MODEL_FITHARNESS_H

#include <cstdint>
#include <string>
#include <vector>

#include "chipcore/cadmo/cadmofitsteps.h"
#include "chipcore/drivertypes.h"

// The key of a numbered parameter, such as "BEQ3_gain".
std::string key(const char *prefix, int n, const char *suffix);

// Maps and scripted responses for the Cadmo fit steps: every evaluation at 90 dB
// answers o90, every other o50, and records VC_MAP and VC_pos as the fit held
// them.
struct FitHarness {
    ParamsMap config;
    ParamsMap mda;
    ParamsMap program;
    int16_t platformId = 10;
    FrArray o90 {};
    FrArray o50 {};
    std::vector<int32_t> vcMapSeen;
    std::vector<int32_t> vcPosSeen;

    CadmoFitSteps steps();
    // A response at 50 dB that lies excess dB above a flat target gain.
    void setO50Excess(float targetGain, float excess);
    // Gains that rise 4 dB a step to 4 kHz and fall to 30 and 26 dB above it, and
    // a response at 50 dB that meets the 750 Hz target and lies 10 dB above each
    // band's own target at the band's point (BEQ11 20 dB, BEQ12 30 dB), and far
    // above every target elsewhere.
    void setBandTargets(float *sng50);
};

#endif
