#ifndef DATABASE_FAMILYTABLES_H
#define DATABASE_FAMILYTABLES_H

#include <QString>
#include <QVector>

// How a parameter column of a family table moves between the slot's maps and the
// row.
enum class ColumnRoute {
    // Saved from the key and loaded back into it.
    Stored,
    // The program's input: saved and loaded through the slot's input translation.
    InputMux,
    // An instrument's own word (its identity and reserved words): saved from
    // the key and loaded back only into a slot without a live instrument,
    // wherever it stands in the list; a live slot keeps the instrument's.
    Identity,
    // A column of the schema that no save fills and no load reads.
    Unfilled,
};

// One parameter column: its name in the table (matched without regard to case),
// the parameter key in the slot's maps (exact), its route, whether it is
// loaded only into a slot without a live instrument, and whether the schema
// gained it later: a row stored before holds NULL there, which leaves the
// slot's key as it is, as a load of that row did then.
struct FamilyColumn {
    QString column;
    QString key;
    ColumnRoute route = ColumnRoute::Stored;
    bool guarded = false;
    bool later = false;
};

// The two tables of one instrument family with their parameter columns in load
// order. The guarded columns of a list come last: a load into a live slot stops
// at the first of them.
struct FamilyTables {
    QVector<int> codes;
    QString fittingTable;
    QString configTable;
    QVector<FamilyColumn> fitting;
    QVector<FamilyColumn> config;
};

// Every family that the session database stores.
const QVector<FamilyTables> &familyTables();
// The family of an AmpTypeCode; null for a code that has no tables.
const FamilyTables *familyTablesOf(int ampTypeCode);

#endif
