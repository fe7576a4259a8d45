/*
 * Builds XML documents that a reader must refuse, each holding content it would otherwise accept.
 * The builders put root and inner into the text unescaped, so root must be a valid element name
 * and inner well-formed content. cases() pairs each document with the reason expected for it.
 */
#include "tests/support/hostilexml.h"

namespace HostileXml
{

namespace
{

QByteArray element(const QByteArray &root, const QByteArray &content)
{
    return "<" + root + ">" + content + "</" + root + ">";
}

} // namespace

QByteArray billionLaughs(const QByteArray &root, const QByteArray &inner)
{
    QByteArray declarations = "<!ENTITY lol0 \"lol\">";
    // Each level names the one below ten times, so &lol9; stands for 10^9 texts of three bytes,
    // from declarations of well under a kilobyte.
    for (int level = 1; level <= 9; ++level) {
        const QByteArray reference = "&lol" + QByteArray::number(level - 1) + ";";
        declarations
            += "<!ENTITY lol" + QByteArray::number(level) + " \"" + reference.repeated(10) + "\">";
    }
    return "<?xml version=\"1.0\"?><!DOCTYPE " + root + " [" + declarations + "]>"
        + element(root, inner + "&lol9;");
}

// The tags take 100,000 x 7 = 700,000 bytes, below the 4194304-byte limit, so depth and not length
// is what gets refused.
QByteArray deep(const QByteArray &root, const QByteArray &inner)
{
    return element(root,
        inner + QByteArray("<a>").repeated(deepNesting) + QByteArray("</a>").repeated(deepNesting));
}

QByteArray oversized(const QByteArray &root, const QByteArray &inner)
{
    // Measuring the document with an empty comment makes the padded one exactly 64 MiB: for root
    // and <x>1</x> the frame is 28 bytes and the padding 67108836.
    const QByteArray frame = element(root, inner + "<!---->");
    return element(root, inner + "<!--" + QByteArray(oversizedBytes - frame.size(), ' ') + "-->");
}

QByteArray internalEntity(const QByteArray &root, const QByteArray &inner)
{
    return "<!DOCTYPE " + root + " [<!ENTITY a \"x\">]>" + element(root, inner + "&a;");
}

std::vector<Case> cases(const QByteArray &root, const QByteArray &inner)
{
    const char *const declared = "the document declares a document type";
    return { { "billion laughs", billionLaughs(root, inner), declared },
        { "100,000 deep", deep(root, inner), "the document nests deeper than 256 elements" },
        { "64 MiB", oversized(root, inner), "the file is longer than 4194304 bytes" },
        { "an internal entity", internalEntity(root, inner), declared } };
}

} // namespace HostileXml
