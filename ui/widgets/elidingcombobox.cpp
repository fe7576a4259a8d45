/*
 * Draws a combo box whose current text is shortened to the space the style leaves it, while its
 * tip and popup give the full text. textRoom() is the shared measure: painting cuts to it and
 * cutsChoice() compares with it, so the ellipsis and the longer tip appear together.
 */
#include "ui/widgets/elidingcombobox.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

namespace
{

// Room a short choice ("Telecoil", "Car Noise") takes whole.
constexpr int shortestRoom = 5;

} // namespace

ElidingComboBox::ElidingComboBox(QWidget *parent)
    : QComboBox(parent)
{
    // With this policy the size hint follows the minimum contents length set next, not the longest
    // item.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(shortestRoom);
    // The room a row has to spare goes to its choosers.
    setSizePolicy(QSizePolicy::Expanding, sizePolicy().verticalPolicy());
}

void ElidingComboBox::showPopup()
{
    QAbstractItemView *list = view();
    // Set before the popup opens: the widest entry, the frame on both sides and room for a
    // vertical scroll bar.
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->frameGeometry().x()
        + list->verticalScrollBar()->sizeHint().width());
    QComboBox::showPopup();
}

int ElidingComboBox::textRoom() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QRect field
        = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    int room = field.width();
    // The icon is drawn inside the edit field, so its width and a gap of 4 pixels are taken off
    // the text's room.
    if (!option.currentIcon.isNull())
        room -= option.iconSize.width() + 4;
    return room;
}

bool ElidingComboBox::cutsChoice() const
{
    return fontMetrics().horizontalAdvance(currentText()) > textRoom();
}

QString ElidingComboBox::shownTip() const
{
    if (!cutsChoice())
        return toolTip();
    return toolTip().isEmpty() ? currentText() : currentText() + "\n\n" + toolTip();
}

bool ElidingComboBox::event(QEvent *event)
{
    // An uncut choice needs no special tip, so the base class handles it.
    if (event->type() != QEvent::ToolTip || !cutsChoice())
        return QComboBox::event(event);
    QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), shownTip(), this);
    return true;
}

// The frame and arrow as every chooser draws them; the current text cut with
// an ellipsis to the field.
void ElidingComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // Only the style option's copy is shortened; currentText() stays whole for the tip.
    option.currentText = fontMetrics().elidedText(option.currentText, Qt::ElideRight, textRoom());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
