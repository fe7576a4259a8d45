#include "instrument/parametercompareignorelist.h"

const QMap<int, QStringList> &ParameterCompareIgnoreList::lists()
{
    static const QStringList cadmo { "VC_pos", "Dir_Spacing", "Cal_Input", "Mic_Cal",
        "PlatformID" };
    static const QStringList trimmers { "VC_pos", "T1_POS", "T2_POS", "T3_POS" };
    // Each name as the family's maps spell it ("Mic_Cal", Halcyra450's "VC_Pos"):
    // the database's comparison asks the same lists, and a name spelt otherwise
    // would never be passed over.
    static const QMap<int, QStringList> table {
        { 10, cadmo },
        { 20, cadmo },
        { 2,
            { "aux3", "trim_pos_1", "trim_pos_2", "trim_pos_3", "trim_pos_4", "VC_pos",
                "PlatformID" } },
        { 7, { "VC_pos", "Dir_Spacing", "T3_DIR", "Mic_Cal", "Cal_Input", "VC_Startup" } },
        { 18, trimmers },
        { 9, trimmers },
        { 16, trimmers },
        { 19, { "VC_pos" } },
        { 8, { "VC_Pos", "T1_POS", "T2_POS", "T3_POS" } },
        { 6, { "VC_pos", "Dir_Spacing", "Cal_Input", "Mic_Cal" } },
        { 1001, { "Cal_Input", "Dir_Spacing", "Mic_Cal" } },
        { 21,
            { "Cal_Input", "Dir_Spacing", "Mic_Cal", "T1_POS", "T2_POS", "VC_Pos", "Active_PGM" } },
        // The stored session leaves the volume-control map empty.
        { 23, { "VC_pos", "Dir_Spacing", "Cal_Input", "Mic_Cal", "PlatformID", "VC_Map" } },
    };
    return table;
}

bool isIgnoredCompareParameter(int ampType, const QString &name)
{
    for (const char *part : { "Reserved", "MANF", "AlgVer", "test", "Position", "EnvMod" }) {
        if (name.contains(QLatin1String(part), Qt::CaseInsensitive))
            return true;
    }
    return ParameterCompareIgnoreList::lists().value(ampType).contains(name);
}
