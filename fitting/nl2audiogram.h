#ifndef FITTING_NL2AUDIOGRAM_H
#define FITTING_NL2AUDIOGRAM_H

// The three audiograms handed to NAL-NL2, at 250, 500, 1000, 1500, 2000, 3000,
// 4000, 6000 and 8000 Hz in dB HL: this ear's air and bone conduction and the
// other ear's air conduction.
struct Nl2Audiograms {
    double ac[9];
    double bc[9];
    double acOther[9];
    // The bone conduction had no value at all and is this ear's air conduction.
    bool bcZeroed;
};

// Builds them from the stored 13-point audiograms (-15 for no value): gaps are
// filled, the nine points picked, and an empty other ear or bone conduction takes
// this ear's air conduction.
class Nl2Audiogram
{
public:
    // The stored audiogram's points, Hz.
    static const int pointHz[13];

    static Nl2Audiograms prepare(const int *ac, const int *acOther, const int *bc);
    // Fills every gap: -1 when no point has a value (nothing changed), else 0.
    [[nodiscard]] static int interpolateAudiogram(double values[13]);
    // Fills the gaps from index start on, linearly in hertz between measured points.
    static void interpolateAudiogramFrom(double values[13], int start);
};

#endif
