/*
 * Measures the widgets of a laid-out window and lists what a user would see cut, empty or
 * overlapping. layoutFaults() walks the window's visible descendants and hands each to the check
 * for its kind. A check works out the room the style or view leaves for the content, the width the
 * text needs in its font, and appends a line to the shared list where the need is larger. The
 * checks only read the widgets, so the result depends on the size, font and style in force at the
 * call. textWidth() and nameOf() serve nearly all of them, so a change there shifts many results
 * at once.
 */
#include "tests/ui/layoutfaults.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>

#include "ui/widgets/elidingcombobox.h"

// The search climbs the parents only while no name is found, so the nearest named ancestor wins.
// Without one the result is just the class, as in " (QLabel)".
QString nameOf(const QWidget *widget)
{
    QString name = widget->objectName();
    for (const QWidget *parent = widget->parentWidget(); name.isEmpty() && parent;
         parent = parent->parentWidget())
        if (!parent->objectName().isEmpty())
            name = "in " + parent->objectName();
    // Both values go into one arg() call, so a "%2" inside an object name is not taken for the
    // second placeholder.
    return QString("%1 (%2)").arg(name, widget->metaObject()->className());
}

namespace
{

// Widest line of the text as the widget's font draws it; mnemonics drawn none.
int textWidth(const QFontMetrics &metrics, QString text)
{
    // Each ampersand is dropped and the character after it kept: "&Save" is measured as "Save" and
    // "A && B" as "A & B".
    text.replace(QRegularExpression("&(.)"), "\\1");
    int widest = 0;
    // Lines are measured one by one because horizontalAdvance() does not break at line feeds; the
    // widest decides. An empty text gives 0.
    for (const QString &line : text.split('\n'))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString plainText(const QLabel *label)
{
    // Text with markup is laid out by a document and read back, so that tags are not counted:
    // "<b>Gain</b>" is measured as "Gain". The plain characters are then measured in the label's
    // own font, without the bold.
    if (label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(label->text()))
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

// The style sheets that reach the widget: its own, its ancestors' and the
// application's.
QString styleSheetsOf(const QWidget *widget)
{
    // The sheets are joined into one string to be searched as text. Neither cascade order nor
    // selector precedence plays a part in it.
    QString sheets = qApp->styleSheet();
    for (; widget; widget = widget->parentWidget())
        sheets += widget->styleSheet();
    return sheets;
}

// A rule naming the button's object name, and a class the button is of, that
// draws a picture on it.
bool styleGivesPicture(const QAbstractButton *button)
{
    // Without a name the pattern below would look for a bare "#", which could match rules meant
    // for other widgets.
    if (button->objectName().isEmpty())
        return false;
    // The first group takes the class in front of "#", which may be missing. The word boundary
    // keeps "ok" from matching "#ok2", and "[^}]*" keeps the search inside the rule's own braces.
    // "QPushButton#close:hover { border-image: url(x) }" matches for a button named "close" and
    // captures "QPushButton"; the unanchored property name also lets "background-image" and
    // "qproperty-icon" count.
    const QRegularExpression rule("(\\w*)#" + QRegularExpression::escape(button->objectName())
        + "\\b[^{]*\\{[^}]*(image|icon)\\s*:");
    QRegularExpressionMatchIterator rules = rule.globalMatch(styleSheetsOf(button));
    while (rules.hasNext()) {
        const QString type = rules.next().captured(1);
        // A rule for another class with the same object name does not count: "QLabel#close" gives
        // a push button nothing. A bare "#close" fits whatever the class.
        if (type.isEmpty() || button->inherits(qPrintable(type)))
            return true;
    }
    return false;
}

// A label is judged as one of three kinds: a picture by its size, wrapped text by its height and
// longest word, other text by its widest line. Each of the first two returns before the next test.
void checkLabel(const QLabel *label, QStringList &faults)
{
    const QString text = plainText(label);
    // A picture drawn at its own size is cut by a label smaller than it.
    const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
    if (!pixmap.isNull()) {
        // The size is brought to the label's logical pixels: 64x64 at a ratio of 2 is drawn as
        // 32x32. In a label with 20x40 of contents, boundedTo() then gives 20x32, which differs
        // from the picture, so it is cut. Scaled contents are exempt since they shrink with the
        // label.
        const QSize picture = pixmap.size() / pixmap.devicePixelRatio();
        if (!label->hasScaledContents()
            && !label->contentsRect().size().expandedTo(picture).isEmpty()
            && label->contentsRect().size().boundedTo(picture) != picture)
            faults << nameOf(label)
                    + QString(": its picture of %1x%2 is cut to %3x%4")
                          .arg(picture.width())
                          .arg(picture.height())
                          .arg(label->contentsRect().width())
                          .arg(label->contentsRect().height());
        // A label shows either a picture or text, so nothing is left to measure.
        return;
    }
    if (text.trimmed().isEmpty())
        return;
    // contentsRect() has the frame and contents margins taken off already; the label's own margin
    // comes off each side on top of that.
    const QRect room = label->contentsRect().adjusted(
        label->margin(), label->margin(), -label->margin(), -label->margin());
    if (label->wordWrap()) {
        // Both sides of this comparison are for the whole label, so the margins are contained in
        // each and the smaller room is not used here.
        if (label->heightForWidth(label->width()) > label->height())
            faults << nameOf(label)
                    + QString(": \"%1\" needs more height than %2").arg(text).arg(label->height());
        // A single word broken inside is cut too.
        const QFontMetrics metrics(label->font());
        for (const QString &word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
            if (metrics.horizontalAdvance(word) > room.width())
                faults << nameOf(label)
                        + QString(": the word \"%1\" is wider than %2").arg(word).arg(room.width());
        return;
    }
    // A negative indent means that none was set and the label picks one itself; it is counted as
    // 0, so that only a set indent adds to the need.
    const int indent = label->indent() > 0 ? label->indent() : 0;
    const int needed = textWidth(QFontMetrics(label->font()), text) + indent;
    // Text that fits exactly passes: 80 needed in 80 is whole, 81 is cut. The other width checks
    // draw the line at the same place.
    if (needed > room.width())
        faults << nameOf(label)
                + QString(": \"%1\" needs %2 of %3 pixels").arg(text).arg(needed).arg(room.width());
}

// The room a button's style leaves its label.
QRect buttonContents(const QAbstractButton *button)
{
    // The style computes the rectangle from this option rather than from the button, so text, icon
    // and size must be filled in before it is asked. initFrom() supplies only what widgets share,
    // such as the rectangle, state, palette and font metrics.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // The indicator and its gap are left out of this rectangle, so checkButton() has only the text
    // and icon to add up.
    if (qobject_cast<const QCheckBox *>(button))
        return button->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, button);
    if (qobject_cast<const QRadioButton *>(button))
        return button->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, button);
    if (auto *push = qobject_cast<const QPushButton *>(button)) {
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    }
    // Other buttons, tool buttons among them, get a fixed border of 3 pixels a side: 30x24 leaves
    // 24x18.
    return button->rect().adjusted(3, 3, -3, -3);
}

// The text a button draws: a tool button showing its icon alone draws none.
QString shownText(const QAbstractButton *button)
{
    auto *tool = qobject_cast<const QToolButton *>(button);
    // With no icon to show, an icon-only tool button falls back to its text, so that text still
    // has to fit.
    if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
        return QString();
    return button->text();
}

// Without text the button only has to show something; with text, the text and icon together must
// fit the room from buttonContents() in width, and one line of the font in height.
void checkButton(const QAbstractButton *button, QStringList &faults)
{
    const QString text = shownText(button);
    const bool picture = !button->icon().isNull() || styleGivesPicture(button);
    if (text.trimmed().isEmpty()) {
        // A check box or radio button without text still shows its indicator.
        const bool indicator
            = qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button);
        if (!picture && !indicator)
            faults << nameOf(button) + ": neither text nor picture";
        return;
    }
    int needed = textWidth(button->fontMetrics(), text);
    // The icon stands beside the text with a gap of 4 pixels: a text of 50 with an icon 16 wide
    // needs 70. A picture from the style sheet adds nothing here.
    if (!button->icon().isNull())
        needed += button->iconSize().width() + 4;
    const QRect room = buttonContents(button);
    if (needed > room.width())
        faults << nameOf(button)
                + QString(": \"%1\" needs %2 of %3 pixels").arg(text).arg(needed).arg(room.width());
    // Two pixels of slack are allowed, since a font's height includes space that many letters
    // leave blank: a height of 17 passes in a room of 15, 18 does not.
    if (button->fontMetrics().height() > room.height() + 2)
        faults << nameOf(button)
                + QString(": \"%1\" is higher than %2 pixels").arg(text).arg(room.height());
}

void checkCombo(const QComboBox *combo, QStringList &faults)
{
    // An editable combo box shows its choice in a line edit, which can scroll, so it is left out.
    // Only the current choice is measured, not the other items of the list.
    if (combo->isEditable() || combo->currentText().isEmpty())
        return;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.currentText = combo->currentText();
    // The edit field is the part left beside the frame and arrow, and the icon is drawn inside it,
    // hence the addition to the need below.
    const QRect room = combo->style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    int needed = textWidth(combo->fontMetrics(), combo->currentText());
    if (!combo->itemIcon(combo->currentIndex()).isNull())
        needed += combo->iconSize().width() + 4;
    if (needed <= room.width())
        return;
    // A chooser that ends a long choice in an ellipsis names it whole in the
    // tip it shows under the pointer.
    auto *eliding = qobject_cast<const ElidingComboBox *>(combo);
    // Where cutsChoice() is false the chooser gets no exemption and falls through to the width
    // fault at the end.
    if (eliding && eliding->cutsChoice()) {
        if (!eliding->shownTip().contains(combo->currentText()))
            faults << nameOf(combo)
                    + QString(": \"%1\" ends in an ellipsis, its tip is \"%2\"")
                          .arg(combo->currentText(), eliding->shownTip());
        return;
    }
    faults << nameOf(combo)
            + QString(": \"%1\" needs %2 of %3 pixels")
                  .arg(combo->currentText())
                  .arg(needed)
                  .arg(room.width());
}

// The texts of a spin box's smallest and largest values as it shows them.
QStringList extremeTexts(const QAbstractSpinBox *box)
{
    // Separators are left out to match a spin box's usual display: 10000 is measured as "10000",
    // not "10,000". The box's own locale still decides the decimal point and the digits.
    QLocale locale = box->locale();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    QString minimum, maximum, prefix, suffix;
    if (auto *whole = qobject_cast<const QSpinBox *>(box)) {
        minimum = locale.toString(whole->minimum());
        maximum = locale.toString(whole->maximum());
        prefix = whole->prefix();
        suffix = whole->suffix();
    } else if (auto *real = qobject_cast<const QDoubleSpinBox *>(box)) {
        // The decimals are padded as in the box: a range of 0 to 5 with two decimals and the
        // suffix " dB" gives "0.00 dB" and "5.00 dB".
        minimum = locale.toString(real->minimum(), 'f', real->decimals());
        maximum = locale.toString(real->maximum(), 'f', real->decimals());
        prefix = real->prefix();
        suffix = real->suffix();
    } else {
        // Date and time edits are spin boxes too but have neither kind of range. The empty list
        // makes checkSpinBox() pass them without a fault.
        return {};
    }
    // The minimum shows the special text where the box has one.
    const QString lowest
        = box->specialValueText().isEmpty() ? prefix + minimum + suffix : box->specialValueText();
    // Both ends are needed because the smaller value can be the wider text, as with -100 to 20.
    // The special text stands alone, without prefix or suffix.
    return { lowest, prefix + maximum + suffix };
}

// Both extreme values fit the edit field with the margins its line edit keeps.
void checkSpinBox(const QAbstractSpinBox *box, QStringList &faults)
{
    // The field's width depends on whether the style sets space aside for the buttons and frame,
    // so the option has to repeat the box's own settings.
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.buttonSymbols = box->buttonSymbols();
    option.frame = box->hasFrame();
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField;
    if (box->buttonSymbols() != QAbstractSpinBox::NoButtons)
        option.subControls |= QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    const QRect field = box->style()->subControlRect(
        QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, box);
    // Two pixels on each side: a text of 40 needs 44 of the field.
    const int lineEditMargins = 2 * 2;
    for (const QString &text : extremeTexts(box)) {
        const int needed = textWidth(box->fontMetrics(), text) + lineEditMargins;
        if (needed > field.width())
            faults << nameOf(box)
                    + QString(": \"%1\" needs %2 of %3 pixels")
                          .arg(text)
                          .arg(needed)
                          .arg(field.width());
    }
}

// A row header's names fit its width and their rows' height.
void checkRowHeader(const QHeaderView *header, QStringList &faults)
{
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const QFontMetrics metrics(header->font());
    for (int section = 0; section < header->count(); ++section) {
        const int top = header->sectionViewportPosition(section);
        // Rows that begin above the viewport or below its end are passed over. A row that begins
        // in view but runs past the lower edge is still checked, by its full section size.
        if (header->isSectionHidden(section) || top < 0 || top >= header->viewport()->height())
            continue;
        const QString text = header->model()->headerData(section, Qt::Vertical).toString();
        const int needed = textWidth(metrics, text) + 2 * margin;
        if (needed > header->width())
            faults << nameOf(header)
                    + QString(": row \"%1\" needs %2 of %3 pixels")
                          .arg(text)
                          .arg(needed)
                          .arg(header->width());
        // The height of one line is compared with the row, so an empty name cannot be too high.
        if (!text.isEmpty() && metrics.height() > header->sectionSize(section))
            faults << nameOf(header)
                    + QString(": row \"%1\" is higher than %2 pixels")
                          .arg(text)
                          .arg(header->sectionSize(section));
    }
}

void checkHeader(const QHeaderView *header, QStringList &faults)
{
    // The texts below are read straight from the model, so a header that has none must stop here.
    if (!header->model())
        return;
    if (header->orientation() == Qt::Vertical) {
        checkRowHeader(header, faults);
        return;
    }
    // Columns that leave the list's right part empty, or a header scrolled
    // sideways where the list has no scroll bar to bring its start back.
    if (header->length() < header->viewport()->width())
        faults << nameOf(header)
                + QString(": the columns fill %1 of %2 pixels")
                      .arg(header->length())
                      .arg(header->viewport()->width());
    // A header's scroll policy is that of the view it belongs to. If the parent is not a scroll
    // area the pointer is null and the offset is not judged.
    auto *view = qobject_cast<const QAbstractScrollArea *>(header->parentWidget());
    if (header->offset() != 0 && view
        && view->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        faults << nameOf(header) + QString(": scrolled %1 pixels sideways").arg(header->offset());
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int section = 0; section < header->count(); ++section) {
        // A column of zero width shows nothing, so its title would otherwise always count as cut.
        if (header->isSectionHidden(section) || header->sectionSize(section) == 0)
            continue;
        const QString text = header->model()->headerData(section, header->orientation()).toString();
        if (text.isEmpty())
            continue;
        QFont font = header->font();
        const QVariant modelFont
            = header->model()->headerData(section, header->orientation(), Qt::FontRole);
        // resolve() fills in from the header's font what the model's font leaves unset: a font
        // that is only set bold keeps the header's family and size. Measuring in the header's font
        // alone would miss the wider bold letters.
        if (modelFont.canConvert<QFont>())
            font = qvariant_cast<QFont>(modelFont).resolve(font);
        // The margin lies on both sides: a title of 50 with a margin of 4 needs 58.
        const int needed = textWidth(QFontMetrics(font), text) + 2 * margin;
        if (needed > header->sectionSize(section))
            faults << nameOf(header)
                    + QString(": section \"%1\" needs %2 of %3 pixels")
                          .arg(text)
                          .arg(needed)
                          .arg(header->sectionSize(section));
    }
}

void checkTabs(const QTabBar *tabs, QStringList &faults)
{
    // This metric is the padding of a whole tab, both sides together, so it is added once and not
    // doubled like a header's margin.
    const int space = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
    for (int tab = 0; tab < tabs->count(); ++tab) {
        if (!tabs->isTabVisible(tab))
            continue;
        const int needed = textWidth(tabs->fontMetrics(), tabs->tabText(tab)) + space;
        if (needed > tabs->tabRect(tab).width())
            faults << nameOf(tabs)
                    + QString(": tab \"%1\" needs %2 of %3 pixels")
                          .arg(tabs->tabText(tab))
                          .arg(needed)
                          .arg(tabs->tabRect(tab).width());
    }
}

// Every cell of a list or table in view shows its text whole: on one line, or
// where the view wraps its words, each word within the cell.
void checkCells(const QAbstractItemView *view, QStringList &faults)
{
    const QAbstractItemModel *model = view->model();
    if (!model)
        return;
    const QRect shown = view->viewport()->rect();
    // Each side keeps the focus frame's margin and one pixel more: a metric of 2 gives 2 * (2 + 1)
    // = 6 in all.
    const int margin
        = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    auto *table = qobject_cast<const QTableView *>(view);
    // Views other than tables are asked by property name; one without such a property answers
    // false and must show its text on one line.
    const bool wraps = table ? table->wordWrap() : view->property("wordWrap").toBool();
    // A queue of parents, begun with the invisible root, takes the walk through a tree level by
    // level. Flat lists and tables never add to it.
    QList<QModelIndex> parents { QModelIndex() };
    while (!parents.isEmpty()) {
        const QModelIndex parent = parents.takeFirst();
        for (int row = 0; row < model->rowCount(parent); ++row) {
            for (int column = 0; column < model->columnCount(parent); ++column) {
                const QModelIndex index = model->index(row, column, parent);
                const QRect cell = view->visualRect(index);
                const QString text = index.data().toString();
                // The children are queued before the cell itself can be skipped, so a parent that
                // is empty or scrolled out of view does not hide them. Rows under a collapsed
                // parent have an empty rectangle and drop out below.
                if (column == 0 && model->hasChildren(index))
                    parents << index;
                if (text.isEmpty() || cell.isEmpty() || !shown.intersects(cell))
                    continue;
                QFont font = view->font();
                const QVariant own = index.data(Qt::FontRole);
                if (own.canConvert<QFont>())
                    font = qvariant_cast<QFont>(own).resolve(font);
                const QFontMetrics metrics(font);
                // What the view shows of the cell.
                int room = cell.intersected(shown).width() - margin;
                // The icon takes its width and a gap of 4, or 20 where the view sets no size. A
                // cell with 100 pixels in view, a margin of 6 and an icon of 16 leaves 100 - 6 -
                // 20 = 74.
                if (!index.data(Qt::DecorationRole).isNull())
                    room -= view->iconSize().isValid() ? view->iconSize().width() + 4 : 20;
                const QStringList parts = wraps
                    ? text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts)
                    : QStringList { text };
                for (const QString &part : parts)
                    if (textWidth(metrics, part) > room)
                        faults << nameOf(view)
                                + QString(": cell %1,%2 \"%3\" needs %4 of %5 pixels")
                                      .arg(row)
                                      .arg(column)
                                      .arg(part)
                                      .arg(textWidth(metrics, part))
                                      .arg(room);
            }
        }
    }
}

