#include "noah/noahxml.h"

#include <QXmlStreamReader>

bool NoahXml::parse(const QString &text, QDomDocument &document)
{
    if (text.size() > maximumLength)
        return false;
    QXmlStreamReader reader(text);
    int depth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::DTD)
            return false;
        if (token == QXmlStreamReader::StartElement && ++depth > maximumDepth)
            return false;
        if (token == QXmlStreamReader::EndElement)
            --depth;
    }
    if (reader.hasError())
        return false;
    return document.setContent(text, true);
}

QList<QDomElement> NoahXml::descendants(const QDomNode &node, const QString &name)
{
    QList<QDomElement> found;
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.localName() == name)
            found.append(child);
        found.append(descendants(child, name));
    }
    return found;
}

QDomElement NoahXml::firstDescendant(const QDomNode &node, const QString &name)
{
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        if (child.localName() == name)
            return child;
        const QDomElement inner = firstDescendant(child, name);
        if (!inner.isNull())
            return inner;
    }
    return QDomElement();
}

int NoahXml::integerOf(const QDomNode &node, const QString &name)
{
    return integer(firstDescendant(node, name).text());
}

int NoahXml::integer(const QString &text)
{
    bool number = false;
    const int value = text.trimmed().toInt(&number, 10);
    return number ? value : 0;
}

QList<QDomElement> NoahXml::childElements(const QDomNode &node)
{
    QList<QDomElement> children;
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        children.append(child);
    return children;
}
