/*
 * Runs XML text through a streaming reader first and builds a DOM tree from the same string
 * afterwards. Files are read up to the length limit and decoded, then take the same scan as text
 * that is passed in. An empty refusal string means that the scan passed, and the callers decide on
 * that. One entry point goes on after a well-formedness error and builds the part before it.
 */
#include "files/xmlprepass.h"

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QTextCodec>
#include <QXmlStreamReader>

namespace
{

struct Scan {
    // Filled for a broken rule and for a parser error alike; malformed tells the two apart.
    QString refusal;
    bool malformed = false;
    qint64 errorOffset = 0; // of a malformed text: where its error was found
};

Scan scan(QXmlStreamReader &reader, int maximumDepth)
{
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            return { "the document declares a document type" };
        case QXmlStreamReader::EntityReference:
            return { "the document refers to the entity " + reader.name().toString() };
        case QXmlStreamReader::StartElement:
            // The depth is raised before the comparison, so with a maximum of 256 the 256th nested
            // element passes and the 257th is refused.
            if (++depth > maximumDepth)
                return { QString("the document nests deeper than %1 elements").arg(maximumDepth) };
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // The loop also ends when the reader meets an error, so reaching this point does not yet mean
    // the text was well-formed.
    if (reader.hasError())
        return { QString("%1 (line %2, column %3)")
                     .arg(reader.errorString())
                     .arg(reader.lineNumber())
                     .arg(reader.columnNumber()),
            true, reader.characterOffset() };
    return {};
}

Scan scanText(const QString &text, const XmlPrePass::Limits &limits)
{
    if (text.size() > limits.maximumLength)
        return { QString("the document is longer than %1 characters").arg(limits.maximumLength) };
    QXmlStreamReader reader(text);
    return scan(reader, limits.maximumDepth);
}

// The characters of a file as the DOM parser takes them: a byte-order mark, or
// else the declared encoding, or else UTF-8. The pre-pass and the tree then see
// the same text.
QString decoded(const QByteArray &bytes)
{
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    // Without a byte-order mark this gives the null default, which leads on to the declaration.
    QTextCodec *codec = QTextCodec::codecForUtfText(bytes, nullptr);
    if (!codec) {
        static const QRegularExpression declaration(
            R"(^\s*<\?xml[^>]*\bencoding\s*=\s*["']([A-Za-z0-9._:-]+)["'])");
        // Latin-1 turns each byte into one character, so an ASCII declaration can be matched
        // before the encoding is known. Only the first 256 bytes are searched.
        const QRegularExpressionMatch match
            = declaration.match(QString::fromLatin1(bytes.left(256)));
        // An encoding name that Qt does not know gives null as well, and the text is then read as
        // UTF-8.
        codec = match.hasMatch() ? QTextCodec::codecForName(match.captured(1).toLatin1()) : nullptr;
    }
    return (codec ? codec : utf8)->toUnicode(bytes);
}

bool build(const QString &text, bool namespaces, QDomDocument &document, QString *reason)
{
    if (document.setContent(text, namespaces, reason))
        return true;
    // A failed setContent can leave part of a tree, which is dropped here.
    document = QDomDocument();
    return false;
}

} // namespace

QString XmlPrePass::refusal(const QString &text, const Limits &limits)
{
    return scanText(text, limits).refusal;
}

bool XmlPrePass::parse(const QString &text, const Limits &limits, bool namespaces,
    QDomDocument &document, QString *reason)
{
    document = QDomDocument();
    const QString refused = refusal(text, limits);
    if (reason)
        *reason = refused;
    return refused.isEmpty() && build(text, namespaces, document, reason);
}

bool XmlPrePass::parseFile(const QString &path, const Limits &limits, bool namespaces,
    QDomDocument &document, QString *reason)
{
    // Cleared before the file is opened, so a failed read does not leave an earlier tree with the
    // caller.
    document = QDomDocument();
    QString text;
    return readFile(path, limits, text, reason)
        && parse(text, limits, namespaces, document, reason);
}

bool XmlPrePass::parseFileUpToError(const QString &path, const Limits &limits, bool namespaces,
    QDomDocument &document, QString *reason)
{
    document = QDomDocument();
    QString text;
    if (!readFile(path, limits, text, reason))
        return false;
    const Scan checked = scanText(text, limits);
    if (reason)
        *reason = checked.refusal;
    // Length, document type, entity and depth refusals end here; only a parser error goes on.
    if (!checked.refusal.isEmpty() && !checked.malformed)
        return false;
    // The parser gets nothing past the error, so it builds only what was checked.
    if (checked.malformed)
        text.truncate(int(checked.errorOffset));
    // The tree must be built before the refusal is tested, or a malformed file would get none.
    // Such a file still returns false, so the caller has to look at the document for the elements
    // kept.
    return document.setContent(text, namespaces) && checked.refusal.isEmpty();
}

bool XmlPrePass::readFile(const QString &path, const Limits &limits, QString &text, QString *reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = file.errorString();
        return false;
    }
    // The one extra byte shows that a file exceeds the limit without reading the rest of it.
    const QByteArray bytes = file.read(limits.maximumLength + 1);
    if (bytes.size() > limits.maximumLength) {
        if (reason)
            *reason = QString("the file is longer than %1 bytes").arg(limits.maximumLength);
        return false;
    }
    text = decoded(bytes);
    return true;
}
