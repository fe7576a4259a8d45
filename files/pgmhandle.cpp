/*
 * Reads the text of a PGM file and stores its values in an instrument's parameter maps. OpenPGM()
 * only fetches the text; ReadPGM() settles the amp type, enters the family's keys in the shared
 * keyDictionary, sorts the file's values by key and program block, and stores the configuration
 * before the programs. That order matters, because applyPrograms() takes its number of programs
 * from the instrument's configuration. A missing value does not stop the run; it shows in the
 * returned code.
 */
#include "files/pgmhandle.h"

#include <algorithm>

#include <QRegularExpression>

#include "app/log.h"
#include "files/pgmfamilykeys.h"
#include "files/programtext.h"
#include "instrument/amptypecode.h"
#include "instrument/genericamp.h"
#include "instrument/parametervaluestore.h"

using namespace AmpTypeCode;

namespace
{

// The signatures that the records name, as the log has always spelled them.
const char *const openSignature = "static int PGMHandle::OpenPGM(QString, QString*)";
const char *const readSignature = "static int PGMHandle::ReadPGM(QString, GenericAmp*, int)";

const char *const configSection = "config";
const char *const paramsSection = "params";

// The parameter store keeps five programs, 0 to 4.
constexpr int lastStoredProgram = 4;

const char *logText(int code)
{
    switch (code) {
    case 1:
        return ": PGM File missing.";
    case 2:
        return ": PGM Parsing failed.";
    case 3:
        return ": PGM File is empty.";
    case 4:
        return ": PGM String is empty.";
    case 5:
        return ": Invalid param found.";
    case 6:
        return ": Invalid config found.";
    case 7:
        return ": Invalid amp type.";
    case 8:
        return ": Missing params or config.";
    case 9:
        return ": Amp not supported.";
    case 10:
        return ": Missing params.";
    case 11:
        return ": Missing configs.";
    default:
        return ": Unknown error occurred.";
    }
}

struct FamilyWord {
    const char *word;
    int ampType;
};

// Compared whole, so the order of the entries does not matter and "halcyra450" is never taken for
// "halcyra". A new word must be in lower case without blanks, since the word from the header
// arrives in that form.
constexpr FamilyWord familyWords[] = {
    { "cadmo", 10 },
    { "varnelleg", 19 },
    { "velion8", 23 },
    { "velion6", 1001 },
    { "velion4", 21 },
    { "brisko", 7 },
    { "halcyra450", 8 },
    { "halcyra", 18 },
    { "miravo", 20 },
    { "tarn", 9 },
    { "tarnnr", 16 },
    { "vx", 2 },
    { "do2", 5 },
    { "do2special", 1000 },
    { "vx3", 6 },
};

void storeRows(QMap<int, QMap<QString, QString>> &section, const PgmKeyList &rows)
{
    int index = 0;
    for (const PgmKeyRow &row : rows) {
        if (row.name)
            section[index][row.name] = row.fileKey();
        // Counts nameless rows too, so the index stays the row's position in the list: a second
        // row without a name leaves entries 0 and 2. Each index holds a single pair, parameter
        // name to file key, which is why the readers below can use firstKey() and first().
        ++index;
    }
}

} // namespace

// Shared by all calls and never emptied here; building a family's entries again writes the same
// pairs over themselves.
PGMHandle::KeyDictionary PGMHandle::keyDictionary;

int PGMHandle::OpenPGM(QString path, QString *text)
{
    int code = noError;
    switch (ProgramText::read(path, text)) {
    case ProgramText::CannotOpen:
        code = fileMissing;
        break;
    case ProgramText::TooLarge:
        code = parsingFailed;
        break;
    case ProgramText::Read:
        code = text->isEmpty() ? fileEmpty : noError;
        break;
    }
    logError(code, openSignature);
    return code;
}

int PGMHandle::ReadPGM(QString text, GenericAmp *amp, int ampType)
{
    if (text.isEmpty()) {
        logError(stringEmpty, readSignature);
        return stringEmpty;
    }
    QStringList lines = ProgramText::lines(text);
    // With -1 the type comes from the file's first line. familyWordOf() edits that line in place,
    // so valueTable() later sees the header already stripped.
    if (ampType == -1) {
        ampType = ampTypeFromFamilyName(familyWordOf(lines.first()));
        if (ampType == -1) {
            logError(invalidAmpType, readSignature);
            return invalidAmpType;
        }
    }
    // Comes before anything is stored, so a type without key lists leaves the instrument's values
    // untouched.
    if (buildKeyDictionary(ampType) != 0) {
        logError(ampNotSupported, readSignature);
        return ampNotSupported;
    }
    const ValueTable table = valueTable(lines);
    const bool configComplete = applyConfig(table, amp, ampType);
    const bool programsComplete = applyPrograms(table, amp, ampType);
    // Both steps have run by now, even when the configuration was incomplete. When both lack
    // values, the missing program values decide the code.
    const int code = !programsComplete ? missingParams : !configComplete ? missingConfigs : noError;
    logError(code, readSignature);
    return code;
}

