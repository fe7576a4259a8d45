/*
 * Builds the list of indexes on the first call of clientIndexes() and hands out that same list on
 * later calls.
 */
#include "database/clientindexes.h"

#include "database/familytables.h"

namespace
{

// The keys of a saved session, in the order the readers narrow by them.
ClientIndex sessionIndex(const QString &table)
{
    // The name follows from the table, T giving T_Session, so two different tables never share an
    // index name.
    return { table + "_Session", table, { "ClientNumber", "WhichEar", "StorageTime" } };
}

} // namespace

const QVector<ClientIndex> &clientIndexes()
{
    static const QVector<ClientIndex> indexes = [] {
        QVector<ClientIndex> list;
        for (const FamilyTables &family : familyTables())
            list << sessionIndex(family.fittingTable) << sessionIndex(family.configTable);
        // The instruments are keyed by the same three columns as the family tables.
        list << sessionIndex("tblPatientInstruments")
             << ClientIndex { "tblAudiograms_Client", "tblAudiograms",
                    { "Client_ID", "audiogram_date" } }
             << ClientIndex { "tblPatientInfo_List", "tblPatientInfo",
                    { "LastName", "FirstName", "SocialNumber" } };
        return list;
    }();
    return indexes;
}
