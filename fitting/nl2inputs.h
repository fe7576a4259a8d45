#ifndef FITTING_NL2INPUTS_H
#define FITTING_NL2INPUTS_H

// The NAL-NL2 input options of one computation; the option labels give each
// value's meaning.
struct Nl2Inputs {
    int AidType = 0;
    int TubingType = 0;
    int VentType = 0;
    int Coupler = 0;
    int FittingDepth = 0;
    int NumberOfAids = 0;
    int Gender = 2;
    int AdultOrChild = 0;
    // The client's birth date is never passed: the library works from the adult
    // default (0, or a fixed adult date for the real-ear targets).
    int DOB = 0;
    int Experience = 1;
    int CompSpeed = 2;
    int TonalLanguage = 0;
    int BandWidth = 1;
    int GainSelection = 0;
    int SoundDirection = 0;
    int MicPosition = 1;
    int LimitingType = 1;
    int MpoType = 1;
    int RECDmeastype = 0;
    int TargetType = 0;
};

#endif
