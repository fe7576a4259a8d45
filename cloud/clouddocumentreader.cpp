/*
 * Turns XML texts into small result structs, strings and counts. Each reader parses through the
 * shared pre-pass first and returns its empty or failure value when that refuses; those for
 * histories and versions first cut away what precedes the XML declaration. Lookups go by tag name
 * over the whole document, whatever the nesting.
 */
#include "cloud/clouddocumentreader.h"

#include <QDomDocument>
#include <QDomElement>
#include <QDomNodeList>

#include "files/xmlprepass.h"

namespace
{

QString firstText(const QDomDocument &document, const QString &tag)
{
    // With no such tag, item(0) is a null node and its text is empty, so a missing tag and an
    // empty one look alike.
    return document.elementsByTagName(tag).item(0).toElement().text();
}

QStringList texts(const QDomDocument &document, const QString &tag)
{
    QStringList found;
    const QDomNodeList nodes = document.elementsByTagName(tag);
    for (int i = 0; i < nodes.size(); ++i)
        found << nodes.item(i).toElement().text();
    return found;
}

} // namespace

bool CloudDocumentReader::parse(const QString &text, QDomDocument *document)
{
    return XmlPrePass::parse(text, { maximumLength }, false, *document);
}

QString CloudDocumentReader::fromXmlDeclaration(const QString &text)
{
    const int start = text.indexOf(QLatin1String("<?xml"));
    return start < 0 ? QString() : text.mid(start);
}

CloudDocumentReader::ProgramResult CloudDocumentReader::programResult(const QString &answer)
{
    ProgramResult result;
    QDomDocument document;
    result.isXml = parse(answer, &document);
    if (!result.isXml)
        return result;
    result.ear = document.elementsByTagName("ProgramDetail").item(0).toElement().attribute("ear");
    result.programData = firstText(document, "ProgramData");
    return result;
}

short CloudDocumentReader::adjustmentsCount(const QString &history)
{
    QDomDocument document;
    if (!parse(fromXmlDeclaration(history), &document))
        return -1;
    bool number = false;
    const short count = document.elementsByTagName("adjustments")
                            .item(0)
                            .toElement()
                            .attribute("count")
                            .toShort(&number, 10);
    // A missing count, a non-number or one beyond short, such as 70000, fails the conversion and
    // gives 0.
    return number ? count : 0;
}

QString CloudDocumentReader::versionDate(const QString &version)
{
    QDomDocument document;
    if (!parse(fromXmlDeclaration(version), &document))
        return QString();
    return firstText(document, "InitialProgramDate");
}

CloudDocumentReader::VersionDevices CloudDocumentReader::versionDevices(const QString &version)
{
    VersionDevices devices;
    const QString text = fromXmlDeclaration(version);
    QDomDocument document;
    devices.isXml = parse(text, &document);
    if (!devices.isXml)
        return devices;
    // Even a line break after the closing tag makes this false, as the text is not trimmed.
    devices.versionForm = text.endsWith(QLatin1String("</TQMVersionFile>"));
    devices.tubeTypes = texts(document, "TubeType");
    devices.tipTypes = texts(document, "TipType");
    devices.configurations = texts(document, "CORFIG");
    return devices;
}

QList<CloudDocumentReader::QueuedDetail> CloudDocumentReader::queuedDetails(const QString &document)
{
    QList<QueuedDetail> details;
    QDomDocument parsed;
    if (!parse(document, &parsed))
        return details;
    const QDomNodeList parts = parsed.elementsByTagName("ProgramDetail");
    // No details, or three, give the same empty list as a text that does not parse.
    if (parts.size() < 1 || parts.size() > 2)
        return details;
    const QStringList serials = texts(parsed, "Serial");
    const QStringList data = texts(parsed, "ProgramData");
    // Pairing is by position, not nesting. value(k) yields an empty string past the end, so two
    // details with one Serial leave the second serial empty.
    for (int k = 0; k < parts.size(); ++k)
        details << QueuedDetail { parts.item(k).toElement().attribute("ear"), serials.value(k),
            data.value(k) };
    return details;
}
