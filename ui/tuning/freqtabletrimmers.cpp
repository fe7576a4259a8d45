// Which of the instrument's trimmers controls a parameter of the fitting
// table, where that trimmer stands and the colour that marks it.
#include "ui/tuning/freqtable.h"

#include "app/quilldata.h"
#include "instrument/amptypecode.h"

using namespace AmpTypeCode;

namespace {

// A parameter and the configuration key whose value names its trimmer.
struct TrimmerMapEntry {
    const char *parameter;
    const char *mapKey;
};

const QVector<TrimmerMapEntry> vo1Map{{"hp_filter_order", "HPFO_MAP"}, {"hp_filter_corner", "HPFC_MAP"},
                                      {"lp_filter_corner", "LPF_MAP"}, {"feedback_notch", "FBN_MAP"},
                                      {"MPO_level", "MPO_MAP"},        {"HC_threshold", "HCTH_MAP"},
                                      {"HC_ratio", "HCR_MAP"},         {"LC_threshold", "LCTH_MAP"},
                                      {"LC_ratio", "LCR_MAP"}};
const QVector<TrimmerMapEntry> tarnMap{
    {"High_Cut", "HC_MAP"}, {"Low_Cut", "LC_MAP"}, {"MPO_level", "MPO_MAP"}, {"threshold", "TK_MAP"}};
const QVector<TrimmerMapEntry> halcyraMap{{"High_Cut", "HC_MAP"},
                                          {"Low_Cut", "LC_MAP"},
                                          {"FB_Notch", "FBN_MAP"},
                                          {"MPO_level", "MPO_MAP"},
                                          {"threshold", "TK_MAP"}};
const QVector<TrimmerMapEntry> velion4Map{
    {"High_Cut", "MAP_HC"}, {"Low_Cut", "MAP_LC"}, {"MPO_level", "MAP_MPO"}, {"threshold", "MAP_TK"}};

const QVector<TrimmerMapEntry> *trimmerMapOf(int ampType)
{
    switch (ampType) {
    case typeVO1:
        return &vo1Map;
    case typeHalcyra450:
    case typeTarn:
    case typeTarnNr:
        return &tarnMap;
    case typeHalcyra:
        return &halcyraMap;
    case typeVelion4:
        return &velion4Map;
    default:
        return nullptr;
    }
}

} // namespace

// Any trimmer number above 0 counts; the number is left in mappedTrimmer.
bool freqTable::isMappedToTrimmer(const QString &key)
{
    const QVector<TrimmerMapEntry> *map = trimmerMapOf(amp->ampType());
    if (!map) {
        mappedTrimmer = 0;
        return false;
    }
    for (const TrimmerMapEntry &entry : *map) {
        if (key == QLatin1String(entry.parameter)) {
            mappedTrimmer = amp->get_a_config(entry.mapKey);
            return mappedTrimmer > 0;
        }
    }
    return false;
}

// Given like a stored value of the parameter the trimmer controls.
int freqTable::trimmerPosition(int trimmer) const
{
    const QString pattern = amp->ampType() == typeVO1 ? "trim_pos_%1" : "T%1_POS";
    return amp->get_a_config(pattern.arg(trimmer));
}

QColor freqTable::trimmerColor(int trimmer)
{
    switch (trimmer) {
    case 1:
        return QColor("red");
    case 2:
        return QColor("yellow");
    case 3:
        return QColor("blue");
    case 4:
        return QColor("green");
    default:
        return QColor();
    }
}