void checkScrollArea(const QAbstractScrollArea *area, QStringList &faults)
{
    // Lists and tables scroll their data; a page scrolls because it lacks room.
    if (qobject_cast<const QAbstractItemView *>(area))
        return;
    const QScrollBar *bar = area->horizontalScrollBar();
    // A bar that is shown but has no range hides nothing, so it passes.
    if (bar->isVisible() && bar->maximum() > bar->minimum())
        faults << nameOf(area)
                + QString(": needs a horizontal scroll bar of %1 pixels").arg(bar->maximum());
}

// A group box or frame narrower than its own layout needs lays what it holds
// over each other: a minimum width of its own can keep the room from it that
// its layout asks.
void checkInnerLayout(const QWidget *widget, QStringList &faults)
{
    // The class is compared exactly because labels, scroll areas and other widgets derive from
    // QFrame and would pass a cast. Group boxes are cast, so their subclasses count.
    const bool frame = widget->metaObject() == &QFrame::staticMetaObject;
    if (!widget->layout() || !(frame || qobject_cast<const QGroupBox *>(widget)))
        return;
    // The layout is asked, not the widget: a minimum width set on the widget does not change this
    // answer.
    const int needed = widget->layout()->totalMinimumSize().width();
    if (needed > widget->width())
        faults << nameOf(widget)
                + QString(": its layout needs %1 of %2 pixels").arg(needed).arg(widget->width());
}

