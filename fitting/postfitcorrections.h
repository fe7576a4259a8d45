#ifndef FITTING_POSTFITCORRECTIONS_H
#define FITTING_POSTFITCORRECTIONS_H

class CorrectionSlot;

// The corrections of one program right after the driver has fitted it: the
// matrix gain held to the model's ceiling for automatic fits (half the
// difference moved into the band gains), and the roll-offs of the low and the
// high frequencies. They change only the program's map.
class PostFitCorrections
{
public:
    explicit PostFitCorrections(CorrectionSlot &slot);

    void correctZiderAziMatrixGain(int program);
    // Every band gain of the family up by half the offset (in matrix gain codes),
    // truncated toward zero.
    void adjustAllBeqs(int program, int offset);
    void rollOffLowFrequencies(int program);
    void rollOffHighFrequencies(int program);
    // Whether the program's bands or filters still have the shape that the
    // roll-off gives them: rolling off again would change nothing.
    bool keepsLowRollOff(int program);
    bool keepsHighRollOff(int program);
    // The loudest matrix gain (the lowest code) that the model allows an
    // automatic fit of the program.
    int matrixGainCeiling(int program);

private:
    // Low-cut shape of the band-gain families: band 1 off, band 2 five codes
    // below band 3.
    void lowerBottomBands(int program, const char *band1, const char *band2, const char *band3);
    // Bands b, c and d limited against band a.
    void limitTopBands(int program, const char *a, const char *b, const char *c, const char *d);
    bool topBandsLimited(int program, const char *a, const char *b, const char *c, const char *d);
    // How far below band a the top band is limited.
    int topBandFall();
    void limitTopVo1(int program);
    bool topVo1Limited(int program);
    int read(int program, const char *key);
    void write(int program, const char *key, int value);

    CorrectionSlot &slot;
};

#endif
