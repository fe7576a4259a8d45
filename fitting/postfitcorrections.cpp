/*
 * Reshapes one program's stored parameters after a fit, reading and writing named values through
 * the slot. The family row looked up by the slot's type decides which keys hold the band gains and
 * which kind of roll-off applies, so each public method branches on that row instead of on the
 * model. Each roll-off has a matching check that tests the same limits without writing; the two
 * must change together, or a shape just written would be reported as lost. The object keeps no
 * values between calls.
 */
#include "fitting/postfitcorrections.h"

#include <algorithm>

#include "app/log.h"
#include "fitting/correctionslot.h"
#include "fitting/fittingfamily.h"

namespace
{

// a - k, or 0 below 0, when that is less than the value; otherwise the value.
int limitedBelow(int a, int k, int value)
{
    // The comparison uses the unclamped difference and only the result is held at 0. With k = 3, a
    // = 10 and value 9 give 7, a = 10 and value 5 keep 5, and a = 2 with value 1 gives 0.
    const int limit = std::max(a - k, 0);
    return a - k < value ? limit : value;
}

} // namespace

PostFitCorrections::PostFitCorrections(CorrectionSlot &slot)
    : slot(slot)
{
}

int PostFitCorrections::read(int program, const char *key)
{
    return slot.get_a_param(program, key);
}

void PostFitCorrections::write(int program, const char *key, int value)
{
    slot.set_a_param(static_cast<short>(program), key, value);
}

// A model without a ceiling, or with one that is not a number, has 0.
int PostFitCorrections::matrixGainCeiling(int program)
{
    const QHash<QString, QString> &ceilings = slot.isTelecoilProgram(program)
        ? slot.telecoilMatrixGainCeilings()
        : slot.matrixGainCeilings();
    return ceilings.value(slot.getModelFamilyAndName()).toInt();
}

void PostFitCorrections::correctZiderAziMatrixGain(int program)
{
    const int ceiling = matrixGainCeiling(program);
    const QString key = fittingFamily(slot.ampType()).matrixGainKey;
    const int gain = slot.get_a_param(program, key);
    // A family whose programs have no such gain (Calder) has none to move.
    if (gain == -2)
        return;
    // Lower codes are louder, so a positive offset means the fit is louder than the model allows.
    // With ceiling 5 and gain 2 the offset is 3: the bands go up by 1 and the matrix gain is set
    // to 5. A gain already at or above the ceiling code is left alone, so a repeated call moves
    // nothing once the ceiling is stored.
    const int offset = ceiling - gain;
    Log("GenericAmp.log", slot.getEarIndex())
        << "correctZiderAziMatrixGain(" << program << "): ceiling: " << ceiling
        << ", Matrix Gain: " << gain << ", offset: " << offset;
    if (gain < ceiling) {
        adjustAllBeqs(program, offset);
        slot.set_a_param(static_cast<short>(program), key, ceiling);
    }
}

void PostFitCorrections::adjustAllBeqs(int program, int offset)
{
    // Integer division drops the odd code: offsets 2 and 3 both give a step of 1, and an offset of
    // 1 leaves the bands as they are.
    const int step = offset / 2;
    Log("GenericAmp.log", slot.getEarIndex())
        << "adjustAllBeqs(): program " << program << ": " << offset
        << "dB offset equals BEQ adjustment of " << step;
    for (const QString &key : bandGainKeys(fittingFamily(slot.ampType()).bandGains))
        slot.set_a_param(static_cast<short>(program), key, slot.get_a_param(program, key) + step);
}

void PostFitCorrections::rollOffLowFrequencies(int program)
{
    const FittingFamily &family = fittingFamily(slot.ampType());
    switch (family.lowRollOff) {
    case LowRollOff::highPassFilter:
        write(program, "hp_filter_corner", 2);
        write(program, "hp_filter_order", 1);
        break;
    // The sixteen-band families spell their band keys differently from the numbered-band ones, so
    // the key set has to follow the band gain kind.
    case LowRollOff::bottomBands:
        if (family.bandGains == BandGainKeys::sixteenBands)
            lowerBottomBands(program, "BEQ_Gain_1", "BEQ_Gain_2", "BEQ_Gain_3");
        else
            lowerBottomBands(program, "BEQ1_gain", "BEQ2_gain", "BEQ3_gain");
        break;
    case LowRollOff::lowCut:
        write(program, "Low_Cut", 2);
        break;
    case LowRollOff::none:
        break;
    }
}

void PostFitCorrections::lowerBottomBands(
    int program, const char *band1, const char *band2, const char *band3)
{
    // Band 3 is the reference and is never written, which makes a second run give the same result.
    // A band 3 of 8 puts band 2 at 3; a band 3 of 4 puts it at 0.
    const int x = read(program, band3);
    write(program, band1, 0);
    write(program, band2, std::max(x - 5, 0));
}

