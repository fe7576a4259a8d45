/*
 * Streams through the XML once, judges the first start element, and refuses at once on a document
 * type or an entity reference.
 */
#include "platform/noah/selectiondocument.h"

#include <QByteArray>
#include <QXmlStreamReader>

namespace zerlin
{

bool isFormat500Selection(const std::string &utf8)
{
    QXmlStreamReader reader(QByteArray::fromStdString(utf8));
    bool rootSeen = false;
    bool accepted = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference)
            return false;
        if (token == QXmlStreamReader::StartElement && !rootSeen) {
            rootSeen = true;
            accepted = reader.name() == QLatin1String("HearingInstrumentSelection")
                && reader.attributes().value(QLatin1String("Version")) == QLatin1String("500");
        }
    }
    // The error check comes last because a fitting root can be followed by broken markup, such as
    // a missing end tag.
    return accepted && !reader.hasError();
}

} // namespace zerlin
