#ifndef TESTS_DATABASE_DAMAGEDFILE_H
#define TESTS_DATABASE_DAMAGEDFILE_H

#include <QString>

// The ways a database file is found damaged on a user's disk. No connection may
// be open on the file while it is damaged.
namespace damagedfile
{

// The file's first page no longer says it is a database.
void corruptHeader(const QString &path);
// The page that holds the table's last rows is overwritten with noise, so that
// reading the table stops with an error after its earlier rows.
void corruptLastPageOf(const QString &path, const QString &table);
// The bytes from the offset on are overwritten with noise, the same each time.
void scatterNoise(const QString &path, qint64 offset, int length);
// The file loses all but its first pages.
void truncate(const QString &path);

} // namespace damagedfile

#endif
