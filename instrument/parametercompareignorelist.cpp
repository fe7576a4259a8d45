#include "instrument/parametercompareignorelist.h"

QMap<int, QStringList> &ParameterCompareIgnoreList::lists()
{
    static QMap<int, QStringList> table;
    return table;
}

void ParameterCompareIgnoreList::fill()
{
    const QStringList cadmo{"VC_pos", "Dir_Spacing", "Cal_Input", "Mic_Cal", "PlatformID"};
    const QStringList trimmers{"VC_pos", "T1_POS", "T2_POS", "T3_POS"};
    QMap<int, QStringList> &table = lists();
    table.insert(10, cadmo);
    table.insert(20, cadmo);
    table.insert(2, {"aux3", "trim_pos_1", "trim_pos_2", "trim_pos_3", "trim_pos_4", "VC_pos", "PlatformID"});
    table.insert(7, {"VC_pos", "Dir_Spacing", "T3_DIR", "Mic_Cal", "Cal_Input", "VC_Startup"});
    table.insert(18, trimmers);
    table.insert(9, trimmers);
    table.insert(16, trimmers);
    table.insert(19, {"VC_pos"});
    table.insert(8, {"VC_Pos", "T1_POS", "T2_POS", "T3_POS"});
    table.insert(6, {"VC_pos", "Dir_Spacing", "Cal_Input", "Mic_Cal"});
    table.insert(1001, {"Cal_Input", "Dir_Spacing", "Mic_Cal"});
    table.insert(21, {"Cal_Input", "Dir_Spacing", "Mic_Cal", "T1_POS", "T2_POS", "VC_Pos", "Active_PGM"});
    table.insert(23, cadmo);
}

bool isIgnoredCompareParameter(int ampType, const QString &name)
{
    for (const char *part : {"Reserved", "MANF", "AlgVer", "test", "Position", "EnvMod"}) {
        if (name.contains(QLatin1String(part), Qt::CaseInsensitive))
            return true;
    }
    return ParameterCompareIgnoreList::lists().value(ampType).contains(name);
}
