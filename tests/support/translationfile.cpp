/*
 * Pulls the messages out of a translation file element by element, keeping the last context name
 * for the messages that follow it and filling the newest message with its source and translation.
 */
#include "tests/support/translationfile.h"

#include <QFile>
#include <QXmlStreamReader>

QList<TranslationMessage> readTranslationFile(const QString &path)
{
    QList<TranslationMessage> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            messages << TranslationMessage { context, {}, {}, {} };
        else if (xml.name() == QLatin1String("source") && !messages.isEmpty())
            messages.last().source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && !messages.isEmpty()) {
            // The attributes belong to the start element, so they are read before
            // readElementText() moves the reader past it.
            messages.last().type = xml.attributes().value("type").toString();
            messages.last().translation = xml.readElementText();
        }
    }
    return messages;
}
