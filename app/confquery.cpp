#include "app/confquery.h"

#include <sys/stat.h>

#include <chrono>

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>
#include <QVector>
#include <QXmlQuery>

namespace
{

// What the file system says of a file without reading it; the time in
// nanoseconds since the epoch.
struct FileStamp {
    bool exists = false;
    qint64 size = -1;
    qint64 modified = 0;

    bool operator==(const FileStamp &other) const
    {
        return exists == other.exists && size == other.size && modified == other.modified;
    }
};

FileStamp stampOf(const QString &path)
{
    struct stat status;
    FileStamp stamp;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return stamp;
    stamp.exists = true;
    stamp.size = status.st_size;
    stamp.modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return stamp;
}

// What is known of one file that queries read: its bytes as last read, with the
// stamp it had then.
struct KnownFile {
    FileStamp stamp;
    // A file modified less than a second before it was read can be written again
    // within the same time stamp, so it is read again until it has been still
    // that long; after that a new size or time is what tells of a change.
    bool settled = false;
    bool readable = false;
    QByteArray bytes;
    // Changes whenever the bytes (or whether the file can be read) change; 0
    // before the first read.
    quint64 version = 0;
    // The hold under which the file was looked at last; 0 for none.
    quint64 hold = 0;
};

// The holds that are alive, the number of the outermost one and the working
// folder of its first query.
struct Holds {
    int depth = 0;
    quint64 current = 0;
    QString folder;
};

Holds &holds()
{
    static Holds state;
    return state;
}

// The version of the file's bytes, read again only when the file's size or
// modification time is not what it was at the last read; under a hold, looked
// at only once.
quint64 versionOf(const QString &path)
{
    static QHash<QString, KnownFile> files;
    static quint64 versions = 0;
    KnownFile &known = files[path];
    const quint64 hold = holds().depth > 0 ? holds().current : 0;
    if (hold != 0 && known.hold == hold)
        return known.version;
    known.hold = hold;
    const qint64 now = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const FileStamp stamp = stampOf(path);
    if (known.version != 0 && known.settled && known.stamp == stamp)
        return known.version;
    QFile reader(path);
    const bool readable = reader.open(QIODevice::ReadOnly);
    const QByteArray bytes = readable ? reader.readAll() : QByteArray();
    if (known.version == 0 || known.readable != readable || known.bytes != bytes) {
        known.version = ++versions;
        known.readable = readable;
        known.bytes = bytes;
    }
    known.stamp = stamp;
    known.settled = !stamp.exists || stamp.modified < now - 1000000000;
    return known.version;
}

// The plain names of the query's doc() calls, relative to the working folder;
// empty when it names a document in any other way, so that its answer cannot be
// kept.
QStringList documentsOf(const QString &query)
{
    static QHash<QString, QStringList> namesByQuery;
    const auto known = namesByQuery.constFind(query);
    if (known != namesByQuery.constEnd())
        return *known;
    static const QRegularExpression call("\\bdoc\\s*\\(\\s*'([^':/]+)'\\s*\\)");
    static const QRegularExpression anyCall("\\bdoc\\s*\\(");
    QStringList names;
    for (auto match = call.globalMatch(query); match.hasNext();)
        names << match.next().captured(1);
    if (names.size() != query.count(anyCall))
        names.clear();
    namesByQuery.insert(query, names);
    return names;
}

// The answer of one query text in one working folder, with the versions of the
// files it read.
struct CachedAnswer {
    QVector<quint64> versions;
    QStringList answer;
};

QStringList evaluate(const QString &query, const QString &folder)
{
    QXmlQuery xmlQuery;
    // The file names in queries are relative to the working folder, which is the
    // program folder once start-up has set it.
    xmlQuery.setQuery(query, QUrl::fromLocalFile(folder + "/"));
    QStringList result;
    if (xmlQuery.isValid())
        xmlQuery.evaluateTo(&result);
    return result;
}

} // namespace

QStringList confQuery(const QString &query)
{
    // Parsing the file is what a query costs, and the file changes only between
    // runs, so an answer is kept for as long as the files it read hold the same
    // bytes; a file is read again only when its size or modification time says
    // that it may have changed.
    static QHash<QString, CachedAnswer> answers;
    if (holds().depth > 0 && holds().folder.isEmpty())
        holds().folder = QDir::currentPath();
    const QString folder = holds().depth > 0 ? holds().folder : QDir::currentPath();
    const QStringList names = documentsOf(query);
    if (names.isEmpty())
        return evaluate(query, folder);
    // A name holds no separator, and the working folder ends in one only when it
    // is the root.
    const QString prefix = folder.endsWith('/') ? folder : folder + '/';
    QVector<quint64> versions;
    for (const QString &name : names)
        versions.append(versionOf(prefix + name));
    const QString key = folder + '\n' + query;
    const auto cached = answers.constFind(key);
    if (cached != answers.constEnd() && cached->versions == versions)
        return cached->answer;
    const QStringList answer = evaluate(query, folder);
    answers.insert(key, CachedAnswer { versions, answer });
    return answer;
}

ConfQueryHold::ConfQueryHold()
{
    if (holds().depth++ == 0) {
        ++holds().current;
        holds().folder.clear();
    }
}

ConfQueryHold::~ConfQueryHold()
{
    --holds().depth;
}

QString confSetting(const QString &elementPath)
{
    return confQuery("doc('krt-conf.xml')//" + elementPath + "/normalize-space(string())").value(0);
}

QString confModelProperty(int modelId, const QString &property)
{
    // The identifier is an integer written in decimal, so the query text cannot be
    // shaped by outside input.
    return confQuery(
        QString("doc('krt-conf.xml')/root/HA-library/family/model[model-id=%1]/").arg(modelId)
        + property + "/normalize-space(string())")
        .value(0);
}
