#include "database/mdbreader/mdbfilereader.h"

#include <memory>
#include <vector>

#include <QFileInfo>
#include <sys/stat.h>

#include <mdbtools.h>

namespace
{

// The longest text or memo value read; the library cuts longer ones.
constexpr size_t bindSize = 1 << 20;

// The bits of a memo's length in the first word of its value; the others are
// flags of where it is stored.
constexpr long memoLengthBits = 0x3fffffff;

struct HandleCloser {
    void operator()(MdbHandle *handle) const { mdb_close(handle); }
};
struct TableFreer {
    void operator()(MdbTableDef *table) const { mdb_free_tabledef(table); }
};

mdbstream::Kind kindOf(int type)
{
    switch (type) {
    case MDB_BOOL:
        return mdbstream::Boolean;
    case MDB_BYTE:
    case MDB_INT:
    case MDB_LONGINT:
    case MDB_COMPLEX:
        return mdbstream::Whole;
    case MDB_FLOAT:
    case MDB_DOUBLE:
    case MDB_MONEY:
    case MDB_NUMERIC:
        return mdbstream::Real;
    case MDB_DATETIME:
        return mdbstream::Moment;
    case MDB_TEXT:
    case MDB_MEMO:
    case MDB_REPID:
        return mdbstream::Text;
    default:
        return mdbstream::Binary;
    }
}

// A fixed-size value read from the row's page as the file stores it; false
// when the row places it outside the page.
bool fitsInPage(const MdbHandle &mdb, const MdbColumn &column, int size)
{
    return column.cur_value_start >= 0 && column.cur_value_start + size <= mdb.fmt->pg_size;
}

// The column's value of the row just fetched; valid is set false when the row
// is damaged.
QVariant valueOf(MdbHandle &mdb, const MdbColumn &column, const char *bound, bool &valid)
{
    const QByteArray text(bound);
    if (column.col_type == MDB_BOOL)
        return text == "1";
    if (column.cur_value_len == 0)
        return QVariant();
    switch (column.col_type) {
    case MDB_FLOAT:
        valid = fitsInPage(mdb, column, 4);
        return valid ? double(mdb_get_single(mdb.pg_buf, column.cur_value_start)) : QVariant();
    case MDB_DOUBLE:
    case MDB_DATETIME:
        valid = fitsInPage(mdb, column, 8);
        return valid ? mdb_get_double(mdb.pg_buf, column.cur_value_start) : QVariant();
    case MDB_MEMO:
        // The library gives an empty text for a memo whose pages it cannot
        // read; the memo's own length says whether it is empty.
        valid = fitsInPage(mdb, column, 4)
            && (!text.isEmpty()
                || (mdb_get_int32(mdb.pg_buf, column.cur_value_start) & memoLengthBits) == 0);
        return valid ? QVariant(QString::fromUtf8(text)) : QVariant();
    default:
        break;
    }
    switch (kindOf(column.col_type)) {
    case mdbstream::Whole:
        return text.toInt(&valid);
    case mdbstream::Real:
        return text.toDouble(&valid);
    case mdbstream::Text:
        return QString::fromUtf8(text);
    default:
        return QVariant();
    }
}

} // namespace

MdbFileReader::MdbFileReader(const QString &path)
{
    result = read(path);
}

mdbstream::Outcome MdbFileReader::refuse(mdbstream::Outcome outcome, const QString &reason)
{
    why = reason;
    tables.clear();
    return outcome;
}

mdbstream::Outcome MdbFileReader::read(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile() || !file.isReadable())
        return refuse(mdbstream::CannotOpen, "no readable file");
    if (file.size() == 0)
        return refuse(mdbstream::NotAccess, "an empty file");
    const std::unique_ptr<MdbHandle, HandleCloser> mdb(
        mdb_open(QFile::encodeName(path).constData(), MDB_NOFLAGS));
    if (!mdb)
        return refuse(mdbstream::NotAccess, "no Access file");
    struct stat status;
    if (fstat(fileno(mdb->f->stream), &status) != 0 || status.st_size % mdb->fmt->pg_size != 0)
        return refuse(mdbstream::Damaged,
            QString("length %1 is no whole number of pages of %2")
                .arg(status.st_size)
                .arg(mdb->fmt->pg_size));
    mdb_set_bind_size(mdb.get(), bindSize);
    mdb_set_boolean_fmt_numbers(mdb.get());
    if (!mdb_read_catalog(mdb.get(), MDB_TABLE))
        return refuse(mdbstream::Damaged, "no catalogue");
    // The system tables are read and counted too: a file cut at a page
    // boundary may have lost only some of theirs.
    for (unsigned int i = 0; i < mdb->num_catalog; ++i) {
        auto *entry = static_cast<MdbCatalogEntry *>(g_ptr_array_index(mdb->catalog, i));
        if (entry->object_type != MDB_TABLE)
            continue;
        const std::unique_ptr<MdbTableDef, TableFreer> definition(mdb_read_table(entry));
        Table table;
        if (!definition || !mdb_read_columns(definition.get()) || !readTable(*definition, table))
            return refuse(mdbstream::Damaged,
                QString("table %1 cannot be read whole").arg(entry->object_name));
        if (mdb_is_user_table(entry))
            tables.append(table);
    }
    return mdbstream::Read;
}

bool MdbFileReader::readTable(MdbTableDef &definition, Table &table)
{
    table.name = QString::fromUtf8(definition.name);
    std::vector<std::unique_ptr<char[]>> bound;
    for (unsigned int i = 0; i < definition.num_cols; ++i) {
        const auto *column = static_cast<MdbColumn *>(g_ptr_array_index(definition.columns, i));
        table.columns.append(QString::fromUtf8(column->name));
        table.kinds.append(kindOf(column->col_type));
        bound.emplace_back(new char[bindSize]);
        bound.back()[0] = '\0';
        mdb_bind_column(&definition, int(i) + 1, bound.back().get(), nullptr);
    }
    mdb_rewind_table(&definition);
    MdbHandle &mdb = *definition.entry->mdb;
    bool valid = true;
    while (valid && mdb_fetch_row(&definition)) {
        QVector<QVariant> row;
        for (unsigned int i = 0; valid && i < definition.num_cols; ++i)
            row.append(
                valueOf(mdb, *static_cast<MdbColumn *>(g_ptr_array_index(definition.columns, i)),
                    bound[i].get(), valid));
        table.rows.append(row);
    }
    return valid && table.rows.size() == int(definition.num_rows);
}

void MdbFileReader::writeTo(QDataStream &stream) const
{
    stream << mdbstream::magic << qint32(result);
    if (result != mdbstream::Read)
        stream << why;
    else {
        stream << qint32(tables.size());
        for (const Table &table : tables) {
            stream << table.name << qint32(table.columns.size());
            for (int i = 0; i < table.columns.size(); ++i)
                stream << table.columns[i] << table.kinds[i];
            stream << qint32(table.rows.size());
            for (const QVector<QVariant> &row : table.rows)
                for (const QVariant &value : row)
                    stream << value;
        }
    }
    stream << mdbstream::endMark;
}
