#ifndef FILES_FACTORYPARAMETERFILE_H
#define FILES_FACTORYPARAMETERFILE_H

#include <optional>

#include <QString>
#include <QStringList>
#include <QVector>

#include "files/parametervalue.h"

class ProgramKeyIndex;
struct PgmFamilyKeys;

// A factory parameter file: a PGM file read by a fixed list of keys, a
// configuration key by its first line and a program's key by its line in that
// program's block, for five programs. Every key that is asked for and not found
// is returned as 0 and listed as missing.
class FactoryParameterFile
{
public:
    // Reads the file whose first line is the header by the family's keys; the
    // volume-control position ("VC_pos") is asked for only with withVolumePosition.
    FactoryParameterFile(const QString &fileName, const char *header, const PgmFamilyKeys &keys,
        bool withVolumePosition);

    // 0, -2 (1 to 4 look-ups failed), -3 (5 or more), -1 (not the header) or -5
    // (no file); with -1 and -5 nothing is read.
    [[nodiscard]] int result() const { return code; }
    // The configuration values in list order, then those of programs 0 to 4.
    const ParameterValues &values() const { return found; }
    // The keys not found, as the list spells them, once for each failed look-up.
    const QStringList &missing() const { return missingKeys; }

    // One key and one value for every line of the file, appended (none for a
    // value that is no integer); 0, -1 for an empty name, -2 when the file
    // cannot be read.
    [[nodiscard]] static int tokenize(
        const QString &fileName, QStringList &keys, QVector<std::optional<int>> &values);
    // The value of the key's occurrence n (counted from 0); 0 with the key
    // appended to missing when it has fewer or that line's value is no integer.
    static int lookupNthValue(const QString &key, int n, const ProgramKeyIndex &keys,
        const QVector<std::optional<int>> &values, QStringList &missing);
    [[nodiscard]] static QString errorText(int result);

private:
    void read(const ProgramKeyIndex &index, const QVector<std::optional<int>> &lineValues,
        const PgmFamilyKeys &keys, bool withVolumePosition);

    int code = 0;
    ParameterValues found;
    QStringList missingKeys;
};

#endif
