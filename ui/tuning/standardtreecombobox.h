#ifndef UI_TUNING_STANDARDTREECOMBOBOX_H
#define UI_TUNING_STANDARDTREECOMBOBOX_H

#include <QCompleter>

#include "ui/tuning/treecombobox.h"

class QStandardItemModel;

// The tree combo box over an item model of its own, which the caller fills with
// QStandardItems, and a completer that completes the last item of a typed list.
class StandardTreeComboBox : public TreeComboBox
{
    Q_OBJECT

public:
    explicit StandardTreeComboBox(QWidget *parent);
    ~StandardTreeComboBox() override;

    QStandardItemModel *itemModel() const;
    // A new completer over every item text, to be called once the items are in.
    void updateCompleter(QCompleter::CompletionMode mode);

private:
    QStandardItemModel *items;
};

#endif
