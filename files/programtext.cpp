#include "files/programtext.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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

QString ProgramText::keyOf(const QString &line)
{
    return line.section(',', 0, 0).remove('=').remove('"').trimmed();
}

QString ProgramText::valueTextOf(const QString &line)
{
    static const QRegularExpression nonDigit("[^0-9]");
    return line.section(',', -1).remove(nonDigit);
}
