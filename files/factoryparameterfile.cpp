/*
 * Splits a PGM file into two parallel lists, keys and optional integers, and picks from them what
 * a family's key list asks for. The constructor drives it all: tokenize() fills the lists, the
 * first key is held against the header, and read() looks up the configuration rows and then the
 * rows of each program. Failed look-ups gather in missingKeys, whose size sets the result code at
 * the end.
 */
#include "files/factoryparameterfile.h"

#include "files/pgmfamilykeys.h"
#include "files/programkeyindex.h"
#include "files/programtext.h"

namespace
{

constexpr int factoryPrograms = 5;

} // namespace

FactoryParameterFile::FactoryParameterFile(
    const QString &fileName, const char *header, const PgmFamilyKeys &keys, bool withVolumePosition)
{
    QStringList fileKeys;
    QVector<std::optional<int>> lineValues;
    if (tokenize(fileName, fileKeys, lineValues) < 0) {
        code = -5;
        return;
    }
    if (fileKeys.isEmpty() || fileKeys.first() != QLatin1String(header)) {
        code = -1;
        return;
    }
    read(ProgramKeyIndex(fileKeys), lineValues, keys, withVolumePosition);
    // Counts failed look-ups, not distinct keys: one program key absent from the whole file fails
    // for all five programs and so gives -3 by itself.
    code = missingKeys.size() > 4 ? -3 : missingKeys.isEmpty() ? 0 : -2;
}

void FactoryParameterFile::read(const ProgramKeyIndex &index,
    const QVector<std::optional<int>> &lineValues, const PgmFamilyKeys &keys,
    bool withVolumePosition)
{
    for (const PgmKeyRow &row : keys.config) {
        if (!row.name || (!withVolumePosition && qstrcmp(row.name, "VC_pos") == 0))
            continue;
        found << ParameterValue::configNumber(
            row.name, lookupNthValue(row.fileKey(), 0, index, lineValues, missingKeys));
    }
    for (int program = 0; program < factoryPrograms; ++program) {
        for (const PgmKeyRow &row : keys.params)
            found << ParameterValue::paramNumber(short(program), row.name,
                lookupNthValue(row.fileKey(), program, index, lineValues, missingKeys));
    }
}

int FactoryParameterFile::tokenize(
    const QString &fileName, QStringList &keys, QVector<std::optional<int>> &values)
{
    if (fileName.isEmpty())
        return -1;
    QString text;
    if (ProgramText::read(fileName, &text) != ProgramText::Read)
        return -2;
    // Both lists grow by one entry per line, so a line number found through the keys also picks
    // that line's value.
    for (const QString &line : ProgramText::lines(text)) {
        keys << ProgramText::keyOf(line);
        values << ProgramText::valueOf(line);
    }
    return 0;
}

int FactoryParameterFile::lookupNthValue(const QString &key, int n, const ProgramKeyIndex &keys,
    const QVector<std::optional<int>> &values, QStringList &missing)
{
    const int line = keys.line(key, n);
    // A 0 that stands in the file returns here; a 0 for a failed look-up differs only by its entry
    // in missing.
    if (line >= 0 && line < values.size() && values[line].has_value())
        return *values[line];
    missing << key;
    return 0;
}

QString FactoryParameterFile::errorText(int result)
{
    switch (result) {
    case 0:
        return "no error";
    case -1:
        return "parameter file is not of the correct amp type";
    case -2:
        return "1-4 parameters not found in parameter file";
    case -3:
        return "5 or more parameters not found in parameter file";
    case -5:
        return "some issue in finding or opening the parameter file";
    default:
        return "unknown error";
    }
}
