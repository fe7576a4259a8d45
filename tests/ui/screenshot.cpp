#include "tests/ui/screenshot.h"

#include <algorithm>
#include <cstdlib>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

// A run on another platform than offscreen keeps its pictures apart.
QString screenshotFolder()
{
    QDir folder(KRT_SCREENSHOT_DIR);
    if (QGuiApplication::platformName() != "offscreen")
        folder.setPath(folder.filePath(QGuiApplication::platformName()));
    return folder.mkpath(".") ? folder.path() : QString();
}

namespace
{

// The style folder the program ships, in the program folder of the build.
QDir programStyle()
{
    return QDir(QString(KRT_PROGRAM_DIR) + "/style");
}

// Every style sheet the program ships stands in the working folder's style
// folder.
bool workingFolderHasProgramStyle()
{
    const QStringList sheets = programStyle().entryList({ "*.css" }, QDir::Files);
    for (const QString &sheet : sheets) {
        if (!QFileInfo::exists(QDir("style").filePath(sheet)))
            return false;
    }
    return !sheets.isEmpty();
}

} // namespace

QString saveScreenshot(QWidget &widget, const QString &name)
{
    const QDir folder(screenshotFolder());
    if (folder.path().isEmpty() || !folder.exists() || !workingFolderHasProgramStyle())
        return QString();
    // Pending layouts and paints first, so the picture shows what a user sees.
    QCoreApplication::processEvents();
    const QString path = folder.filePath(name + ".png");
    return widget.grab().save(path) ? path : QString();
}

void settleLanguageSwitch()
{
    for (int round = 0; round < 4; ++round)
        QCoreApplication::processEvents();
}

void copyProgramStyle()
{
    const QDir source = programStyle();
    QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString target = QDir("style").filePath(source.relativeFilePath(file));
        QDir().mkpath(QFileInfo(target).path());
        QFile::remove(target);
        QFile::copy(file, target);
    }
}

int pixelsOf(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour.rgb();
    return count;
}

int pixelsOfHue(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel(image.pixel(x, y));
            const int apart = std::abs(pixel.hslHue() - colour.hslHue());
            count += pixel.hslSaturation() > 60 && std::min(apart, 360 - apart) <= 10;
        }
    }
    return count;
}
