/*
 * Checks a combo box whose popup is a tree of checkable items and whose edit field is a text
 * composed from the ticked ones. Typing, clicking in the popup and selecting by code all have to
 * end in the same places: the check states in the model, the state of the parent item and the
 * composed text. Each test fills a fresh combo through fillLevels and reads it back through
 * checkedLevels and shownText. The composed text arrives only after the event loop has run, so
 * text() and shownText can differ right after a change.
 */
#include <QLineEdit>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

#include "ui/tuning/splitcompleter.h"
#include "ui/tuning/standardtreecombobox.h"

namespace
{

// Serves as the parent item's own text, and so as the composed text when the parent is fully
// checked; the spaces at both ends are part of what the tests compare.
const QString allLevels = " 40  45  50  55  60  65  70  75  80  85  90 ";

// The items of the tuning screen's input-level selector: 40 to 90 dB under one
// parent, 50 and 80 not checkable.
void fillLevels(StandardTreeComboBox &combo)
{
    // The items are complete before the completer is updated, and the tree is expanded so that the
    // child rows have a rectangle to click. Clearing the text last leaves the combo with nothing
    // ticked.
    auto *root = new QStandardItem(allLevels);
    for (int level = 40; level <= 90; level += 5) {
        auto *item = new QStandardItem(QString::number(level));
        // Not checkable bars 50 and 80 from ticks by mouse only: typing or selecting the parent by
        // code still checks them.
        item->setCheckable(level != 50 && level != 80);
        root->appendRow(item);
    }
    root->setCheckable(true);
    root->setCheckState(Qt::Unchecked);
    combo.itemModel()->appendRow(root);
    combo.treeView()->expandAll();
    combo.updateCompleter(QCompleter::PopupCompletion);
    // The first selection: none.
    combo.setEditText(QString());
}

QStandardItem *rootItem(StandardTreeComboBox &combo)
{
    return combo.itemModel()->item(0);
}

// The row follows from the level: 65 is row (65 - 40) / 5 = 5. The level must be one of 40, 45 and
// so on up to 90.
QStandardItem *levelItem(StandardTreeComboBox &combo, int level)
{
    return rootItem(combo)->child((level - 40) / 5);
}

// Lists the ticked levels in row order, whatever the order in which they were ticked.
QStringList checkedLevels(StandardTreeComboBox &combo)
{
    QStringList checked;
    for (int row = 0; row < rootItem(combo)->rowCount(); ++row)
        if (rootItem(combo)->child(row)->checkState() == Qt::Checked)
            checked << rootItem(combo)->child(row)->text();
    return checked;
}

// The edit field catches up with a composed text from the event loop.
QString shownText(StandardTreeComboBox &combo)
{
    QCoreApplication::processEvents();
    return combo.text();
}

// A negative level clicks the parent row.
void clickRow(StandardTreeComboBox &combo, int level)
{
    const QModelIndex index
        = level < 0 ? rootItem(combo)->index() : levelItem(combo, level)->index();
    // visualRect is in the coordinates of the viewport, so the click has to go there and not to
    // the view itself.
    QTest::mouseClick(combo.treeView()->viewport(), Qt::LeftButton, {},
        combo.treeView()->visualRect(index).center());
}

} // namespace

