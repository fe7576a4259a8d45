#include "apptestenvironment.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "tests/support/qttestsupport.h"

ScratchFolder::ScratchFolder()
    : folder(QString::fromStdString(work.path()))
{
    useConfigurationHome(folder + "/config");
    qputenv("HOME", folder.toUtf8());
}

QString ScratchFolder::read(const QString &name) const
{
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

void ScratchFolder::write(const QString &name, const QByteArray &contents) const
{
    QFile file(QDir(folder).filePath(name));
    file.open(QIODevice::WriteOnly);
    file.write(contents);
}
