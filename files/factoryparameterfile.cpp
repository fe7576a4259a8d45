// The factory parameter files of the Cadmo and Miravo, VarnellEG and Velion8
// families: PGM files read by a fixed list of keys, a configuration key by its
// first line and a program's key by its line in that program's block. Every key
// that is asked for and not found is stored as 0 and counted.
#include <algorithm>
#include <limits>

#include "app/log.h"
#include "files/pgmfamilykeys.h"
#include "files/programkeyindex.h"
#include "files/programtext.h"
#include "instrument/genericamp.h"

namespace {

constexpr int factoryPrograms = 5;

// The parameter store keeps configuration values as 16-bit numbers: a value
// beyond them is held at the nearer end, since cut to its low bits it would
// become another value, 40000 for instance -25536.
short configWord(int value)
{
    return short(std::clamp<int>(value, std::numeric_limits<short>::min(), std::numeric_limits<short>::max()));
}

} // namespace

int GenericAmp::openCadmoMiravoPgmFile(const QString &fileName)
{
    return readFactoryFile("openCadmoMiravoPgmFile", "Cadmo Parameters", pgmKeysCadmo, fileName);
}

int GenericAmp::openVarnellEgPgmFile(const QString &fileName)
{
    return readFactoryFile("openVarnellEgPgmFile", "VarnellEG Parameters", pgmKeysVarnellEG, fileName);
}

int GenericAmp::openVelion8PgmFile(const QString &fileName)
{
    return readFactoryFile("openVelion8PgmFile", "Velion8 Parameters", pgmKeysVelion8, fileName);
}

int GenericAmp::readFactoryFile(const char *reader, const char *header, const PgmFamilyKeys &keys,
                                const QString &fileName)
{
    QStringList fileKeys;
    QVector<int> values;
    if (pgmTokenize(fileName, fileKeys, values) < 0)
        return -5;
    if (fileKeys.isEmpty() || fileKeys.first() != QLatin1String(header))
        return -1;
    const ProgramKeyIndex index(fileKeys);
    QStringList missing;
    for (const PgmKeyRow &row : keys.config) {
        // The volume-control position is the instrument's own unless there is none.
        if (!row.name || (!noLiveInstrument && qstrcmp(row.name, "VC_pos") == 0))
            continue;
        set_a_config_short(row.name, configWord(pgmLookupValue(row.fileKey(), index, values, missing)));
    }
    for (int program = 0; program < factoryPrograms; ++program) {
        for (const PgmKeyRow &row : keys.params)
            set_a_param(short(program), row.name, pgmLookupNthValue(row.fileKey(), program, index, values, missing));
    }
    if (!missing.isEmpty())
        Log("errors.log", 4) << QString("%1(): file \"%2\" is missing the following paramters: %3")
                                    .arg(reader, fileName, missing.join(", "));
    return missing.size() > 4 ? -3 : missing.isEmpty() ? 0 : -2;
}

int GenericAmp::pgmTokenize(const QString &fileName, QStringList &keys, QVector<int> &values)
{
    if (fileName.isEmpty())
        return -1;
    QString text;
    if (ProgramText::read(fileName, &text) != ProgramText::Read)
        return -2;
    for (const QString &line : ProgramText::lines(text)) {
        keys << ProgramText::keyOf(line);
        // Digits beyond the range of an int read as 0, as no digits do.
        values << ProgramText::valueTextOf(line).toInt();
    }
    return 0;
}

int GenericAmp::pgmLookupValue(const QString &key, const ProgramKeyIndex &keys, const QVector<int> &values,
                               QStringList &missing)
{
    return pgmLookupNthValue(key, 0, keys, values, missing);
}

int GenericAmp::pgmLookupNthValue(const QString &key, int n, const ProgramKeyIndex &keys, const QVector<int> &values,
                                  QStringList &missing)
{
    const int line = keys.line(key, n);
    if (line >= 0 && line < values.size())
        return values[line];
    missing << key;
    return 0;
}

QString GenericAmp::pgmFileErrorText(int result)
{
    switch (result) {
    case 0: return "no error";
    case -1: return "parameter file is not of the correct amp type";
    case -2: return "1-4 parameters not found in parameter file";
    case -3: return "5 or more parameters not found in parameter file";
    case -5: return "some issue in finding or opening the parameter file";
    default: return "unknown error";
    }
}
