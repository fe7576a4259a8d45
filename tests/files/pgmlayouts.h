#ifndef TESTS_FILES_PGMLAYOUTS_H
#define TESTS_FILES_PGMLAYOUTS_H

#include <functional>
#include <vector>

#include <QString>
#include <QStringList>

#include "files/pgmfamilykeys.h"
#include "tests/support/slotextremes.h"

class GenericAmp;

// The three layouts in which program texts are written, key by key in file
// order, with the parameter that each key fills.
struct LayoutKey {
    QString key;
    // The parameter that the key fills; empty for a key that the readers skip.
    QString name;
};

struct PgmLayout {
    int ampType;
    const char *family;
    bool versionLine;
    // Blocks open with "Program listing = " rather than "Program_<n>".
    bool listingMarker;
    std::vector<LayoutKey> config;
    std::vector<LayoutKey> program;
};

const PgmLayout &cadmoLayout();
const PgmLayout &velion8Layout();
const PgmLayout &varnellEgLayout();

// The value of a parameter in a program (-1 for the configuration).
typedef std::function<int(const QString &name, int program)> LayoutValues;

// A value within the catalogue range of the family's parameter that differs
// from key to key and program to program; the program count is always five
// programs (stored as 4).
int inRangeValue(int ampType, const QString &name, int program);

// The file's lines: header, version line, configuration lines and the blocks,
// each block an empty line, its marker and the program's lines. Keys listed in
// skipKeys are left out.
QStringList layoutLines(const PgmLayout &layout, int blocks, const LayoutValues &values,
    const QStringList &skipKeys = {});

// The minimum, the maximum and one step inside each of the family's catalogue
// range for the name, taken in turn by name and program (-1 for the
// configuration); a name the catalogue lacks spans -9 to 9. The number of
// programs less one is the family's largest, at most 4.
int extremeValue(int ampType, const QString &name, int program);

// The slot keeps these at the model's own gains, whatever a file says.
bool isModelGain(const QString &name);

// A file of every row of the family's key lists: the header line, each
// configuration key, then five blocks of an empty line, "Program_<n>" and each
// per-program key; every value that of its row's name.
QStringList familyLines(
    const QString &header, const PgmFamilyKeys &keys, const LayoutValues &values);

// The keys of a slot that the family's PGM lists have no entry for, and those
// the reader sets by its own rules; each with its reason.
KeysNotCarried pgmListGaps(int ampType);

// The familyLines file of the family's lists, every value the slot's (-1 for
// a value the slot does not hold), lines ended with CR LF.
QString familyFileOf(const GenericAmp &slot, const PgmFamilyKeys &keys);

#endif
