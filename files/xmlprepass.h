#ifndef FILES_XMLPREPASS_H
#define FILES_XMLPREPASS_H

#include <QString>

class QDomDocument;

// The check every XML reader of outside input runs before it builds a tree:
// the document must be well-formed, declare no document type (so no entity is
// ever defined, let alone expanded), refer to no entity beyond XML's own five,
// stay within a length and nest no deeper than a depth. The tree is built only
// after the whole text passed, so a refused document costs one linear scan and
// leaves nothing behind.
class XmlPrePass
{
public:
    // Deeper than any document krt reads or writes nests.
    static constexpr int defaultDepth = 256;

    struct Limits {
        qint64 maximumLength; // characters of a text, bytes of a file
        int maximumDepth = defaultDepth;
    };

    // The settings files that come with an installation ("krt-conf.xml", the
    // fitting-advice files) are a few hundred kilobytes at most; each is read
    // by several readers in turn, so the cap stays at that of a program file.
    static constexpr qint64 settingsFileLength = 4 * 1024 * 1024;

    // Empty when the text passes; otherwise why it is refused.
    [[nodiscard]] static QString refusal(const QString &text, const Limits &limits);

    // The check, then the tree. False, with the reason, when either fails; the
    // document is left empty then.
    [[nodiscard]] static bool parse(const QString &text, const Limits &limits, bool namespaces,
        QDomDocument &document, QString *reason = nullptr);
    // The same for a file, of which no more than the length is ever read. Its
    // bytes are decoded as the XML declaration or a byte-order mark says.
    [[nodiscard]] static bool parseFile(const QString &path, const Limits &limits, bool namespaces,
        QDomDocument &document, QString *reason = nullptr);
    // For a reader that keeps what the parser built before a well-formedness
    // error: only the length, a document type, an entity reference or the
    // depth refuse the file, and a tree of the elements before an error stays.
    [[nodiscard]] static bool parseFileUpToError(const QString &path, const Limits &limits,
        bool namespaces, QDomDocument &document, QString *reason = nullptr);

private:
    [[nodiscard]] static bool readFile(
        const QString &path, const Limits &limits, QString &text, QString *reason);
};

#endif
