#ifndef CLOUD_CLOUDDOCUMENTREADER_H
#define CLOUD_CLOUDDOCUMENTREADER_H

#include <QList>
#include <QString>
#include <QStringList>

class QDomDocument;

// Reads the documents that come back from the cloud transfer library or out of
// the local queue. Every text is outside input: a text that the XML pre-pass
// refuses (a document type, an entity reference, more than maximumLength
// characters, nesting too deep) counts as no XML. Nothing here touches program
// state.
class CloudDocumentReader
{
public:
    static constexpr int maximumLength = 1 << 20;

    struct ProgramResult {
        bool isXml = false;
        QString ear; // "ear" of the first ProgramDetail, empty when none
        QString programData; // text of the first ProgramData, empty when none
    };

    struct VersionDevices {
        bool isXml = false;
        bool versionForm = false; // ends exactly with the version file's closing tag
        QStringList tubeTypes; // TubeType texts in document order
        QStringList tipTypes;
        QStringList configurations; // CORFIG texts of the older form
    };

    struct QueuedDetail {
        QString ear;
        QString serial;
        QString programData;
    };

    [[nodiscard]] static bool parse(const QString &text, QDomDocument *document);
    // The text from its "<?xml" on; empty when it holds none.
    static QString fromXmlDeclaration(const QString &text);

    static ProgramResult programResult(const QString &answer);
    // The history's count; -1 when the text is no XML, 0 when it has none.
    static short adjustmentsCount(const QString &history);
    // The first InitialProgramDate; empty when there is none or no XML.
    static QString versionDate(const QString &version);
    static VersionDevices versionDevices(const QString &version);
    // The k-th ProgramDetail's ear with the k-th Serial and ProgramData of the
    // document; empty unless the text is XML with one or two ProgramDetails.
    static QList<QueuedDetail> queuedDetails(const QString &document);
};

#endif
