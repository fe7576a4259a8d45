#ifndef UI_TUNING_UNDOSTACKDISPLAY_H
#define UI_TUNING_UNDOSTACKDISPLAY_H

#include <QPoint>
#include <QStringList>
#include <QWidget>

class QTreeWidget;
class Ui_UndoStackDisplay;

// A window of its own that shows, as a tree, what every level of the undo and
// redo stacks changed: "Undo Stack" and "Redo Stack", a "Level n" row per step
// and a row per change (ear, parameter, modification). It is dragged with the
// right mouse button by its upper third; Control and the wheel change its
// opacity.
class UndoStackDisplay : public QWidget
{
    Q_OBJECT

public:
    explicit UndoStackDisplay(QWidget *parent = nullptr);
    ~UndoStackDisplay() override;

    // The tree of the form in use; null when a run-time form lacks it.
    QTreeWidget *tree() const { return stackTree; }

    QPoint dragPosition;
    bool dragging = false;

public slots:
    void populateUndoStack(const QStringList &undoStackStrings);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void setupForm(const QString &fileName);

    Ui_UndoStackDisplay *ui = nullptr;
    QTreeWidget *stackTree = nullptr;
};

#endif
