/*
 * Keeps three things in step: the check states in the model under rootIndex, their composed text
 * in shownText, and the edit field. A press on an item toggles its subtree and recomposes the
 * text; typed text goes the other way, through checkItemsFromText into the model and then back
 * through composeText. Composing changes shownText at once but the field only when control returns
 * to the event loop, so the two can differ for a moment. Parents must be settled by
 * updateCheckStates before the text is composed, because composing reads their states.
 */
#include "ui/tuning/treecombobox.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeView>

TreeComboBox::TreeComboBox(QModelIndex root, QWidget *parent)
    : QComboBox(parent)
    , rootIndex(root)
    , m_separator(" ")
{
    auto *tree = new QTreeView(this);
    tree->setHeaderHidden(true);
    tree->setMinimumHeight(100);
    tree->setMaximumHeight(200);
    setView(tree);
    // Mouse events of an item view arrive at its viewport, so the filter sits there and not on the
    // tree.
    tree->viewport()->installEventFilter(this);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    resize(200, 200);
    // lineEdit() is null until the box is editable, so this must come before the field is set up
    // and connected.
    setEditable(true);
    lineEdit()->setReadOnly(false);
    setInsertPolicy(QComboBox::NoInsert);
    connect(lineEdit(), &QLineEdit::editingFinished, this, &TreeComboBox::applyLineEditChanged);
}

TreeComboBox::~TreeComboBox() = default;

QTreeView *TreeComboBox::treeView() const
{
    return static_cast<QTreeView *>(view());
}

QString TreeComboBox::text() const
{
    return lineEdit()->text();
}

// An item without a check state reads as unchecked, since an invalid QVariant converts to 0, the
// value of Qt::Unchecked.
Qt::CheckState TreeComboBox::checkState(const QModelIndex &index) const
{
    return Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
}

// The combo box would put its current item's text into the edit field when
// that item's state changes; the field keeps its text until a compose.
void TreeComboBox::setCheckState(const QModelIndex &index, Qt::CheckState state)
{
    QLineEdit *edit = lineEdit();
    // Restoring the text below must not emit the field's textChanged, which blockLineEditChanged
    // listens to while the popup is open.
    const QSignalBlocker blocker(edit);
    const QString text = edit->text();
    model()->setData(index, state, Qt::CheckStateRole);
    if (edit->text() != text)
        edit->setText(text);
}

QModelIndexList TreeComboBox::childIndexes(const QModelIndex &index) const
{
    QModelIndexList children;
    const QAbstractItemModel *items = model();
    for (int row = 0; row < items->rowCount(index); ++row)
        for (int column = 0; column < items->columnCount(index); ++column)
            children << items->index(row, column, index);
    return children;
}

QModelIndexList TreeComboBox::allIndexes(const QModelIndex &index) const
{
    QModelIndexList indexes;
    if (index.isValid())
        indexes << index;
    for (const QModelIndex &child : childIndexes(index))
        indexes << allIndexes(child);
    return indexes;
}

// Lists a ticked parent as well as its ticked descendants, unlike displayedIndexes, which stops at
// the parent.
QModelIndexList TreeComboBox::checkedIndexes() const
{
    QModelIndexList checked;
    for (const QModelIndex &index : allIndexes(rootIndex))
        if (checkState(index) == Qt::Checked)
            checked << index;
    return checked;
}

bool TreeComboBox::hasItems() const
{
    return model()->index(0, 0, rootIndex).isValid();
}

// Partly checked parents are not in the list and keep their state until the next
// updateCheckStates.
void TreeComboBox::uncheckAll()
{
    for (const QModelIndex &index : checkedIndexes())
        setCheckState(index, Qt::Unchecked);
}

