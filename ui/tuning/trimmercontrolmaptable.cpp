// The trimmer map: per family the number of trimmers, the parameters a trimmer
// may drive with the configuration key naming the driving trimmer, and the
// keys of the trimmers' directions. One table serves both sides.
#include "ui/tuning/trimmercontrolmap.h"

#include "app/quilldata.h"
#include "instrument/amptypecode.h"
#include "instrument/family.h"

using namespace AmpTypeCode;

namespace {

const QList<TrimmerMapRow> vo1Rows{
    {"hp_filter_order", "Low Cut Slope", "HPFO_MAP"},
    {"hp_filter_corner", "Low Cut Corner", "HPFC_MAP"},
    {"lp_filter_corner", "High Cut", "LPF_MAP"},
    {"feedback_notch", "Feedback Notch", "FBN_MAP"},
    {"HC_threshold", "High Channel - Threshold", "HCTH_MAP"},
    {"HC_ratio", "High Channel - Ratio", "HCR_MAP"},
    {"LC_threshold", "Low Channel - Threshold", "LCTH_MAP"},
    {"LC_ratio", "Low Channel - Ratio", "LCR_MAP"},
    {"NA", "Alternative Volume Control", "TG_MAP"},
    {"MPO_level", "AGC-0 Threshold (MPO)", "MPO_MAP"},
};

const QList<TrimmerMapRow> halcyra450Rows{
    {"High_Cut", "High Cut", "HC_MAP"},
    {"Low_Cut", "Low Cut", "LC_MAP"},
    {"threshold", "Compression Threshold", "TK_MAP"},
    {"MPO_level", "AGC-0 Threshold (MPO)", "MPO_MAP"},
};

const QList<TrimmerMapRow> halcyraRows = halcyra450Rows + QList<TrimmerMapRow>{
    {"FB_Notch", "Feedback Notch Frequency", "FBN_MAP"},
};

const QList<TrimmerMapRow> velion4Rows{
    {"High_Cut", "High Cut", "MAP_HC"},
    {"Low_Cut", "Low Cut", "MAP_LC"},
    {"MPO_level", "MPO Level", "MAP_MPO"},
    {"threshold", "Compression Threshold", "MAP_TK"},
};

} // namespace

QString trimmerPositionKey(int side, int trimmer)
{
    const QString pattern = glb_data.slot(side - 1).ampType() == typeVO1 ? "trim_pos_%1" : "T%1_POS";
    return pattern.arg(trimmer);
}

int TrimmerControlMap::mapAmpType()
{
    return glb_data.ha1.ampType() != -1 ? glb_data.ha1.ampType() : glb_data.ha2.ampType();
}

void TrimmerControlMap::buildTrimmerMap()
{
    trimmerMap.clear();
    dirKeys.clear();
    QString dirPattern = "T%1_DIR";
    numberOfTrimmers = qint16(familyValues(mapAmpType()).trimmers);
    switch (mapAmpType()) {
    case typeVO1:
        trimmerMap = vo1Rows;
        dirPattern = "trim_dir_%1";
        break;
    case typeHalcyra450: case typeTarn: case typeTarnNr: trimmerMap = halcyra450Rows; break;
    case typeHalcyra: trimmerMap = halcyraRows; break;
    case typeVelion4: trimmerMap = velion4Rows; break;
    default: break;
    }
    numberOfParams = qint16(trimmerMap.size());
    for (int k = 1; k <= numberOfTrimmers; ++k)
        dirKeys << dirPattern.arg(k);
}
