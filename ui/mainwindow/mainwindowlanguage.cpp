// The language of the user interface: the View menu's entries, one per
// translation file "lang_<code>.qm" in the program folder, the choice stored
// under "Language" and applied again at the next start, and the change that
// NOAH asks for.
#include "ui/mainwindow/mainwindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>

#include "app/helpcollections.h"
#include "app/quilldata.h"
#include "app/usersettings.h"
#include "ui_mainwindow.h"

namespace {

// The name of a language's menu entry: its English name.
QString languageName(const QString &code)
{
    return QLocale::languageToString(QLocale(code).language());
}

// The two letters after "lang_"; anything else is no language code, so a file
// name cannot lead the help or sound folders elsewhere.
QString codeOfTranslationFile(const QString &fileName)
{
    const QString code = fileName.mid(5, 2);
    static const QRegularExpression letters("^[A-Za-z]{2}$");
    return letters.match(code).hasMatch() ? code : QString();
}

} // namespace

void MainWindow::buildLanguageMenu()
{
    const QStringList files =
        QDir(".").entryList({"lang_*.qm"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files) {
        const QString code = codeOfTranslationFile(file);
        if (!code.isEmpty())
            languageCodes << code;
    }
    auto *group = new QActionGroup(this);
    group->setExclusive(true);
    const QString stored = glb_data.dbType() == 999 ? QString() : openUserSettings()->value("Language").toString();
    for (const QString &code : qAsConst(languageCodes)) {
        auto *entry = new QAction(languageName(code), this);
        entry->setObjectName(languageName(code));
        entry->setData(code);
        entry->setCheckable(true);
        connect(entry, &QAction::triggered, this, &MainWindow::when_language_triggered);
        group->addAction(entry);
        ui->menuSelect_Language->addAction(entry);
        if (!stored.isEmpty() && stored == code)
            entry->trigger();
    }
}

void MainWindow::when_language_triggered()
{
    auto *entry = qobject_cast<QAction *>(sender());
    if (!entry)
        return;
    removeStaleHelpCollections();
    entry->setChecked(true);
    useLanguage(entry->data().toString());
}

QString MainWindow::currentLanguage()
{
    return languageInUse;
}

QStringList MainWindow::availableLanguages()
{
    return languageCodes;
}

void MainWindow::changeLanguage(const QString &code)
{
    switchLanguage(code);
}

// The change NOAH asks for: the entry of the language, when there is one,
// becomes the checked one.
void MainWindow::switchLanguage(const QString &code)
{
    removeStaleHelpCollections();
    if (auto *entry = findChild<QAction *>(languageName(code)))
        entry->setChecked(true);
    useLanguage(code);
    fitNavigationButtons();
}

// A translation that cannot be loaded leaves the texts as they are; the code
// is taken and stored all the same.
void MainWindow::useLanguage(const QString &code)
{
    languageInUse = code;
    QApplication::removeTranslator(&translator);
    translator.load("lang_" + languageInUse);
    QApplication::installTranslator(&translator);
    openUserSettings()->setValue("Language", languageInUse);
}
