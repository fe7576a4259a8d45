#ifndef FILES_PROGRAMTEXT_H
#define FILES_PROGRAMTEXT_H

#include <optional>

#include <QString>
#include <QStringList>

// The text of a program file and the line rules that every PGM reader shares.
class ProgramText
{
public:
    enum ReadResult { Read, CannotOpen, TooLarge };

    // Program files are a few kilobytes; anything much larger is not one.
    static constexpr qint64 maximumSize = 4 * 1024 * 1024;

    // The whole file into text, replacing what it held. A byte-order mark
    // (UTF-8, UTF-16 or UTF-32) selects its encoding and is dropped; otherwise
    // the bytes are read in the system's 8-bit encoding. The text is left as it
    // was unless the result is Read.
    static ReadResult read(const QString &path, QString *text);

    // The lines of a text: a line ends at a line feed, and a carriage return
    // right before it is not part of the line. A final line feed ends the last
    // line rather than opening an empty one.
    static QStringList lines(const QString &text);

    // A line's key: the text before its first comma without any "=" or double
    // quote, blanks around it trimmed (inner blanks stay).
    static QString keyOf(const QString &line);
    // A line's value: the text after its last comma, without its double quotes
    // and the blanks around it, read as a decimal integer with an optional sign;
    // a line without a comma gives both from the whole line. None when that text
    // is no integer or lies beyond an int: the key it names is refused.
    static std::optional<int> valueOf(const QString &line);
};

#endif
