#ifndef UI_TUNING_TREECOMBOBOX_H
#define UI_TUNING_TREECOMBOBOX_H

#include <QComboBox>
#include <QModelIndex>
#include <QModelIndexList>
#include <QString>

class QTreeView;

// A combo box whose popup is a tree of check boxes. The edit field lists the
// ticked items joined by the separator; a list typed into it ticks the items it
// names. A parent shows the combined state of its children.
class TreeComboBox : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(QString separator READ separator WRITE setSeparator
            DESIGNABLE true SCRIPTABLE true STORED true)

public:
    TreeComboBox(QModelIndex root, QWidget *parent);
    ~TreeComboBox() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showPopup() override;
    void hidePopup() override;

    QString text() const;
    QString separator() const { return m_separator; }
    void setRootIndex(QModelIndex root) { rootIndex = root; }
    QTreeView *treeView() const;

signals:
    // Every ticked index anywhere in the tree.
    void currentIndexChanged(const QModelIndexList &indexes);
    void textChanged();

public slots:
    void setSeparator(const QString &separator) { m_separator = separator; }
    void setEditText(const QString &text);
    void updateText();
    void setCurrentIndexes(const QModelIndexList &indexes);
    void blockLineEditChanged(const QString &text);
    void applyLineEditChanged();

protected:
    // The item and its descendants in pre-order, every row and column; the
    // invalid index stands for the top level and is not listed itself.
    QModelIndexList allIndexes(const QModelIndex &index) const;

private:
    Qt::CheckState checkState(const QModelIndex &index) const;
    void setCheckState(const QModelIndex &index, Qt::CheckState state);
    QModelIndexList childIndexes(const QModelIndex &index) const;
    QModelIndexList checkedIndexes() const;
    QModelIndexList displayedIndexes(const QModelIndex &index) const;
    bool hasItems() const;
    void uncheckAll();
    void updateCheckStates(
        const QModelIndex &index, bool force, bool bottomUp, bool &anyChecked, bool &anyUnchecked);
    void toggleCheckState(const QModelIndex &index);
    void checkItemsFromText();
    void composeText();

    bool skipNextHide = false;
    QModelIndex rootIndex;
    QString shownText;
    QString m_separator;
};

#endif