void PostFitCorrections::rollOffHighFrequencies(int program)
{
    Log("GenericAmp.log", slot.getEarIndex()) << "rollOffHighFrequencies(): program " << program;
    const FittingFamily &family = fittingFamily(slot.ampType());
    switch (family.highRollOff) {
    case HighRollOff::equalizerTop:
        limitTopVo1(program);
        break;
    case HighRollOff::topBands:
        if (family.bandGains == BandGainKeys::sixteenBands)
            limitTopBands(program, "BEQ_Gain_13", "BEQ_Gain_14", "BEQ_Gain_15", "BEQ_Gain_16");
        else
            limitTopBands(program, "BEQ9_gain", "BEQ10_gain", "BEQ11_gain", "BEQ12_gain");
        break;
    case HighRollOff::none:
        break;
    }
}

// Compares the stored values with what rollOffLowFrequencies would write. A family without a low
// roll-off has no shape to lose and answers true.
bool PostFitCorrections::keepsLowRollOff(int program)
{
    const FittingFamily &family = fittingFamily(slot.ampType());
    switch (family.lowRollOff) {
    case LowRollOff::highPassFilter:
        return read(program, "hp_filter_corner") == 2 && read(program, "hp_filter_order") == 1;
    case LowRollOff::bottomBands: {
        const bool sixteen = family.bandGains == BandGainKeys::sixteenBands;
        const int band1 = read(program, sixteen ? "BEQ_Gain_1" : "BEQ1_gain");
        const int band2 = read(program, sixteen ? "BEQ_Gain_2" : "BEQ2_gain");
        const int band3 = read(program, sixteen ? "BEQ_Gain_3" : "BEQ3_gain");
        return band1 == 0 && band2 == std::max(band3 - 5, 0);
    }
    case LowRollOff::lowCut:
        return read(program, "Low_Cut") == 2;
    case LowRollOff::none:
        break;
    }
    return true;
}

// Counterpart of rollOffHighFrequencies, choosing the same keys by the same family row; without a
// high roll-off the answer is true.
bool PostFitCorrections::keepsHighRollOff(int program)
{
    const FittingFamily &family = fittingFamily(slot.ampType());
    switch (family.highRollOff) {
    case HighRollOff::equalizerTop:
        return topVo1Limited(program);
    case HighRollOff::topBands:
        if (family.bandGains == BandGainKeys::sixteenBands)
            return topBandsLimited(
                program, "BEQ_Gain_13", "BEQ_Gain_14", "BEQ_Gain_15", "BEQ_Gain_16");
        return topBandsLimited(program, "BEQ9_gain", "BEQ10_gain", "BEQ11_gain", "BEQ12_gain");
    case HighRollOff::none:
        break;
    }
    return true;
}

// The top band falls 7 codes below band a, 11 for model 146 of manufacturer 39.
int PostFitCorrections::topBandFall()
{
    return slot.manufacturerId() == 39 && slot.getModelId() == 146 ? 11 : 7;
}

void PostFitCorrections::limitTopBands(
    int program, const char *a, const char *b, const char *c, const char *d)
{
    // Every limit refers to band a, which stays unchanged, so the bands do not cascade. With a =
    // 10, b is held to 10, c to 7 and d to 3; where the fall is 11, d is held to 0.
    const int va = read(program, a);
    const int vb = read(program, b);
    const int vc = read(program, c);
    const int vd = read(program, d);
    write(program, b, std::min(va, vb));
    write(program, c, limitedBelow(va, 3, vc));
    write(program, d, limitedBelow(va, topBandFall(), vd));
}

bool PostFitCorrections::topBandsLimited(
    int program, const char *a, const char *b, const char *c, const char *d)
{
    const int va = read(program, a);
    const int vc = read(program, c);
    const int vd = read(program, d);
    // A band passes when limiting it would return its own value, so values below the limits pass
    // too.
    return read(program, b) <= va && limitedBelow(va, 3, vc) == vc
        && limitedBelow(va, topBandFall(), vd) == vd;
}

// The high cut is switched on when it is off.
void PostFitCorrections::limitTopVo1(int program)
{
    const int a = read(program, "EQ4000_gain");
    const int b = read(program, "EQ5000_gain");
    const int c = read(program, "EQ6500_gain");
    const int lp = read(program, "lp_filter_corner");
    // With 6 at 4000, the 5000 gain is held to 6 and the 6500 gain to 5. A filter corner above 0
    // is kept, so an existing high cut is not changed.
    write(program, "EQ5000_gain", std::min(a, b));
    write(program, "EQ6500_gain", limitedBelow(a, 1, c));
    write(program, "lp_filter_corner", lp > 0 ? lp : 1);
}

bool PostFitCorrections::topVo1Limited(int program)
{
    const int a = read(program, "EQ4000_gain");
    const int c = read(program, "EQ6500_gain");
    return read(program, "EQ5000_gain") <= a && limitedBelow(a, 1, c) == c
        && read(program, "lp_filter_corner") > 0;
}
