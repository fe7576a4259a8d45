/*
 * Finds untranslated text on a window by comparing sets of lower-case words. One function derives
 * the forbidden words from a translation file; the other walks the visible widgets, collects what
 * each shows and reports a text that shares a word with that set. Both split text in the same way,
 * so case, markup and mnemonic marks do not hide a match.
 */
#include "tests/ui/englishleft.h"

#include "tests/support/translationfile.h"
#include "tests/ui/layoutfaults.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>

namespace
{

// Only runs of two or more letters count: "&Save 10 dB" gives "save" and "db". The & goes first,
// since a mnemonic inside a word would split it.
QSet<QString> wordsOf(const QString &text)
{
    QSet<QString> words;
    QString plain = text;
    // Without the conversion, tag names such as "span" would count as words.
    if (Qt::mightBeRichText(text)) {
        QTextDocument document;
        document.setHtml(text);
        plain = document.toPlainText();
    }
    auto all = QRegularExpression("\\p{L}{2,}").globalMatch(plain.remove('&'));
    while (all.hasNext())
        words << all.next().captured(0).toLower();
    return words;
}

// The texts of the rows a list shows at its top level, in the columns it shows.
QStringList rowTexts(const QAbstractItemView *view)
{
    QStringList texts;
    const QAbstractItemModel *model = view->model();
    // A view without a model ends the loop before the model is used.
    for (int row = 0; model && row < model->rowCount(view->rootIndex()); ++row)
        for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
            const QModelIndex index = model->index(row, column, view->rootIndex());
            // A cell scrolled out of view lies outside the viewport and is left out.
            if (view->visualRect(index).intersects(view->viewport()->rect()))
                texts << index.data().toString();
        }
    return texts;
}

// The order of the casts matters: a QToolButton is also a QAbstractButton and a QHeaderView also a
// QAbstractItemView, so the narrower type comes first. Other widgets give an empty list.
QStringList shownTexts(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return { label->text() };
    // A tool button that shows its icon alone shows no text.
    if (auto *tool = qobject_cast<const QToolButton *>(widget);
        tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
        return {};
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return { button->text() };
    if (auto *combo = qobject_cast<const QComboBox *>(widget))
        return { combo->currentText() };
    if (auto *group = qobject_cast<const QGroupBox *>(widget))
        return { group->title() };
    QStringList texts;
    if (auto *tabs = qobject_cast<const QTabBar *>(widget))
        for (int tab = 0; tab < tabs->count(); ++tab)
            texts << tabs->tabText(tab);
    if (auto *header = qobject_cast<const QHeaderView *>(widget); header && header->model()) {
        for (int section = 0; section < header->count(); ++section)
            if (!header->isSectionHidden(section))
                texts << header->model()->headerData(section, header->orientation()).toString();
    } else if (auto *view = qobject_cast<const QAbstractItemView *>(widget)) {
        texts << rowTexts(view);
    }
    if (auto *bar = qobject_cast<const QMenuBar *>(widget))
        for (const QAction *action : bar->actions())
            texts << action->text();
    return texts;
}

} // namespace

QSet<QString> englishWords(const QString &translationFile, const QStringList &names)
{
    QSet<QString> english;
    QSet<QString> kept;
    for (const QString &name : names)
        kept += wordsOf(name);
    // A word in both sets is not reported: if "Name" stays "Name" in one message, "name" is
    // allowed even where another message translates a sentence containing it.
    for (const TranslationMessage &message : readTranslationFile(translationFile)) {
        if (message.translation == message.source)
            kept += wordsOf(message.source);
        else
            english += wordsOf(message.source);
        kept += wordsOf(message.translation);
    }
    return english - kept;
}

QStringList englishLeft(QWidget *window, const QSet<QString> &words)
{
    QStringList faults;
    // findChildren() leaves out the window itself, so it is added for its title.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (const QWidget *widget : widgets) {
        // Child dialogs are windows of their own and are skipped.
        if (!widget->isVisible() || widget->window() != window->window())
            continue;
        QStringList texts = shownTexts(widget);
        if (widget->isWindow())
            texts << widget->windowTitle();
        for (const QString &text : texts)
            if (wordsOf(text).intersects(words))
                faults << nameOf(widget) + QString(": \"%1\" is English").arg(text);
    }
    return faults;
}
