#ifndef FILES_PGMFAMILYKEYS_H
#define FILES_PGMFAMILYKEYS_H

#include <cstddef>

// One entry of a family's PGM key list: the internal parameter name under which
// the instrument keeps the value and the key that a PGM file writes for it
// (null: the key is the name). A row whose name is null holds an index that the
// list skips.
struct PgmKeyRow {
    const char *name;
    const char *key = nullptr;

    const char *fileKey() const { return key ? key : name; }
};

// A list of rows; a row's index is its position.
struct PgmKeyList {
    const PgmKeyRow *rows;
    std::size_t count;

    const PgmKeyRow *begin() const { return rows; }
    const PgmKeyRow *end() const { return rows + count; }
};

// The PGM keys of one instrument family: its configuration entries (one value
// for the instrument) and its per-program entries.
struct PgmFamilyKeys {
    PgmKeyList config;
    PgmKeyList params;
};

// The key lists of the family of an amp type (AmpTypeCode); null for a type
// whose family has no PGM files.
const PgmFamilyKeys *pgmFamilyKeys(int ampType);

template <std::size_t N> constexpr PgmKeyList pgmKeyList(const PgmKeyRow (&rows)[N])
{
    return { rows, N };
}

// The families' lists, one set per family.
extern const PgmFamilyKeys pgmKeysVelion4;
extern const PgmFamilyKeys pgmKeysVarnellEG;
extern const PgmFamilyKeys pgmKeysHalcyra;
extern const PgmFamilyKeys pgmKeysBrisko;
extern const PgmFamilyKeys pgmKeysTarn;
extern const PgmFamilyKeys pgmKeysHalcyra450;
extern const PgmFamilyKeys pgmKeysVX3;
extern const PgmFamilyKeys pgmKeysVO1;
extern const PgmFamilyKeys pgmKeysCadmo;
extern const PgmFamilyKeys pgmKeysVelion6;
extern const PgmFamilyKeys pgmKeysVelion8;
extern const PgmFamilyKeys pgmKeysDO2;
extern const PgmFamilyKeys pgmKeysTarnNR;

// Lists that two families share entry for entry: the per-program entries of
// Cadmo, Miravo and Velion8, and the configuration entries of Tarn and TarnNR.
extern const PgmKeyRow pgmCadmoProgramRows[43];
extern const PgmKeyRow pgmTarnConfigRows[24];

#endif