// The shown widgets a layout places, those of its inner layouts too.
void placedWidgets(const QLayout *layout, QList<const QWidget *> &widgets)
{
    // An item is a widget, an inner layout or a spacer. A hidden widget's item has no layout and a
    // spacer has neither, so both fall through.
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem *item = layout->itemAt(index);
        if (item->widget() && item->widget()->isVisible())
            widgets << item->widget();
        else if (item->layout())
            placedWidgets(item->layout(), widgets);
    }
}

// Widgets that one layout places over each other cut what lies below: a
// button, or a combo box's frame and arrow. A stack shows one page at a time;
// a main window's layout places its bars and docks by rules of its own.
void checkOverlaps(const QWidget *widget, QStringList &faults)
{
    if (!widget->layout() || qobject_cast<const QStackedWidget *>(widget)
        || qobject_cast<const QMainWindow *>(widget))
        return;
    QList<const QWidget *> placed;
    // Widgets of inner layouts have the same parent as those of the outer one, so their geometries
    // share one coordinate system and can be compared directly.
    placedWidgets(widget->layout(), placed);
    // Each pair is compared once. Widgets that merely touch, one ending at pixel 9 and the next
    // starting at 10, do not intersect.
    for (int first = 0; first < placed.size(); ++first)
        for (int second = first + 1; second < placed.size(); ++second)
            if (placed[first]->geometry().intersects(placed[second]->geometry()))
                faults << nameOf(placed[first]) + " lies under " + nameOf(placed[second]);
}

} // namespace