// Recomputes every parent's state from its children. Top-down (bottomUp false)
// a checked parent first checks its whole subtree.
void TreeComboBox::updateCheckStates(
    const QModelIndex &index, bool force, bool bottomUp, bool &anyChecked, bool &anyUnchecked)
{
    const QAbstractItemModel *items = model();
    // An invalid rootIndex means the model's top level, which has no state of its own: each
    // top-level item is settled separately and the caller's two flags stay untouched.
    if (!index.isValid()) {
        for (int row = 0;; ++row) {
            const QModelIndex item = items->index(row, 0, rootIndex);
            if (!item.isValid())
                break;
            bool checked = false;
            bool unchecked = false;
            updateCheckStates(
                item, !bottomUp && checkState(item) == Qt::Checked, bottomUp, checked, unchecked);
        }
        return;
    }
    if (force) {
        setCheckState(index, Qt::Checked);
        anyUnchecked = false;
    }
    if (!items->hasChildren(index)) {
        anyChecked = checkState(index) == Qt::Checked;
        anyUnchecked = !anyChecked;
        return;
    }
    anyChecked = false;
    anyUnchecked = false;
    if (!bottomUp && checkState(index) == Qt::Checked)
        force = true;
    // Each child reports two flags, not its state, so a mix deep in the tree reaches every
    // ancestor: a partly checked child sets both and makes its parent partly checked too. The
    // model must have rows under an item for which hasChildren is true, or both flags stay false
    // and qFatal ends the program.
    for (const QModelIndex &child : childIndexes(index)) {
        bool checked = false;
        bool unchecked = false;
        updateCheckStates(child, force, bottomUp, checked, unchecked);
        anyChecked |= checked;
        anyUnchecked |= unchecked;
    }
    if (anyChecked && anyUnchecked)
        setCheckState(index, Qt::PartiallyChecked);
    else if (anyChecked)
        setCheckState(index, Qt::Checked);
    else if (anyUnchecked)
        setCheckState(index, Qt::Unchecked);
    else
        qFatal("TreeComboBox: Invalid check state encountered for child checkboxes. "
               "Can't have no checked and no unchecked children.");
}

void TreeComboBox::toggleCheckState(const QModelIndex &index)
{
    // A partly checked item becomes checked, and a second press then clears it.
    const Qt::CheckState state = checkState(index) == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    for (const QModelIndex &item : allIndexes(index))
        if (item.flags() & Qt::ItemIsUserCheckable)
            setCheckState(item, state);
    bool checked = false;
    bool unchecked = false;
    // Bottom-up is essential here: after one child is unticked its parent still reads checked, and
    // a top-down pass would tick the child again.
    updateCheckStates(rootIndex, false, true, checked, unchecked);
}

// A checked item stands for its whole subtree; a partly checked one for what
// is checked below it.
QModelIndexList TreeComboBox::displayedIndexes(const QModelIndex &index) const
{
    // The root itself is never listed, even when checked. Below it, a parent P with children A and
    // B gives P when both are ticked and A when only A is.
    if (index == rootIndex) {
        QModelIndexList shown;
        for (const QModelIndex &item : childIndexes(index))
            shown << displayedIndexes(item);
        return shown;
    }
    switch (checkState(index)) {
    case Qt::Checked:
        return { index };
    case Qt::Unchecked:
        return {};
    default: {
        QModelIndexList shown;
        for (const QModelIndex &child : childIndexes(index))
            shown << displayedIndexes(child);
        return shown;
    }
    }
}

void TreeComboBox::composeText()
{
    if (!hasItems())
        return;
    const QString joiner = " " + m_separator + " ";
    QString composed;
    for (const QModelIndex &index : displayedIndexes(rootIndex))
        composed += index.data(Qt::DisplayRole).toString() + joiner;
    // Leaves the first space of the last joiner: with separator ";" the text "A ; B ; " loses two
    // characters and becomes "A ; B ".
    if (!composed.isEmpty())
        composed.chop(joiner.length() - 1);
    if (composed == shownText)
        return;
    shownText = composed;
    // Deferred so that the field is written after the current event has been handled.
    QTimer::singleShot(0, this, &TreeComboBox::updateText);
}