class TreeComboBoxTest : public QObject
{
    Q_OBJECT

private slots:
    // The composed text puts a space on each side of the separator and one after the last item, so
    // the default separator, itself a space, shows as three: "50   65   80 ". Unknown parts are
    // dropped, and with all eleven children named the parent's text stands for them.
    void typedListsTickTheItemsTheyName_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<int>("rootState");
        QTest::addColumn<QString>("composed");
        QTest::newRow("three levels") << "50 65 80" << QStringList { "50", "65", "80" }
                                      << int(Qt::PartiallyChecked) << "50   65   80 ";
        QTest::newRow("one unknown part")
            << "xx 65" << QStringList { "65" } << int(Qt::PartiallyChecked) << "65 ";
        QTest::newRow("every child")
            << "40 45 50 55 60 65 70 75 80 85 90"
            << QStringList { "40", "45", "50", "55", "60", "65", "70", "75", "80", "85", "90" }
            << int(Qt::Checked) << allLevels + " ";
        QTest::newRow("nothing known") << "100 x" << QStringList {} << int(Qt::Unchecked) << "";
    }
    void typedListsTickTheItemsTheyName()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, checked);
        QFETCH(int, rootState);
        QFETCH(QString, composed);
        StandardTreeComboBox combo(nullptr);
        fillLevels(combo);
        // The spies start after fillLevels, whose own setEditText must not be counted.
        QSignalSpy texts(&combo, &TreeComboBox::textChanged);
        QSignalSpy selections(
            &combo, qOverload<const QModelIndexList &>(&TreeComboBox::currentIndexChanged));
        combo.setEditText(typed);
        QCOMPARE(checkedLevels(combo), checked);
        QCOMPARE(int(rootItem(combo)->checkState()), rootState);
        // Until the event loop runs, the field still shows the text as it was typed.
        QCOMPARE(combo.text(), typed);
        QCOMPARE(shownText(combo), composed);
        // Counted after the text was composed, so replacing "50 65 80" by its composed form must
        // not publish a second time.
        QCOMPARE(texts.count(), 1);
        QCOMPARE(selections.count(), 1);
        // A parent whose children are all checked is published with them.
        QCOMPARE(selections.first().first().value<QModelIndexList>().size(),
            checked.size() + (rootState == Qt::Checked ? 1 : 0));
    }

    // Nine of the eleven children get ticked, as 50 and 80 stay out. The parent is therefore only
    // partially checked, and the text lists the levels instead of using the parent's own.
    void aClickOnTheParentTicksOnlyCheckableChildren()
    {
        StandardTreeComboBox combo(nullptr);
        fillLevels(combo);
        combo.show();
        combo.showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(combo.treeView()));
        clickRow(combo, -1);
        QCOMPARE(checkedLevels(combo),
            (QStringList { "40", "45", "55", "60", "65", "70", "75", "85", "90" }));
        QCOMPARE(rootItem(combo)->checkState(), Qt::PartiallyChecked);
        QVERIFY2(combo.treeView()->isVisible(), "the popup stays open for further ticks");
        QCOMPARE(shownText(combo), QString("40   45   55   60   65   70   75   85   90 "));
    }

    // The parent is partial while one leaf is ticked and unchecked once the last tick is gone; the
    // popup stays open through both clicks.
    void aClickTogglesALeafAndTheParentFollows()
    {
        StandardTreeComboBox combo(nullptr);
        fillLevels(combo);
        combo.show();
        combo.showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(combo.treeView()));
        clickRow(combo, 65);
        QCOMPARE(checkedLevels(combo), QStringList { "65" });
        QCOMPARE(rootItem(combo)->checkState(), Qt::PartiallyChecked);
        clickRow(combo, 65);
        QCOMPARE(checkedLevels(combo), QStringList {});
        QCOMPARE(rootItem(combo)->checkState(), Qt::Unchecked);
        QVERIFY(combo.treeView()->isVisible());
    }

    // While the popup is open the ticks rule the field: foreign text is replaced at once, without
    // a turn of the event loop, and ticks nothing.
    void typingWhilePoppedUpSnapsBack()
    {
        StandardTreeComboBox combo(nullptr);
        fillLevels(combo);
        combo.setEditText("50 65 80");
        QCOMPARE(shownText(combo), QString("50   65   80 "));
        combo.show();
        combo.showPopup();
        combo.lineEdit()->setText("40");
        QCOMPARE(combo.text(), QString("50   65   80 "));
        QCOMPARE(checkedLevels(combo), (QStringList { "50", "65", "80" }));
    }

    void closingThePopupPublishesTheSelection()
    {
        StandardTreeComboBox combo(nullptr);
        fillLevels(combo);
        combo.setEditText("65");
        combo.show();
        combo.showPopup();
        // Made after showPopup, so only what closing publishes is counted. Closing publishes once
        // even though no tick changed while the popup was open.
        QSignalSpy texts(&combo, &TreeComboBox::textChanged);
        QSignalSpy selections(
            &combo, qOverload<const QModelIndexList &>(&TreeComboBox::currentIndexChanged));
        combo.hidePopup();
        QCOMPARE(texts.count(), 1);
        QCOMPARE(selections.count(), 1);
        QVERIFY(!combo.treeView()->isVisible());
    }

    // Selecting only the parent checks all eleven children, 50 and 80 included. The text follows
    // but textChanged stays silent, unlike for typed text.
    void parentsImposeTheirStateOnAProgrammaticSelection()
    {
        StandardTreeComboBox combo(nullptr);
        fillLevels(combo);
        QSignalSpy texts(&combo, &TreeComboBox::textChanged);
        combo.setCurrentIndexes({ rootItem(combo)->index() });
        QCOMPARE(checkedLevels(combo).size(), 11);
        QCOMPARE(rootItem(combo)->checkState(), Qt::Checked);
        QCOMPARE(shownText(combo), allLevels + " ");
        QCOMPARE(texts.count(), 0);
    }

    // The field keeps its old composition after setSeparator; the next typed list is both split
    // and composed with the comma.
    void aNewSeparatorWaitsForTheNextCompose()
    {
        StandardTreeComboBox combo(nullptr);
        fillLevels(combo);
        combo.setEditText("50 65");
        QCOMPARE(shownText(combo), QString("50   65 "));
        combo.setSeparator(",");
        QCOMPARE(combo.separator(), QString(","));
        QCOMPARE(shownText(combo), QString("50   65 "));
        combo.setEditText("50,80");
        QCOMPARE(shownText(combo), QString("50 , 80 "));
    }

    void theCompleterCompletesTheLastTypedItem()
    {
        StandardTreeComboBox combo(nullptr);
        fillLevels(combo);
        // The cast makes sure that updateCompleter installed the splitting completer, whose
        // splitPath and pathFromIndex are used below.
        auto *completer = qobject_cast<SplitCompleter *>(combo.completer());
        QVERIFY(completer);
        QCOMPARE(completer->caseSensitivity(), Qt::CaseInsensitive);
        // Only the last part is matched against the items; "50" in front of it plays no role in
        // the search.
        QCOMPARE(completer->splitPath("50 6"), QStringList { "6" });
        // Accepting a completion keeps what was typed before the last item.
        completer->setCompletionPrefix("50 6");
        // The prefix "50 6" matches 60 and 65, and each is offered as a whole field text with the
        // "50" kept in front.
        QStringList offered;
        for (int row = 0; row < completer->completionCount(); ++row) {
            completer->setCurrentRow(row);
            offered << completer->currentCompletion();
        }
        QCOMPARE(offered, (QStringList { "50  60", "50  65" }));
        // An invalid index stands for no item and gives an empty text.
        QCOMPARE(completer->pathFromIndex(QModelIndex()), QString());
    }
};

// The popup and mouse tests need the QApplication that QTEST_MAIN sets up.
QTEST_MAIN(TreeComboBoxTest)
#include "treecombobox_test.moc"