void PGMHandle::logError(int code, QString function)
{
    if (code == noError)
        return;
    Log("pgmhandle.log", 4) << function + logText(code);
}

int PGMHandle::ampTypeFromFamilyName(QString word)
{
    word = word.toLower();
    for (const FamilyWord &family : familyWords) {
        if (word == QLatin1String(family.word))
            return family.ampType;
    }
    return -1;
}

int PGMHandle::buildKeyDictionary(int ampType)
{
    const PgmFamilyKeys *family = pgmFamilyKeys(ampType);
    if (!family)
        return 1;
    storeRows(keyDictionary[ampType][configSection], family->config);
    storeRows(keyDictionary[ampType][paramsSection], family->params);
    return 0;
}

// The header keeps the removals of quotes, equals signs and "Parameters"; the
// word drops the outer white space, upper case and every blank.
QString PGMHandle::familyWordOf(QString &headerLine)
{
    // "Halcyra 450 Parameters" in quotes becomes "halcyra450", which familyWords gives as type 8.
    // The removal of "Parameters" is case-sensitive and so has to come before the lower-casing.
    headerLine.remove('=').remove('"').remove(QStringLiteral("Parameters"));
    return headerLine.trimmed().toLower().remove(' ');
}

// Each file key lands in the block of its occurrence: a key that the current
// block already holds opens the next block. Blocks past the store's last
// program are never looked up, so reading stops where the first opens.
PGMHandle::ValueTable PGMHandle::valueTable(const QStringList &lines)
{
    ValueTable table;
    // Keys A, B, A, C put A and B in block 0 and the second A and C in block 1. Configuration keys
    // are looked up in block 0, a program's keys in the block of its number.
    int block = 0;
    for (int i = 0; i < lines.size(); ++i) {
        // Both skips move i on to the next line and leave the loop at the end of the list, so the
        // accesses to lines[i] that follow stay in range.
        if (lines[i].isEmpty() && ++i == lines.size())
            break;
        if (isProgramMarker(lines[i]) && ++i == lines.size())
            break;
        const QString key = ProgramText::keyOf(lines[i]);
        if (table.contains({ key, block }) && ++block > lastStoredProgram)
            break;
        // A line whose value is no integer is entered as well: it still counts as an occurrence of
        // its key, and the look-up then reports it as incomplete.
        table.insert({ key, block }, ProgramText::valueOf(lines[i]));
    }
    return table;
}

bool PGMHandle::isProgramMarker(const QString &line)
{
    // Matches anywhere in the line, and one digit is enough, so "Program_12" is a marker too.
    static const QRegularExpression numbered("Program_[0-9]");
    return line.contains(numbered) || line.contains(QLatin1String("Program listing"));
}

bool PGMHandle::applyConfig(const ValueTable &table, GenericAmp *amp, int ampType)
{
    bool complete = true;
    ParameterValues config;
    for (const QMap<QString, QString> &row : keyDictionary[ampType][configSection]) {
        // first() is the key as the file spells it, firstKey() the name under which the instrument
        // keeps the value.
        const auto value = table.constFind({ row.first(), 0 });
        if (value != table.constEnd() && value->has_value())
            config << ParameterValue::configNumber(row.firstKey(), **value);
        else
            complete = false;
    }
    // The store takes the start-up volume after the volume control's map and
    // range and holds a value beyond its word.
    parametervaluestore::store(*amp, config);
    // Asks the instrument for its own type, not the ampType that chose the key lists. It follows
    // the store, so this 0 is the last value given for the position here.
    if (amp->ampType() == typeVelion4)
        amp->set_a_config("VC_Pos", "0");
    return complete;
}

// Programs 0 to the file's program count less one, as the configuration now
// holds it; never past the store's last program, whatever the count says.
bool PGMHandle::applyPrograms(const ValueTable &table, GenericAmp *amp, int ampType)
{
    bool complete = true;
    // The entry holds the last program's index: 3 stores programs 0 to 3, and 7 is cut to 4. A
    // negative entry stores no program and still counts as complete.
    const int last = std::min(amp->get_a_config("number_of_programs"), lastStoredProgram);
    for (int program = 0; program <= last; ++program) {
        for (const QMap<QString, QString> &row : keyDictionary[ampType][paramsSection]) {
            const auto value = table.constFind({ row.first(), program });
            // A value that the file lacks is not replaced by 0; nothing is stored for it, and the
            // remaining rows still are.
            if (value != table.constEnd() && value->has_value())
                amp->set_a_param_text(short(program), row.firstKey(), QString::number(**value));
            else
                complete = false;
        }
        if (amp->ampType() == typeVelion6)
            amp->set_a_param_text(short(program), "VcPosition", "0");
    }
    return complete;
}
