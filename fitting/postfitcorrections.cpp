#include "fitting/postfitcorrections.h"

#include <algorithm>

#include <QStringList>
#include <QVector>

#include "app/log.h"
#include "fitting/correctionslot.h"
#include "instrument/amptypecode.h"

using namespace AmpTypeCode;

namespace
{

QString matrixGainKey(int ampType)
{
    return ampType == typeVelion16 ? "Matrix_Gain" : "matrix_gain";
}

// The band gains in the order they are adjusted; none for the other families.
QStringList bandGainKeys(int ampType)
{
    static const QVector<int> numberedBands
        = { 5, 6, 7, 8, 9, 10, 16, 18, 19, 20, 21, 23, 1000, 1001 };
    QStringList keys;
    if (ampType == typeVO1) {
        keys = QStringList { "EQ1000_gain", "EQ1500_gain", "EQ2000_gain", "EQ2500_gain",
            "EQ3000_gain", "EQ3500_gain", "EQ4000_gain", "EQ4500_gain", "EQ5000_gain",
            "EQ6500_gain" };
    } else if (ampType == typeVelion16) {
        for (int band = 1; band <= 16; ++band)
            keys << QString("BEQ_Gain_%1").arg(band);
    } else if (numberedBands.contains(ampType)) {
        for (int band = 1; band <= 12; ++band)
            keys << QString("BEQ%1_gain").arg(band);
    }
    return keys;
}

// a - k, or 0 below 0, when that is less than the value; otherwise the value.
int limitedBelow(int a, int k, int value)
{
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
    const QString key = matrixGainKey(slot.ampType());
    const int gain = slot.get_a_param(program, key);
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
    const int step = offset / 2;
    Log("GenericAmp.log", slot.getEarIndex())
        << "adjustAllBeqs(): program " << program << ": " << offset
        << "dB offset equals BEQ adjustment of " << step;
    for (const QString &key : bandGainKeys(slot.ampType()))
        slot.set_a_param(static_cast<short>(program), key, slot.get_a_param(program, key) + step);
}

void PostFitCorrections::rollOffLowFrequencies(int program)
{
    switch (slot.ampType()) {
    case typeVO1:
        write(program, "hp_filter_corner", 2);
        write(program, "hp_filter_order", 1);
        break;
    case typeDO2:
    case typeVX3:
    case typeBrisko:
    case typeCadmo:
    case typeCadmo4:
    case typeVelion8:
    case typeDO2_Special:
    case typeVelion6:
        lowerBottomBands(program, "BEQ1_gain", "BEQ2_gain", "BEQ3_gain");
        break;
    case typeVelion16:
        lowerBottomBands(program, "BEQ_Gain_1", "BEQ_Gain_2", "BEQ_Gain_3");
        break;
    case typeHalcyra450:
    case typeTarn:
    case typeTarnNr:
    case typeHalcyra:
    case typeVarnellEg:
    case typeVelion4:
        write(program, "Low_Cut", 2);
        break;
    default:
        break;
    }
}

void PostFitCorrections::lowerBottomBands(
    int program, const char *band1, const char *band2, const char *band3)
{
    const int x = read(program, band3);
    write(program, band1, 0);
    write(program, band2, std::max(x - 5, 0));
}

void PostFitCorrections::rollOffHighFrequencies(int program)
{
    Log("GenericAmp.log", slot.getEarIndex()) << "rollOffHighFrequencies(): program " << program;
    switch (slot.ampType()) {
    case typeVO1:
        limitTopVo1(program);
        break;
    case typeDO2:
    case typeVX3:
    case typeBrisko:
    case typeTarn:
    case typeCadmo:
    case typeTarnNr:
    case typeHalcyra:
    case typeVarnellEg:
    case typeCadmo4:
    case typeVelion4:
    case typeVelion8:
    case typeDO2_Special:
    case typeVelion6:
        limitTopBands(program, "BEQ9_gain", "BEQ10_gain", "BEQ11_gain", "BEQ12_gain");
        break;
    case typeVelion16:
        limitTopBands(program, "BEQ_Gain_13", "BEQ_Gain_14", "BEQ_Gain_15", "BEQ_Gain_16");
        break;
    default:
        break;
    }
}

// The top band falls 7 codes below band a, 11 for model 146 of manufacturer 39.
void PostFitCorrections::limitTopBands(
    int program, const char *a, const char *b, const char *c, const char *d)
{
    const int va = read(program, a);
    const int vb = read(program, b);
    const int vc = read(program, c);
    const int vd = read(program, d);
    write(program, b, std::min(va, vb));
    write(program, c, limitedBelow(va, 3, vc));
    const int k = slot.manufacturerId() == 39 && slot.getModelId() == 146 ? 11 : 7;
    write(program, d, limitedBelow(va, k, vd));
}

// The high cut is switched on when it is off.
void PostFitCorrections::limitTopVo1(int program)
{
    const int a = read(program, "EQ4000_gain");
    const int b = read(program, "EQ5000_gain");
    const int c = read(program, "EQ6500_gain");
    const int lp = read(program, "lp_filter_corner");
    write(program, "EQ5000_gain", std::min(a, b));
    write(program, "EQ6500_gain", limitedBelow(a, 1, c));
    write(program, "lp_filter_corner", lp > 0 ? lp : 1);
}
