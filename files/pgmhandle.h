#ifndef FILES_PGMHANDLE_H
#define FILES_PGMHANDLE_H

#include <optional>

#include <QHash>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class GenericAmp;

// A PGMHandle result: 0 success, the codes below failures.
typedef int PGMHandleError;

// The reader of PGM program files: text files of one family's configuration
// values and per-program parameters as lines of quoted keys and decimal values.
// Values go into a GenericAmp through its parameter store, which keeps each in
// its catalogue range. Every failure returns its code and writes one record to
// "pgmhandle.log"; nothing is shown to the user.
class PGMHandle
{
public:
    enum Code {
        noError = 0,
        fileMissing = 1,
        parsingFailed = 2,
        fileEmpty = 3,
        stringEmpty = 4,
        invalidParam = 5,
        invalidConfig = 6,
        invalidAmpType = 7,
        missingParamsOrConfig = 8,
        ampNotSupported = 9,
        missingParams = 10,
        missingConfigs = 11,
    };

    // Amp type, then section ("config" or "params"), then index, then the
    // internal parameter name and its PGM key. Filled family by family as files
    // are read; nothing is ever removed.
    typedef QMap<int, QMap<QString, QMap<int, QMap<QString, QString>>>> KeyDictionary;
    static KeyDictionary keyDictionary;

    PGMHandle() = delete;

    // The whole file into text: 0, 1 (cannot be opened), 2 (far too large for a
    // program file) or 3 (empty).
    [[nodiscard]] static int OpenPGM(QString path, QString *text);
    // The text's values into the instrument's maps of its current amp type: 0,
    // 4, 7, 9, 10 or 11. An amp type of -1 takes the family from the header.
    [[nodiscard]] static int ReadPGM(QString text, GenericAmp *amp, int ampType);
    static void logError(int code, QString function);
    // The amp type of a family word ("velion8"), -1 for none.
    static int ampTypeFromFamilyName(QString word);
    // Puts the rows of the amp type's family into the dictionary: 0, or 1 for a
    // type without PGM files.
    [[nodiscard]] static int buildKeyDictionary(int ampType);

private:
    // A value by file key and block; none for a text that is no integer.
    typedef QHash<QPair<QString, int>, std::optional<int>> ValueTable;
    static QString familyWordOf(QString &headerLine);
    static ValueTable valueTable(const QStringList &lines);
    static bool isProgramMarker(const QString &line);
    [[nodiscard]] static bool applyConfig(const ValueTable &table, GenericAmp *amp, int ampType);
    [[nodiscard]] static bool applyPrograms(const ValueTable &table, GenericAmp *amp, int ampType);
};

#endif
