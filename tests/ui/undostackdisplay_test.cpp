/*
 * Checks the window that shows the undo history as a tree, both fed with description lists and
 * filled through a real MainWindow. The tree cases hand a list to populateUndoStack(), and
 * rowsOf() flattens the widget into text rows that one comparison can check. The wheel and mouse
 * cases send events straight to the widget and read back its opacity or its dragging flag. The
 * last case edits a slot of the shared glb_data and has to put it back itself, because
 * scratch.leave() only deals with the folder.
 */
#include <QFile>
#include <QHeaderView>
#include <QSettings>
#include <QTreeWidget>
#include <QtTest>

#include "app/quilldata.h"
#include "app/usersettings.h"
#include "instrument/genericamp.h"
#include "tests/ui/screenshot.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/undostackdisplay.h"

namespace
{

using Rows = QList<QStringList>;

// Every row of the tree below its two stacks, depth first: the stack's name,
// then the level row, then the change rows' three columns.
Rows rowsOf(const QTreeWidget &tree)
{
    // The indent of two or four blanks makes the depth part of the compared text, so an item hung
    // at the wrong depth fails the comparison. Stack and level rows hold one string, change rows
    // three.
    Rows rows;
    for (int s = 0; s < tree.topLevelItemCount(); ++s) {
        const QTreeWidgetItem *stack = tree.topLevelItem(s);
        rows.append({ stack->text(0) });
        for (int l = 0; l < stack->childCount(); ++l) {
            const QTreeWidgetItem *level = stack->child(l);
            rows.append({ "  " + level->text(0) });
            for (int c = 0; c < level->childCount(); ++c) {
                const QTreeWidgetItem *change = level->child(c);
                rows.append({ "    " + change->text(0), change->text(1), change->text(2) });
            }
        }
    }
    return rows;
}

void sendWheel(QWidget &widget, int delta, Qt::KeyboardModifiers modifiers)
{
    // Only the angle delta is filled in; the pixel delta stays null.
    QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton,
        modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&widget, &event);
}

} // namespace

// Lets addColumn() and QFETCH carry Rows in the test table.
Q_DECLARE_METATYPE(Rows)

class UndoStackDisplayTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs init() and cleanup() around each data row as well, so every row of tree() gets a
    // folder of its own.
    void init() { scratch.enter(); }
    void cleanup() { scratch.leave(); }

    void builtInForm()
    {
        UndoStackDisplay display;
        QCOMPARE(display.objectName(), "UndoStackDisplay");
        QCOMPARE(display.windowTitle(), "Undo Stack Display");
        QCOMPARE(display.size(), QSize(510, 597));
        QVERIFY(display.windowFlags() & Qt::Window);
        auto *tree = display.findChild<QTreeWidget *>("treeUndoStackDisplay");
        QVERIFY(tree);
        QCOMPARE(tree->headerItem()->text(0), "Which");
        QCOMPARE(tree->headerItem()->text(1), "Parameter");
        QCOMPARE(tree->headerItem()->text(2), "Modification");
        // Declared before its child, so the child is destroyed first and the parent does not
        // delete an object on the stack. A plain QWidget with a parent would be embedded in it;
        // this one must remain a window.
        QWidget parent;
        UndoStackDisplay named(&parent);
        QVERIFY(named.isWindow());
    }

    void tree_data()
    {
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<Rows>("rows");
        // " - - - " divides undo from redo, " AND " divides the changes of one level, and ": "
        // divides the columns, which is why "Matrix Gain " keeps its trailing blank. Level numbers
        // run on across the separator: two undo levels make the first redo level number 3.
        QTest::newRow("two undo levels and one redo level")
            << QStringList { "Left: Matrix Gain : increase to -3 AND Right: Matrix Gain : increase "
                             "to -3",
                   "Left: Volume : decrease to 2", " - - - ",
                   "Right: Environmental Adjustment : change to Music" }
            << Rows { { "Undo Stack" }, { "  Level 1" },
                   { "    Left", "Matrix Gain ", "increase to -3" },
                   { "    Right", "Matrix Gain ", "increase to -3" }, { "  Level 2" },
                   { "    Left", "Volume ", "decrease to 2" }, { "Redo Stack" }, { "  Level 3" },
                   { "    Right", "Environmental Adjustment ", "change to Music" } };
        QTest::newRow("nothing to undo or redo")
            << QStringList { " - - - " } << Rows { { "Undo Stack" }, { "Redo Stack" } };
        QTest::newRow("an empty list")
            << QStringList {} << Rows { { "Undo Stack" }, { "Redo Stack" } };
        QTest::newRow("without the separator everything is undo")
            << QStringList { "a", "b" }
            << Rows { { "Undo Stack" }, { "  Level 1" }, { "    a", "", "" }, { "  Level 2" },
                   { "    b", "", "" }, { "Redo Stack" } };
        QTest::newRow("a separator first puts everything under redo")
            << QStringList { " - - - ", "a" }
            << Rows { { "Undo Stack" }, { "Redo Stack" }, { "  Level 1" }, { "    a", "", "" } };
        QTest::newRow("another number of blanks is a level")
            << QStringList { " -  - - " }
            << Rows { { "Undo Stack" }, { "  Level 1" }, { "     -  - - ", "", "" },
                   { "Redo Stack" } };
        // " AND " has nothing on either side, so it yields a level without change rows, just as
        // the empty string does.
        QTest::newRow("empty steps have no change rows")
            << QStringList { "", " AND " }
            << Rows { { "Undo Stack" }, { "  Level 1" }, { "  Level 2" }, { "Redo Stack" } };
        // Cut at ": " the text gives "Left", "", "x", "y" and "z". The empty second field keeps
        // its column, and the fields after the third are dropped.
        QTest::newRow("empty and extra fields") << QStringList { "Left: : x: y: z" }
                                                << Rows { { "Undo Stack" }, { "  Level 1" },
                                                       { "    Left", "", "x" }, { "Redo Stack" } };
    }
    void tree()
    {
        QFETCH(QStringList, list);
        QFETCH(Rows, rows);
        UndoStackDisplay display;
        // Fills the tree with other content first, so rows left over from an earlier call would
        // show up in the comparison.
        display.populateUndoStack({ "old", " - - - ", "older" });
        display.populateUndoStack(list);
        QCOMPARE(rowsOf(*display.tree()), rows);
        QCOMPARE(display.tree()->indentation(), 50);
    }

    // Control alone with the wheel makes the window 0.05 more or less opaque,
    // one step per event; the window keeps the value to 1/255.
    void opacity()
    {
        UndoStackDisplay display;
        // The tolerance of 0.01 is wider than the 1/255 rounding and narrower than one step of
        // 0.05.
        sendWheel(display, -120, Qt::ControlModifier);
        QVERIFY(qAbs(display.windowOpacity() - 0.95) < 0.01);
        // A delta of -1 takes the same full step as -120: only the sign counts.
        sendWheel(display, -1, Qt::ControlModifier);
        QVERIFY(qAbs(display.windowOpacity() - 0.90) < 0.01);
        sendWheel(display, -120, Qt::ControlModifier | Qt::ShiftModifier);
        sendWheel(display, -120, Qt::NoModifier);
        QVERIFY(qAbs(display.windowOpacity() - 0.90) < 0.01);
        // Five steps up from 0.90 would reach 1.15, so this also checks that the value stops at
        // 1.0.
        for (int i = 0; i < 5; ++i)
            sendWheel(display, 120, Qt::ControlModifier);
        QCOMPARE(display.windowOpacity(), 1.0);
    }

    void rightButtonDragsByTheUpperThird()
    {
        UndoStackDisplay display;
        display.show();
        // Without a frame a height of 597 gives 199, so the presses land at 198, just inside the
        // third, and at 200, just outside.
        const int third = display.frameGeometry().height() / 3;
        QTest::mousePress(&display, Qt::RightButton, Qt::NoModifier, QPoint(20, third - 1));
        QVERIFY(display.dragging);
        // No release is sent in between, so dragging is still true here and the press itself has
        // to clear it.
        QTest::mousePress(&display, Qt::RightButton, Qt::NoModifier, QPoint(20, third + 1));
        QVERIFY(!display.dragging);
        QTest::mousePress(&display, Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
        QVERIFY(!display.dragging);
    }

    // Closing keeps the position; the main window's history fills the tree on
    // every show.
    void closeStoresThePositionAndShowFills()
    {
        QFile file("krt-conf.xml");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            "<?xml version=\"1.0\"?><config><leftear-position>Left</leftear-position></config>");
        // Closing writes the buffered text out before the main window is built.
        file.close();
        // The slot is filled before the main window exists, so that its history starts from a gain
        // of 0 and the later 3 is stored as a step, shown as "increase to -3".
        glb_data.ha1.currentAmpType = 7;
        glb_data.ha1.programMaps[0][7] = { { "matrix_gain", 0 } };
        {
            // The inner block destroys both windows before the slot is emptied and the database
            // closed below.
            MainWindow window;
            glb_data.ha1.programMaps[0][7]["matrix_gain"] = 3;
            window.undo.store();
            UndoStackDisplay display;
            display.move(40, 60);
            display.show();
            QCOMPARE(rowsOf(*display.tree()),
                (Rows { { "Undo Stack" }, { "  Level 1" },
                    { "    Left", "Matrix Gain ", "increase to -3" }, { "Redo Stack" } }));
            QVERIFY(!saveScreenshot(display, "undostackdisplay").isEmpty());
            display.close();
            // Compared with pos() and not with (40, 60), since a window manager may place the
            // window elsewhere.
            QCOMPARE(
                openUserSettings()->value("UndoStackDisplay/geometry").toPoint(), display.pos());
        }
        glb_data.ha1.currentAmpType = -1;
        glb_data.ha1.programMaps[0].clear();
        // The timer belongs to the global slot and outlives the window, so a pending write is
        // cancelled here.
        glb_data.ha1.writeTimer.stop();
        glb_data.closeDatabase();
    }

private:
    UiScratchFolder scratch;
};

QTEST_MAIN(UndoStackDisplayTest)
#include "undostackdisplay_test.moc"
