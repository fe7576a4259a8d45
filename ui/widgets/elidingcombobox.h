#ifndef UI_WIDGETS_ELIDINGCOMBOBOX_H
#define UI_WIDGETS_ELIDINGCOMBOBOX_H

#include <QComboBox>

// A chooser that asks the layout for room for a few characters, not for its
// longest item: a choice wider than the room it gets ends in an ellipsis, its
// tip names it whole (before the chooser's own tip, if it has one), and the
// list it opens shows every item whole.
class ElidingComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ElidingComboBox(QWidget *parent = nullptr);

    // The list as wide as its longest entry, whatever the field's width.
    void showPopup() override;
    // The current choice ends in an ellipsis.
    bool cutsChoice() const;
    // The tip shown under the pointer: while the choice is cut, the choice
    // whole and then the chooser's own tip; else the chooser's own tip.
    QString shownTip() const;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The width the field leaves the current choice's text.
    int textRoom() const;
};

#endif
