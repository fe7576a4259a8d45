#include "app/confquery.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QUrl>
#include <QVector>
#include <QXmlQuery>

namespace {

// The contents of one file that a query reads, as they were when it ran.
struct FileSnapshot {
    QString path;
    bool present = false;
    QByteArray bytes;

    bool operator==(const FileSnapshot &other) const
    {
        return path == other.path && present == other.present && bytes == other.bytes;
    }
};

// The answer of one query text in one working folder, with the files it read.
struct CachedAnswer {
    QVector<FileSnapshot> files;
    QStringList answer;
};

QHash<QString, CachedAnswer> &answers()
{
    static QHash<QString, CachedAnswer> cache;
    return cache;
}

FileSnapshot snapshot(const QString &path)
{
    // The kept answers share one copy of each file's bytes.
    static QHash<QString, QByteArray> known;
    FileSnapshot file;
    file.path = path;
    QFile reader(path);
    file.present = reader.open(QIODevice::ReadOnly);
    if (!file.present)
        return file;
    file.bytes = reader.readAll();
    QByteArray &kept = known[path];
    if (kept == file.bytes)
        file.bytes = kept;
    else
        kept = file.bytes;
    return file;
}

// The files that the query reads, by the plain names of its doc() calls relative
// to the working folder; false when it names a document in any other way, so
// that its answer cannot be kept.
bool documentsOf(const QString &query, QVector<FileSnapshot> &files)
{
    static const QRegularExpression call("\\bdoc\\s*\\(\\s*'([^':/]+)'\\s*\\)");
    static const QRegularExpression anyCall("\\bdoc\\s*\\(");
    int calls = 0;
    for (auto match = call.globalMatch(query); match.hasNext(); ++calls)
        files.append(snapshot(QDir::current().absoluteFilePath(match.next().captured(1))));
    return calls > 0 && calls == query.count(anyCall);
}

QStringList evaluate(const QString &query)
{
    QXmlQuery xmlQuery;
    // The file names in queries are relative to the working folder, which is the
    // program folder once start-up has set it.
    xmlQuery.setQuery(query, QUrl::fromLocalFile(QDir::currentPath() + "/"));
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
    // bytes.
    QVector<FileSnapshot> files;
    if (!documentsOf(query, files))
        return evaluate(query);
    const QString key = QDir::currentPath() + '\n' + query;
    const auto cached = answers().constFind(key);
    if (cached != answers().constEnd() && cached->files == files)
        return cached->answer;
    const QStringList answer = evaluate(query);
    answers().insert(key, CachedAnswer{files, answer});
    return answer;
}

QString confSetting(const QString &elementPath)
{
    return confQuery("doc('krt-conf.xml')//" + elementPath + "/normalize-space(string())").value(0);
}

QString confModelProperty(int modelId, const QString &property)
{
    // The identifier is an integer written in decimal, so the query text cannot be
    // shaped by outside input.
    return confQuery(QString("doc('krt-conf.xml')/root/HA-library/family/model[model-id=%1]/")
                         .arg(modelId)
                     + property + "/normalize-space(string())")
        .value(0);
}
