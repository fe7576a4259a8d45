/*
 * Parses XML text under a length and a depth limit and finds elements in the result by local name,
 * so a namespace prefix does not matter. Lookups that find nothing give an empty list, a null
 * element or 0 instead of an error.
 */
#include "noah/noahxml.h"

#include "files/xmlprepass.h"

bool NoahXml::parse(const QString &text, QDomDocument &document)
{
    return XmlPrePass::parse(text, { maximumLength, maximumDepth }, true, document);
}

// Lists matches in document order, including those nested inside another match, but not the node
// itself.
QList<QDomElement> NoahXml::descendants(const QDomNode &node, const QString &name)
{
    QList<QDomElement> found;
    for (QDomElement child = node.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        if (child.localName() == name)
            found.append(child);
        found.append(descendants(child, name));
    }
    return found;
}

// Searches depth first: a match deep inside the first child wins over a direct child that comes
// later.
QDomElement NoahXml::firstDescendant(const QDomNode &node, const QString &name)
{
    for (QDomElement child = node.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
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

// Text that is no decimal int gives 0, as "12.5" or an overflow does, and so does a missing
// element in integerOf.
int NoahXml::integer(const QString &text)
{
    bool number = false;
    const int value = text.trimmed().toInt(&number, 10);
    return number ? value : 0;
}

QList<QDomElement> NoahXml::childElements(const QDomNode &node)
{
    QList<QDomElement> children;
    for (QDomElement child = node.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        children.append(child);
    return children;
}