// The window must be shown and laid out first: in a hidden one no descendant is visible, and only
// the test of its own width would run. An empty list means no fault was found.
QStringList layoutFaults(QWidget *window)
{
    QStringList faults;
    if (window->minimumSizeHint().width() > window->width())
        faults << nameOf(window)
                + QString(": its layout needs %1 of %2 pixels")
                      .arg(window->minimumSizeHint().width())
                      .arg(window->width());
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Dialogs and popups can be children of the window but are windows of their own, so they
        // are left out. Hidden pages and widgets without area show nothing to measure.
        if (!widget->isVisible() || widget->window() != window->window()
            || widget->size().isEmpty())
            continue;
        checkInnerLayout(widget, faults);
        checkOverlaps(widget, faults);
        // The first matching type wins, so the order matters: a header is also an item view and a
        // scroll area, and must be caught before those to be checked by its sections.
        if (auto *label = qobject_cast<QLabel *>(widget))
            checkLabel(label, faults);
        // A table's corner button is the view's own, drawn without text.
        else if (auto *button = qobject_cast<QAbstractButton *>(widget);
                 button && !widget->inherits("QTableCornerButton"))
            checkButton(button, faults);
        else if (auto *combo = qobject_cast<QComboBox *>(widget))
            checkCombo(combo, faults);
        else if (auto *header = qobject_cast<QHeaderView *>(widget))
            checkHeader(header, faults);
        else if (auto *tabs = qobject_cast<QTabBar *>(widget))
            checkTabs(tabs, faults);
        else if (auto *area = qobject_cast<QAbstractScrollArea *>(widget)) {
            // An item view gets no fault from this call and goes on to have its cells checked.
            checkScrollArea(area, faults);
            if (auto *view = qobject_cast<QAbstractItemView *>(area))
                checkCells(view, faults);
        } else if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
            checkSpinBox(spin, faults);
    }
    return faults;
}
