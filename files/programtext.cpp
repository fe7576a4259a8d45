#include "files/programtext.h"

#include <QFile>
#include <QFileInfo>
#include <QTextCodec>

ProgramText::ReadResult ProgramText::read(const QString &path, QString *text)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return CannotOpen;
    if (file.size() > maximumSize)
        return TooLarge;
    // A file that grows while it is read is cut at the limit and refused.
    const QByteArray bytes = file.read(maximumSize + 1);
    if (bytes.size() > maximumSize)
        return TooLarge;
    QTextCodec *codec = QTextCodec::codecForUtfText(bytes, QTextCodec::codecForLocale());
    *text = codec->toUnicode(bytes);
    return Read;
}

QStringList ProgramText::lines(const QString &text)
{
    QStringList lines = text.split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    return lines;
}

// Both take one pass over the line: a file at the size cap may be one line.
QString ProgramText::keyOf(const QString &line)
{
    return line.left(line.indexOf(',')).remove('=').remove('"').trimmed();
}

std::optional<int> ProgramText::valueOf(const QString &line)
{
    bool integer = false;
    const int value = line.mid(line.lastIndexOf(',') + 1).remove('"').trimmed().toInt(&integer, 10);
    if (!integer)
        return std::nullopt;
    return value;
}
