/*
 * Keeps a combo box's tree items in a model it owns and offers their texts for completion. The
 * completer works on a copy of the texts, so items added or renamed later are not offered until
 * updateCompleter runs again.
 */
#include "ui/tuning/standardtreecombobox.h"

#include <QMap>
#include <QStandardItemModel>

#include "ui/tuning/splitcompleter.h"

namespace
{

// Case-insensitive order; of texts that differ only in case the last one stays.
QStringList sortCaseInsensitive(const QStringList &texts)
{
    QMap<QString, QString> byLowerCase;
    // The map iterates in key order, so "beta", "Alpha" comes out as "Alpha", "beta".
    for (const QString &text : texts)
        byLowerCase.insert(text.toLower(), text);
    return byLowerCase.values();
}

} // namespace

StandardTreeComboBox::StandardTreeComboBox(QWidget *parent)
    : TreeComboBox(QModelIndex(), parent)
    , items(new QStandardItemModel(this))
{
    setModel(items);
    setRootIndex(items->invisibleRootItem()->index());
}

StandardTreeComboBox::~StandardTreeComboBox() = default;

QStandardItemModel *StandardTreeComboBox::itemModel() const
{
    return items;
}

void StandardTreeComboBox::updateCompleter(QCompleter::CompletionMode mode)
{
    QStringList texts;
    for (const QModelIndex &index : allIndexes(QModelIndex()))
        texts << index.data(Qt::DisplayRole).toString();
    auto *completer = new SplitCompleter(sortCaseInsensitive(texts), this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    // This promise lets QCompleter use a binary search; with an unsorted list it could miss
    // matches.
    completer->setModelSorting(QCompleter::CaseInsensitivelySortedModel);
    completer->setCompletionMode(mode);
    setCompleter(completer);
}
