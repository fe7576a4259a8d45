#ifndef UI_WIDGETS_ELIDINGCOMBOBOX_H
#define UI_WIDGETS_ELIDINGCOMBOBOX_H

#include <QComboBox>

// A chooser that asks the layout for room for a few characters, not for its
// longest item: a choice wider than the room it gets ends in an ellipsis, and
// the list it opens shows every item whole.
class ElidingComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ElidingComboBox(QWidget *parent = nullptr);

    // The list as wide as its longest entry, whatever the field's width.
    void showPopup() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif
