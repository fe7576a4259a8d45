#ifndef NOAH_NOAHXML_H
#define NOAH_NOAHXML_H

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QString>

// Reading the XML documents that come from NOAH: outside input, so a document
// type (and with it every entity declaration), oversized texts and deep nesting
// are refused before the tree is built. Elements are found by their local
// name, whatever namespace prefix the writer chose.
class NoahXml
{
public:
    // Largest document accepted, in characters.
    static constexpr int maximumLength = 1 << 22;
    // Deepest nesting accepted; NOAH's documents nest a few levels.
    static constexpr int maximumDepth = 64;

    // false when the text is not well-formed, declares a document type, refers to
    // an entity, is too long or nests too deep.
    [[nodiscard]] static bool parse(const QString &text, QDomDocument &document);
    // Every element below the node with that local name, in document order.
    static QList<QDomElement> descendants(const QDomNode &node, const QString &name);
    // The first of them; a null element when there is none.
    static QDomElement firstDescendant(const QDomNode &node, const QString &name);
    // The first one's text as a decimal integer; 0 when missing or not a number.
    static int integerOf(const QDomNode &node, const QString &name);
    static int integer(const QString &text);
    // The element children of the node, in order.
    static QList<QDomElement> childElements(const QDomNode &node);
};

#endif
