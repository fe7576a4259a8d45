/*
 * Shows the steps of the undo and redo history as a three-column tree. The data comes from the
 * main window's history: each show event fetches its descriptions and rebuilds all rows, so a
 * window left open keeps its rows until populateUndoStack() is called again. The tree comes either
 * from a run-time form or from the built-in one, and ui is set only in the second case, which the
 * destructor and the language change rely on.
 */
#include "ui/tuning/undostackdisplay.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include "app/usersettings.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/undo.h"
#include "ui/widgets/runtimeform.h"
#include "ui_undostackdisplay.h"

UndoStackDisplay::UndoStackDisplay(QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setupForm("undostackdisplay.ui");
}

UndoStackDisplay::~UndoStackDisplay()
{
    delete ui;
}

// A run-time form in the style folder replaces the built-in one when it holds
// the tree.
void UndoStackDisplay::setupForm(const QString &fileName)
{
    RuntimeForm form(this, fileName);
    form.bind(stackTree, "treeUndoStackDisplay");
    if (form.finish())
        return;
    ui = new Ui_UndoStackDisplay;
    ui->setupUi(this);
    stackTree = ui->treeUndoStackDisplay;
}

void UndoStackDisplay::populateUndoStack(const QStringList &undoStackStrings)
{
    if (!stackTree)
        return;
    stackTree->setColumnCount(3);
    stackTree->setIndentation(50);
    // takeTopLevelItem() hands the row over to the caller, so it must be deleted here; its child
    // rows go with it. On an empty tree it returns null, which ends the loop.
    while (QTreeWidgetItem *row = stackTree->takeTopLevelItem(0))
        delete row;
    auto *undoRow = new QTreeWidgetItem(QStringList { tr("Undo Stack") });
    auto *redoRow = new QTreeWidgetItem(QStringList { tr("Redo Stack") });
    stackTree->addTopLevelItem(undoRow);
    stackTree->addTopLevelItem(redoRow);
    QTreeWidgetItem *parent = undoRow;
    // The count runs on across the separator: two undo steps and one redo step give Level 1 and
    // Level 2, then Level 3 under the redo row.
    int level = 0;
    for (const QString &entry : undoStackStrings) {
        if (entry == QLatin1String(" - - - ")) {
            parent = redoRow;
            continue;
        }
        // Translated like the header, so no English word stands in a German or
        // French list.
        auto *levelRow = new QTreeWidgetItem(parent, QStringList { tr("Level %1").arg(++level) });
        // "a: b: c AND d: e: f" becomes two rows of three cells each.
        for (const QString &change : entry.split(QStringLiteral(" AND "), Qt::SkipEmptyParts))
            new QTreeWidgetItem(levelRow, change.split(QStringLiteral(": ")));
    }
    stackTree->expandAll();
    for (int column = 0; column < 3; ++column)
        stackTree->resizeColumnToContents(column);
}

void UndoStackDisplay::mousePressEvent(QMouseEvent *event)
{
    // No release handler ends a drag, so each press first clears the flag and sets it again only
    // for a right click in the upper third.
    dragging = false;
    if (event->button() == Qt::RightButton && event->pos().y() < frameGeometry().height() / 3) {
        // The pointer's offset from the frame's corner; subtracting it on every move keeps the
        // window under the same grip point.
        dragPosition = event->globalPos() - frameGeometry().topLeft();
        dragging = true;
        event->accept();
    }
}

void UndoStackDisplay::mouseMoveEvent(QMouseEvent *event)
{
    // A move event names no single button, so the held ones are tested; the flag rules out a
    // right-button move that began lower down.
    if ((event->buttons() & Qt::RightButton) && dragging) {
        move(event->globalPos() - dragPosition);
        event->accept();
    }
}

void UndoStackDisplay::wheelEvent(QWheelEvent *event)
{
    if (event->modifiers() != Qt::ControlModifier)
        return;
    const double step = event->angleDelta().y() < 0 ? -0.05 : 0.05;
    // One wheel event changes the opacity by 0.05, and a step past 1.0 ends at 1.0.
    setWindowOpacity(qBound(0.0, windowOpacity() + step, 1.0));
}

void UndoStackDisplay::closeEvent(QCloseEvent *event)
{
    // Only the position is stored, not the size.
    storeUserSetting("UndoStackDisplay/geometry", pos());
    QWidget::closeEvent(event);
}

void UndoStackDisplay::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (Undo *history = glb_mainWindow ? &glb_mainWindow->undo : nullptr)
        populateUndoStack(history->stackDescriptions());
}

// A language change relabels the built-in form; a run-time form keeps its texts.
void UndoStackDisplay::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && ui)
        ui->retranslateUi(this);
}
