/*
 * Builds the Ui_Adjustment form on a bare QWidget and checks what setupUi alone leaves behind:
 * texts, tips, start pages, focus policies, tree headers and the order of a layout. A new host and
 * a new setup precede each test function and each data row, so a test may take the layout apart
 * without touching the next one. Widgets are reached through the members of the form or by object
 * name with findChild; a name changed in the form therefore breaks the data rows only at run time.
 */
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

#include "tests/ui/screenshot.h"
#include "ui_adjustment.h"

// The fitting adviser's built-in form as its setup leaves it.
class AdjustmentFormTest : public QObject
{
    Q_OBJECT

private slots:
    // The screens look as the program folder's style draws them.
    void initTestCase() { copyProgramStyle(); }
    // QtTest calls this before each test function and again for each of its data rows.
    void init()
    {
        hostWidget = new QWidget;
        form.setupUi(hostWidget);
    }
    // The host owns the widgets put on it, so this one delete frees them too. The pointers in form
    // are stale from here until the next setupUi fills them.
    void cleanup() { delete hostWidget; }

    void hostAndTexts()
    {
        QCOMPARE(hostWidget->objectName(), QString("Adjustment"));
        QCOMPARE(hostWidget->size(), QSize(1289, 858));
        QCOMPARE(hostWidget->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
        QCOMPARE(hostWidget->windowTitle(), QString("Form"));
        QCOMPARE(form.label80dB->text(), QString("90dB"));
        QCOMPARE(form.label50dB->text(), QString("50dB"));
        QCOMPARE(form.label->text(), QString("Legend: "));
        QCOMPARE(form.lblLeft->text(), QString("Left"));
        QCOMPARE(form.lblRight->text(), QString("Right"));
        QCOMPARE(form.btnWriteToDevice->text(), QString("Write to Device"));
        QCOMPARE(form.btnWriteToDevice->statusTip(), QString("Write All Changes to Instrument "));
        QCOMPARE(form.butUndo->toolTip(), QString("Undo the most recent change "));
        QCOMPARE(form.butBoth->toolTip(), QString("Apply Suggested Change to Both Sides"));
        QCOMPARE(form.butLeft->toolTip(), QString("Apply Suggested Change to Just This Side"));
        QCOMPARE(form.butRight->toolTip(), form.butLeft->toolTip());
        for (QPushButton *button : { form.butLeft, form.butRight, form.butBoth, form.butUndo })
            QCOMPARE(button->text(), QString());
        QVERIFY(form.butBoth->isCheckable());
        QVERIFY(!form.butBoth->isChecked());
        QCOMPARE(form.labelModificationDescription->text(), QString());
        QCOMPARE(form.comboChooseProgram->statusTip(), QString("Selects active program"));
        // A host that already has a name keeps it through setupUi, while the nameless hostWidget
        // was given "Adjustment".
        QWidget named;
        named.setObjectName("Kept");
        Ui_Adjustment second;
        second.setupUi(&named);
        QCOMPARE(named.objectName(), QString("Kept"));
    }

    // The two instrument stacks start on page 1, the "NOT synchronized" one; the other four start
    // on page 0.
    void stacksStartOnTheirPages_data()
    {
        QTest::addColumn<QString>("stack");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("statusTip");
        QTest::newRow("left database")
            << "stackedWidgetStatusDbLeft" << 0 << "All data is synchronized with the database.";
        QTest::newRow("right database")
            << "stackedWidgetStatusDbRight" << 0 << "All data is synchronized with the database.";
        QTest::newRow("left instrument")
            << "stackedWidgetStatusHaLeft" << 1 << "Data is NOT synchronized with Instrument.";
        QTest::newRow("right instrument")
            << "stackedWidgetStatusHaRight" << 1 << "Data is NOT synchronized with Instrument.";
        QTest::newRow("first mute") << "stackedWidgetMuting1" << 0 << "Unmute the Instrument";
        QTest::newRow("second mute") << "stackedWidgetMuting2" << 0 << "Unmute the Instrument";
    }
    void stacksStartOnTheirPages()
    {
        QFETCH(QString, stack);
        QFETCH(int, page);
        QFETCH(QString, statusTip);
        auto *widget = hostWidget->findChild<QStackedWidget *>(stack);
        // A failed QVERIFY returns from the test, so a misspelt stack name is reported here and
        // not dereferenced below.
        QVERIFY(widget);
        QCOMPARE(widget->currentIndex(), page);
        // A page shows its state by a label or by a button. The label is looked for first and the
        // button taken only when the page has none, so one test serves all six stacks.
        QWidget *shown = widget->currentWidget()->findChild<QLabel *>();
        if (!shown)
            shown = widget->currentWidget()->findChild<QPushButton *>();
        QCOMPARE(shown->statusTip(), statusTip);
    }

    void focusPolicies()
    {
        QCOMPARE(form.butMute1->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(form.butMute2->focusPolicy(), Qt::StrongFocus);
        // The list mixes buttons, a combo box and a tree; the casts give the braces one element
        // type to deduce.
        for (QWidget *widget :
            { static_cast<QWidget *>(form.butUnMute1), static_cast<QWidget *>(form.butUnMute2),
                static_cast<QWidget *>(form.btnWriteToDevice), static_cast<QWidget *>(form.butUndo),
                static_cast<QWidget *>(form.butLeft), static_cast<QWidget *>(form.butBoth),
                static_cast<QWidget *>(form.comboChooseProgram),
                static_cast<QWidget *>(form.treeSituation) })
            QCOMPARE(widget->focusPolicy(), Qt::NoFocus);
    }

    void treesHaveOneColumn_data()
    {
        QTest::addColumn<QString>("tree");
        QTest::addColumn<QString>("header");
        QTest::newRow("situation") << "treeSituation"
                                   << "Situation";
        QTest::newRow("observation") << "treeObservations"
                                     << "Observation";
        QTest::newRow("suggestion") << "treeSuggestion"
                                    << "Suggested Change";
    }
    void treesHaveOneColumn()
    {
        QFETCH(QString, tree);
        QFETCH(QString, header);
        auto *widget = hostWidget->findChild<QTreeWidget *>(tree);
        QCOMPARE(widget->columnCount(), 1);
        QCOMPARE(widget->headerItem()->text(0), header);
        QCOMPARE(widget->topLevelItemCount(), 0);
    }

    // The gap before the write button can be taken out and put back in place.
    void spacerBeforeWriteGoesBackInPlace()
    {
        // Item 4 of the bar is the spacer and item 5 the button. Code that takes the spacer out
        // must put it back at index 4 to restore this order.
        QHBoxLayout *bar = form.horizontalLayoutTopMiddle;
        QCOMPARE(bar->itemAt(4)->spacerItem(), form.spacerBeforeWrite);
        QCOMPARE(bar->itemAt(5)->widget(), form.btnWriteToDevice);
        // removeItem does not delete the item. The pointer stays usable and the caller holds it
        // until insertItem gives it back to the layout, while the button moves from index 5 to 4.
        bar->removeItem(form.spacerBeforeWrite);
        QCOMPARE(bar->itemAt(4)->widget(), form.btnWriteToDevice);
        bar->insertItem(4, form.spacerBeforeWrite);
        QCOMPARE(bar->itemAt(4)->spacerItem(), form.spacerBeforeWrite);
        QCOMPARE(bar->itemAt(5)->widget(), form.btnWriteToDevice);
        // Seven items again: the round trip neither lost nor doubled one.
        QCOMPARE(bar->count(), 7);
    }

    void screenshot()
    {
        hostWidget->show();
        // The window must be exposed before its picture is taken; an empty result from
        // saveScreenshot counts as failure.
        QVERIFY(QTest::qWaitForWindowExposed(hostWidget));
        QVERIFY(!saveScreenshot(*hostWidget, "adjustment-form").isEmpty());
    }

private:
    // Has no parent, so cleanup has to delete it.
    QWidget *hostWidget = nullptr;
    // Holds bare pointers to children of hostWidget and is reused for every host; they are valid
    // only between init and cleanup.
    Ui_Adjustment form;
};

QTEST_MAIN(AdjustmentFormTest)
#include "adjustmentform_test.moc"
