#include "ui/mainwindow/languagemenu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QRegularExpression>

#include "app/helpcollections.h"
#include "app/quilldata.h"
#include "app/usersettings.h"
#include "ui/mainwindow/mainwindow.h"

namespace
{

// The language of the texts built into the program.
const char *const builtInLanguage = "en";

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

LanguageMenu::LanguageMenu(MainWindow &window, QMenu &menu)
    : window(window)
    , menu(menu)
{
}

void LanguageMenu::build()
{
    const QStringList files
        = QDir(".").entryList({ "lang_*.qm" }, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files) {
        const QString code = codeOfTranslationFile(file);
        if (!code.isEmpty() && code != builtInLanguage)
            languageCodes << code;
    }
    // The built-in texts are English: its entry comes first, so that a language
    // once chosen can be left again.
    if (!languageCodes.isEmpty())
        languageCodes.prepend(builtInLanguage);
    auto *group = new QActionGroup(&window);
    group->setExclusive(true);
    const QString stored
        = glb_data.dbType() == 999 ? QString() : openUserSettings()->value("Language").toString();
    for (const QString &code : qAsConst(languageCodes)) {
        auto *entry = new QAction(languageName(code), &window);
        entry->setObjectName(languageName(code));
        entry->setData(code);
        entry->setCheckable(true);
        QObject::connect(entry, &QAction::triggered, &window, &MainWindow::when_language_triggered);
        group->addAction(entry);
        menu.addAction(entry);
        if (!stored.isEmpty() && stored == code)
            entry->trigger();
    }
}

void LanguageMenu::choose(QAction *entry)
{
    if (!entry)
        return;
    removeStaleHelpCollections();
    entry->setChecked(true);
    use(entry->data().toString());
}

void LanguageMenu::change(const QString &code)
{
    removeStaleHelpCollections();
    if (auto *entry = window.findChild<QAction *>(languageName(code)))
        entry->setChecked(true);
    use(code);
}

// A translation that cannot be loaded leaves the built-in English texts (as
// English itself, which has no translation file, does); the code is taken and
// stored all the same. Qt's own texts (the standard buttons, the
// file and print dialogs) follow from Qt's translation of the language.
void LanguageMenu::use(const QString &code)
{
    languageInUse = code;
    QApplication::removeTranslator(&translator);
    QApplication::removeTranslator(&qtTranslator);
    translator.load("lang_" + languageInUse);
    qtTranslator.load(
        "qtbase_" + languageInUse, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
    QApplication::installTranslator(&qtTranslator);
    QApplication::installTranslator(&translator);
    storeUserSetting("Language", languageInUse);
}
