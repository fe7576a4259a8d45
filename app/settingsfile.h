#ifndef APP_SETTINGSFILE_H
#define APP_SETTINGSFILE_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// An INI file of the toolkit's settings class that a failed write leaves as it
// was. The toolkit puts the new file in place of the old one even when the disk
// took only part of it, and says nothing: a full disk empties the file. Here
// all the settings go into a new file beside it, which takes the file's name
// only once it has been read back whole.
class SettingsFile
{
    Q_DECLARE_TR_FUNCTIONS(SettingsFile)

public:
    explicit SettingsFile(const QString &path);

    // Stores each value under its key. The file is written only when a value
    // differs from the one stored. Empty when the file holds the values, else
    // the reason why it does not; the file then keeps what it held.
    QString store(const QVariantMap &values) const;

private:
    QVariantMap storedValues() const;
    QString replaceWith(const QVariantMap &values) const;
    static QString write(const QString &file, const QVariantMap &values);
    static bool holdsWhole(const QString &file, QStringList keys);

    const QString path;
};

#endif
