#include "database/clienttables.h"

#include <QCoreApplication>

#include "app/quilldata.h"

const QVector<ClientTable> &clientTables()
{
    static const QVector<ClientTable> tables = [] {
        QVector<ClientTable> list;
        const char *const names[] = {
            "Cadmo_Fitting",      "Cadmo_Config",      "Brisko_Fitting",  "DO2_Fitting",     "DO2_Config",
            "VX3_Fitting",        "VX3_Config",        "VX_Fitting",      "VX_Config",       "Halcyra_Fitting",
            "Halcyra_Config",     "TarnNR_Fitting",    "TarnNR_Config",   "Tarn_Fitting",    "Tarn_Config",
            "ConfigBrisko",       "tblAudiograms",     "tblPatientInfo",  "tblPatientInstruments",
            "Calder_Fitting",     "Calder_Config",     "Halcyra450_Fitting", "Halcyra450_Config",
            "Velion6_Fitting",    "Velion6_Config",    "Velion4_Fitting", "Velion4_Config",  "Velion8_Fitting",
            "Velion8_Config",     "Velion16_Fitting",  "Velion16_Config", "EG_Fitting",      "EG_Config",
        };
        for (const char *name : names) {
            const QString table(name);
            const QString column = table == "tblAudiograms"    ? "Client_ID"
                                   : table == "tblPatientInfo" ? "Id"
                                                               : "ClientNumber";
            list.append({table, column});
        }
        return list;
    }();
    return tables;
}

void refreshClientList()
{
    glb_data.screens().refreshClientList();
}

QString sessionDatabaseText(const char *text)
{
    return QCoreApplication::translate("DatabaseFunctions", text);
}
