#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

#include <string>

// The program folder as the build delivers it holds every file its own files
// name: the pictures and documents of the product pages in the configuration,
// the pictures of the style sheets and forms, and a style sheet for every
// screen that applies one.
namespace
{

QString readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList matches(const QString &text, const QString &pattern)
{
    QStringList found;
    auto all = QRegularExpression(pattern).globalMatch(text);
    while (all.hasNext())
        found << all.next().captured(1);
    return found;
}

// The files under the folder with the suffix, as paths from the folder.
QStringList filesOf(const QString &folder, const QString &suffix)
{
    QStringList files;
    QDirIterator it(folder, { "*." + suffix }, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    return files;
}

// The names that the folder lacks, sorted, as one line.
std::string missing(const QString &folder, const QStringList &names)
{
    QStringList absent;
    for (const QString &name : QSet<QString>(names.begin(), names.end()))
        if (!QFile::exists(QDir(folder).filePath(name)))
            absent << name;
    absent.sort();
    return absent.join(", ").toStdString();
}

const QString program = KRT_PROGRAM_DIR;
const QString source = KRT_SOURCE_DIR;

TEST(ShippedFiles, ProductPagesFindTheirPicturesAndDataSheets)
{
    const QString configuration = readAll(program + "/krt-conf.xml");
    const QStringList pages = matches(
        configuration, "<specification-description>\\s*([^<]*?)\\s*</specification-description>");
    ASSERT_FALSE(pages.isEmpty());
    QStringList named;
    for (const QString &page : pages)
        named << matches(QString::fromUtf8(QByteArray::fromBase64(page.toLatin1())),
            "(?:src|href)=\"([^\"]+)\"");
    EXPECT_GE(named.size(), 2 * pages.size());
    EXPECT_EQ(missing(program + "/images/products", named), "");
}

TEST(ShippedFiles, StyleSheetsAndFormsFindTheirPictures)
{
    QStringList named;
    for (const QString &sheet : filesOf(program + "/style", "css"))
        named << matches(readAll(program + "/style/" + sheet), "url\\(\\s*\"?([^\")]+)\"?\\s*\\)");
    EXPECT_EQ(missing(program, named), "");

    // A form's picture comes from a resource file beside the sources.
    for (const QString &form : filesOf(source + "/ui", "ui")) {
        const QString text = readAll(source + "/ui/" + form);
        const QString folder = QFileInfo(source + "/ui/" + form).path();
        for (const QString &resource : matches(text, "resource=\"([^\"]+)\""))
            EXPECT_TRUE(QFile::exists(folder + "/" + resource))
                << qPrintable(form + ": " + resource);
        QStringList pictures;
        for (const QString &picture : matches(text, ">:/out/([^<]+)<"))
            pictures << "ui/resources/" + picture;
        EXPECT_EQ(missing(source, pictures), "") << qPrintable(form);
    }
}

TEST(ShippedFiles, EveryScreenFindsItsStyleSheet)
{
    QStringList applied;
    for (const QString &code : filesOf(source + "/ui", "cpp"))
        applied << matches(
            readAll(source + "/ui/" + code), "applyStyleSheet\\(\\w+, \"([^\"]+)\"\\)");
    EXPECT_GE(applied.size(), 17);
    EXPECT_EQ(missing(program + "/style", applied), "");
}

} // namespace
