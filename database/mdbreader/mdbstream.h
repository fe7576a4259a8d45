#ifndef DATABASE_MDBREADER_MDBSTREAM_H
#define DATABASE_MDBREADER_MDBSTREAM_H

#include <QDataStream>

// What the Access file reader sends its caller, in a QDataStream of this
// version: the magic number, the outcome; then for a file read its tables
// (count; per table its name, its column count, each column's name and kind,
// its row count and the rows' values column by column), for any other outcome
// a text that says why, to be logged; last the end mark. A stream that stops
// before its end mark, or goes on after it, comes from a reader that did not
// finish or let other output in.
namespace mdbstream
{

constexpr int version = QDataStream::Qt_5_15;
constexpr quint32 magic = 0x4b4d4442;
constexpr quint32 endMark = 0x454e4421;

enum Outcome : qint32 { Read = 0, CannotOpen = 1, NotAccess = 2, Damaged = 3 };

// The kind of a column and the value type it is sent as: booleans, whole
// numbers (byte, integer, long) as qint32, real numbers (single, double,
// currency, decimal) as double, dates as the double Access stores, texts
// (text, memo, replication id) as QString. Binary and OLE columns are sent
// as NULL. A NULL value is a null QVariant.
enum Kind : qint32 { Boolean = 0, Whole = 1, Real = 2, Moment = 3, Text = 4, Binary = 5 };

} // namespace mdbstream

#endif