void TreeComboBox::checkItemsFromText()
{
    const QAbstractItemModel *items = model();
    const QModelIndex first = items->index(0, 0, rootIndex);
    for (const QString &part :
        shownText.split(m_separator, Qt::KeepEmptyParts, Qt::CaseSensitive)) {
        // With the default separator, a space, names are joined by three spaces and the split
        // yields empty parts between them, which are skipped. A label that contains the separator
        // is cut apart and cannot match as a whole.
        const QString name = part.trimmed();
        if (name.isEmpty())
            continue;
        const QModelIndexList hits
            = items->match(first, Qt::DisplayRole, name, 1, Qt::MatchExactly | Qt::MatchRecursive);
        for (const QModelIndex &hit : hits)
            setCheckState(hit, Qt::Checked);
    }
    bool checked = false;
    bool unchecked = false;
    updateCheckStates(rootIndex, false, false, checked, unchecked);
}

bool TreeComboBox::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched == view()->viewport() && (press || event->type() == QEvent::MouseButtonRelease)) {
        const QPoint position = static_cast<QMouseEvent *>(event)->pos();
        const QModelIndex index = view()->indexAt(position);
        // The whole area of the item counts, not just its check box.
        if (press && (index.flags() & Qt::ItemIsUserCheckable)
            && view()->visualRect(index).contains(position)) {
            toggleCheckState(index);
            composeText();
        }
        // A click inside the list would otherwise close the popup; hidePopup uses up this flag and
        // stays open, so several items can be ticked in a row.
        if (view()->rect().contains(position))
            skipNextHide = true;
    }
    return QComboBox::eventFilter(watched, event);
}

void TreeComboBox::setEditText(const QString &text)
{
    QComboBox::setEditText(text);
    // Setting text from code does not emit editingFinished, so the ticks are brought in line here.
    applyLineEditChanged();
}

void TreeComboBox::updateText()
{
    lineEdit()->setText(shownText);
}

void TreeComboBox::setCurrentIndexes(const QModelIndexList &indexes)
{
    uncheckAll();
    for (const QModelIndex &index : indexes)
        setCheckState(index, Qt::Checked);
    bool checked = false;
    bool unchecked = false;
    // Top-down, so a parent given in the list ticks everything below it.
    updateCheckStates(rootIndex, false, false, checked, unchecked);
    composeText();
    emit currentIndexChanged(checkedIndexes());
}

// While the popup is open the edit field only follows the ticked items.
void TreeComboBox::blockLineEditChanged(const QString &)
{
    if (lineEdit()->text() != shownText)
        lineEdit()->setText(shownText);
}

void TreeComboBox::applyLineEditChanged()
{
    emit textChanged();
    const QString edited = lineEdit()->text();
    if (edited == shownText)
        return;
    if (!hasItems()) {
        shownText = edited;
        return;
    }
    uncheckAll();
    // checkItemsFromText reads shownText, so the typed text must be stored first. Composing then
    // drops names that matched nothing: if none matched, the field is cleared.
    shownText = edited;
    checkItemsFromText();
    composeText();
    emit currentIndexChanged(checkedIndexes());
}

void TreeComboBox::showPopup()
{
    setRootModelIndex(rootIndex);
    QComboBox::showPopup();
    applyLineEditChanged();
    // Connected only after the typed text has been applied, as the slot would put the old text
    // back. The popup can be shown again without a disconnect in between, hence the unique
    // connection.
    connect(lineEdit(), &QLineEdit::textChanged, this, &TreeComboBox::blockLineEditChanged,
        Qt::UniqueConnection);
}

void TreeComboBox::hidePopup()
{
    if (skipNextHide) {
        skipNextHide = false;
        return;
    }
    composeText();
    disconnect(lineEdit(), &QLineEdit::textChanged, this, &TreeComboBox::blockLineEditChanged);
    QComboBox::hidePopup();
    emit currentIndexChanged(checkedIndexes());
    emit textChanged();
}
