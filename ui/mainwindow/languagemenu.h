#ifndef UI_MAINWINDOW_LANGUAGEMENU_H
#define UI_MAINWINDOW_LANGUAGEMENU_H

#include <QStringList>
#include <QTranslator>

class MainWindow;
class QAction;
class QMenu;

// The language of the user interface: the View menu's entries, English first
// and then one per translation file "lang_<code>.qm" in the program folder, the choice stored
// under "Language" and applied again at the next start, and the change that
// NOAH asks for. The main window owns it; the entries are the window's
// children and reach it through its language slot.
class LanguageMenu
{
public:
    LanguageMenu(MainWindow &window, QMenu &menu);

    // Fills the menu; outside NOAH mode the stored language is chosen at once.
    void build();
    // The entry the user chose.
    void choose(QAction *entry);
    // The change NOAH asks for: the entry of the language, when there is one,
    // becomes the checked one.
    void change(const QString &code);
    QString current() const { return languageInUse; }
    QStringList codes() const { return languageCodes; }

private:
    void use(const QString &code);

    MainWindow &window;
    QMenu &menu;
    // The codes of the translations offered and the one in use.
    QStringList languageCodes;
    QString languageInUse;
    QTranslator translator;
    QTranslator qtTranslator;
};

#endif
