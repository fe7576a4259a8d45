// The check that every reader of outside XML runs before it builds a tree.
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

#include "files/xmlprepass.h"
#include "tests/support/hostilexml.h"

namespace
{

// The size limit for the documents read from files here, 4 MiB; the tests on text in memory mostly
// pass their own.
const XmlPrePass::Limits fileLimits { 4 * 1024 * 1024 };

// Elements inside one another: a depth of 2 gives "<a><a></a></a>".
QString nested(int depth)
{
    return QString("<a>").repeated(depth) + QString("</a>").repeated(depth);
}

} // namespace

class XmlPrePassTest : public ::testing::Test
{
protected:
    // Every call writes to the same path, so a returned path stands for the latest document only.
    // The open is checked with EXPECT because ASSERT cannot be used in a function that returns a
    // value.
    QString write(const QByteArray &bytes)
    {
        const QString path = folder.filePath("document.xml");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    QTemporaryDir folder;
};

TEST_F(XmlPrePassTest, RefusesEveryHostileDocumentAndBuildsNothing)
{
    for (const HostileXml::Case &c : HostileXml::cases("root", "<kept>1</kept>")) {
        QDomDocument document;
        // The document starts with a tree in it, so a null root afterwards proves that the refusal
        // cleared it and not merely that nothing was built.
        document.setContent(QString("<old/>"));
        QString reason;
        EXPECT_FALSE(XmlPrePass::parseFile(write(c.bytes), fileLimits, false, document, &reason))
            << c.what;
        EXPECT_TRUE(document.documentElement().isNull()) << c.what;
        EXPECT_TRUE(reason.startsWith(c.reason)) << c.what << ": " << reason.toStdString();
        // Any text starts with an empty prefix, so the check above would pass for a case without
        // an expected reason; this one still demands some reason.
        EXPECT_FALSE(reason.isEmpty()) << c.what;
        // The tolerant reading, which keeps the part before a plain syntax error, must keep
        // nothing of these documents, even though the kept element is well formed.
        EXPECT_FALSE(XmlPrePass::parseFileUpToError(write(c.bytes), fileLimits, false, document))
            << c.what;
        EXPECT_TRUE(document.elementsByTagName("kept").isEmpty()) << c.what;
    }
}

TEST_F(XmlPrePassTest, TakesWhatWellFormedDocumentsHold)
{
    const struct {
        const char *what;
        QString text;
    } cases[] = {
        { "XML's own entities and character references",
            "<r a=\"&quot;\">&amp;&lt;&gt;&apos;&#65;&#x42;</r>" },
        { "a declaration, comments and processing instructions",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><!-- c --><?pi x?><r><![CDATA[<&>]]></r>" },
        { "namespaces", "<n:r xmlns:n=\"urn:x\"><n:c/></n:r>" },
        { "nesting at the depth", nested(XmlPrePass::defaultDepth) },
    };
    for (const auto &c : cases) {
        QDomDocument document;
        QString reason;
        EXPECT_TRUE(XmlPrePass::parse(c.text, { 1 << 20 }, true, document, &reason))
            << c.what << reason.toStdString();
        EXPECT_TRUE(reason.isEmpty()) << c.what;
        EXPECT_FALSE(document.documentElement().isNull()) << c.what;
    }
    QDomDocument document;
    // One level more than the last case above is refused, so the depth limit is inclusive.
    EXPECT_FALSE(
        XmlPrePass::parse(nested(XmlPrePass::defaultDepth + 1), { 1 << 20 }, true, document));
    // The two tags take 3 + 4 = 7 characters, so 93 letters bring the text to exactly 100, which
    // still passes. The blank added below is legal after the root element, so only the length of
    // 101 can be the cause of the refusal.
    const QString atLength = "<r>" + QString(100 - 7, 'x') + "</r>";
    EXPECT_TRUE(XmlPrePass::parse(atLength, { 100 }, false, document));
    EXPECT_FALSE(XmlPrePass::parse(atLength + " ", { 100 }, false, document));
}

TEST_F(XmlPrePassTest, AFileIsReadInItsDeclaredEncoding)
{
    const QString text = QString::fromUtf8("<r>Größe</r>");
    // The two letters outside ASCII have different bytes in each of these encodings, so a file
    // decoded with the wrong one would not give the same text. The UTF-16 codec puts the
    // byte-order mark in front by itself.
    const struct {
        const char *what;
        QByteArray bytes;
    } cases[] = {
        { "UTF-8 without a declaration", text.toUtf8() },
        { "Latin-1 by its declaration",
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + text.toLatin1() },
        { "UTF-16 by its byte-order mark", QTextCodec::codecForName("UTF-16")->fromUnicode(text) },
    };
    for (const auto &c : cases) {
        QDomDocument document;
        QString reason;
        ASSERT_TRUE(XmlPrePass::parseFile(write(c.bytes), fileLimits, false, document, &reason))
            << c.what << reason.toStdString();
        EXPECT_EQ(document.documentElement().text(), QString::fromUtf8("Größe")) << c.what;
    }
}

TEST_F(XmlPrePassTest, AMalformedFileKeepsWhatCameBeforeTheErrorOnlyWhenAsked)
{
    // The undeclared entity stands between the two elements, so what survives shows exactly where
    // reading stopped.
    QString path = write("<r><kept>1</kept>&undeclared;<dropped/></r>");
    QDomDocument partial;
    EXPECT_FALSE(XmlPrePass::parseFile(path, fileLimits, false, partial));
    EXPECT_TRUE(partial.documentElement().isNull());
    // The result is false here too, although the document now holds a partial tree: callers cannot
    // take false to mean an empty document.
    EXPECT_FALSE(XmlPrePass::parseFileUpToError(path, fileLimits, false, partial));
    EXPECT_EQ(partial.elementsByTagName("kept").size(), 1);
    EXPECT_EQ(partial.elementsByTagName("dropped").size(), 0);
    // Here the error is a tag that is never closed, which shows only at the end tag of the root,
    // after the kept element is complete.
    path = write("<r><kept>1</kept><broken></r>");
    QDomDocument document;
    QString reason;
    EXPECT_FALSE(XmlPrePass::parseFile(path, fileLimits, false, document, &reason));
    EXPECT_TRUE(document.documentElement().isNull());
    // The reason carries the position of the error, and the line number counts from one.
    EXPECT_NE(reason.indexOf("(line 1, column"), -1) << reason.toStdString();
    EXPECT_FALSE(XmlPrePass::parseFileUpToError(path, fileLimits, false, document));
    EXPECT_EQ(document.elementsByTagName("kept").size(), 1);
    // A file that cannot be opened is reported like a refused one, with false and a reason.
    EXPECT_FALSE(XmlPrePass::parseFile(
        folder.filePath("missing.xml"), fileLimits, false, document, &reason));
    EXPECT_FALSE(reason.isEmpty());
}

// A name with a middle dot is a name to the check and to XML, not to the tree
// builder: the document is refused, and nothing of what it built before the
// name stays.
TEST_F(XmlPrePassTest, ADocumentTheTreeBuilderRefusesLeavesTheDocumentEmpty)
{
    const QString text = QString::fromUtf8("<r><kept/><a\u00b7b/></r>");
    // An empty refusal means that the check accepts the text, so the failure in the loop can come
    // only from building the tree. The document must end up empty whether namespaces are processed
    // or not.
    EXPECT_EQ(XmlPrePass::refusal(text, fileLimits), QString());
    for (const bool namespaces : { false, true }) {
        QDomDocument document;
        QString reason;
        EXPECT_FALSE(XmlPrePass::parse(text, fileLimits, namespaces, document, &reason));
        EXPECT_EQ(reason, "error occurred while parsing element");
        EXPECT_TRUE(document.documentElement().isNull()) << namespaces;
        EXPECT_FALSE(XmlPrePass::parseFile(write(text.toUtf8()), fileLimits, namespaces, document));
        EXPECT_TRUE(document.documentElement().isNull()) << namespaces;
    }
}
