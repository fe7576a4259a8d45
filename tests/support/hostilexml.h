#ifndef TESTS_SUPPORT_HOSTILEXML_H
#define TESTS_SUPPORT_HOSTILEXML_H

#include <QByteArray>
#include <vector>

// XML documents that no reader of outside input may build: each wraps content
// the reader would otherwise take, so a test sees that none of it was taken.
//     for (const HostileXml::Case &c : HostileXml::cases("root", "<x>1</x>")) ...
namespace HostileXml
{

struct Case {
    const char *what;
    QByteArray bytes;
    // The reader's pre-pass refuses the document with this reason.
    const char *reason;
};

constexpr int deepNesting = 100000;
constexpr int oversizedBytes = 64 * 1024 * 1024;

// Entities that expand ten times at each of nine levels: a billion "lol"s.
QByteArray billionLaughs(const QByteArray &root, const QByteArray &inner);
// The content followed by elements nested 100,000 deep.
QByteArray deep(const QByteArray &root, const QByteArray &inner);
// The content padded with a comment to 64 MiB.
QByteArray oversized(const QByteArray &root, const QByteArray &inner);
// The content followed by one small entity that a document type declares.
QByteArray internalEntity(const QByteArray &root, const QByteArray &inner);

// The three that could exhaust time, memory or stack, and the small entity that
// would let a document put text of its own making into the content, named.
std::vector<Case> cases(const QByteArray &root, const QByteArray &inner);

} // namespace HostileXml

#endif
