/*
 * Damages SQLite files for tests by writing raw bytes at a chosen offset or by cutting the file
 * short. The functions that write share one helper and differ in offset and pattern;
 * corruptLastPageOf first asks SQLite, over a connection of its own, where the page lies.
 */
#include "tests/database/damagedfile.h"

#include <random>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

namespace damagedfile
{

namespace
{

void overwrite(const QString &path, qint64 offset, const QByteArray &bytes)
{
    QFile file(path);
    // Opening for writing alone would empty the file; ReadWrite keeps the bytes around the patch.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << path.toStdString();
    ASSERT_TRUE(file.seek(offset));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

void corruptHeader(const QString &path)
{
    overwrite(path, 0, QByteArray(100, '\x5a'));
}

void corruptLastPageOf(const QString &path, const QString &table)
{
    qint64 pageSize = 0;
    qint64 page = 0;
    {
        QSqlDatabase file = QSqlDatabase::addDatabase("QSQLITE", "damagedFile");
        file.setDatabaseName(path);
        ASSERT_TRUE(file.open());
        QSqlQuery query(file);
        ASSERT_TRUE(query.exec("PRAGMA page_size") && query.next());
        pageSize = query.value(0).toLongLong();
        // Rows appended in order fill the leaf pages in order of their numbers.
        query.prepare(
            "SELECT MAX(pageno), COUNT(*) FROM dbstat WHERE name = ? AND pagetype = 'leaf'");
        query.bindValue(0, table);
        ASSERT_TRUE(query.exec() && query.next());
        page = query.value(0).toLongLong();
        ASSERT_GE(query.value(1).toInt(), 2) << table.toStdString() << " fills one page only";
    }
    // Qt wants no handle or query left on a connection it removes, hence the block above.
    QSqlDatabase::removeDatabase("damagedFile");
    // Pages count from 1: with 4096-byte pages, page 95 starts at 94 * 4096 = 385024.
    overwrite(path, (page - 1) * pageSize, QByteArray(int(pageSize), '\xff'));
}

void scatterNoise(const QString &path, qint64 offset, int length)
{
    std::mt19937 noise(120);
    QByteArray bytes(length, '\0');
    for (char &byte : bytes)
        byte = static_cast<char>(noise());
    overwrite(path, offset, bytes);
}

void truncate(const QString &path)
{
    ASSERT_TRUE(QFile::resize(path, 3 * 4096)) << path.toStdString();
}

} // namespace damagedfile
