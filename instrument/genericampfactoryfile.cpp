// The factory parameter files of the Cadmo and Miravo, VarnellEG and Velion8
// families into the slot's maps.
#include "app/log.h"
#include "files/factoryparameterfile.h"
#include "files/pgmfamilykeys.h"
#include "instrument/genericamp.h"
#include "instrument/parametervaluestore.h"

// Each family's opener hands its header text and key table to one shared reader, which parses the
// file through FactoryParameterFile and passes the values to the slot's store. The parser's result
// code goes back to the caller. The tokenizer, the lookups and the error text forward to the same
// parser and touch no slot state.
int GenericAmp::openCadmoMiravoPgmFile(const QString &fileName)
{
    return readFactoryFile("openCadmoMiravoPgmFile", "Cadmo Parameters", pgmKeysCadmo, fileName);
}

int GenericAmp::openVarnellEgPgmFile(const QString &fileName)
{
    return readFactoryFile(
        "openVarnellEgPgmFile", "VarnellEG Parameters", pgmKeysVarnellEG, fileName);
}

int GenericAmp::openVelion8PgmFile(const QString &fileName)
{
    return readFactoryFile("openVelion8PgmFile", "Velion8 Parameters", pgmKeysVelion8, fileName);
}

int GenericAmp::readFactoryFile(
    const char *reader, const char *header, const PgmFamilyKeys &keys, const QString &fileName)
{
    // The volume-control position is the instrument's own unless there is none.
    const FactoryParameterFile file(fileName, header, keys, noLiveInstrument);
    // Runs before the result is looked at, so a caller that gets an error code cannot take the
    // slot as untouched.
    parametervaluestore::store(*this, file.values());
    // Missing keys are only logged here; one arg() call fills all three places, so a "%3" within a
    // file name stays literal.
    if (!file.missing().isEmpty())
        Log("errors.log", 4) << QString("%1(): file \"%2\" is missing the following paramters: %3")
                                    .arg(reader, fileName, file.missing().join(", "));
    return file.result();
}

int GenericAmp::pgmTokenize(
    const QString &fileName, QStringList &keys, QVector<std::optional<int>> &values)
{
    return FactoryParameterFile::tokenize(fileName, keys, values);
}

// Gives the same answer as pgmLookupNthValue with n = 0.
int GenericAmp::pgmLookupValue(const QString &key, const ProgramKeyIndex &keys,
    const QVector<std::optional<int>> &values, QStringList &missing)
{
    return FactoryParameterFile::lookupNthValue(key, 0, keys, values, missing);
}

int GenericAmp::pgmLookupNthValue(const QString &key, int n, const ProgramKeyIndex &keys,
    const QVector<std::optional<int>> &values, QStringList &missing)
{
    return FactoryParameterFile::lookupNthValue(key, n, keys, values, missing);
}

QString GenericAmp::pgmFileErrorText(int result)
{
    return FactoryParameterFile::errorText(result);
}
