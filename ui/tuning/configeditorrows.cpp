// The configuration editor's grid: a two-row header and a row per offered
// feature, with the "-", "+" and value box of each slot that has it. Columns 0
// to 2 are ha1's, 3 the names, 4 to 6 ha2's, whatever ear a slot drives.
#include "ui/tuning/configeditor.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "ui/tuning/tuning.h"

namespace
{

// Shares of 90 in all: the names take 30, a third of the width, as far as the controls' least
// widths allow.
const int columnStretch[7] = { 10, 10, 10, 30, 10, 10, 10 };

// A text without a translation comes back unchanged.
QString parameterText(const QString &text)
{
    return QCoreApplication::translate("AmpParameter", text.toUtf8().constData());
}

} // namespace

void ConfigEditor::buildRows()
{
    clearRows();
    buttonGroup = new QButtonGroup(this);
    connect(buttonGroup, &QButtonGroup::idClicked, this, &ConfigEditor::on_plus_or_minus_clicked);
    grid = new QGridLayout;
    placeHeader();
    setLayout(grid);
    connect(butLinked, &QPushButton::clicked, this, &ConfigEditor::on_butLinked_clicked);

    const QStringList lists[2]
        = { glb_data.ha1.showInConfigEditor(), glb_data.ha2.showInConfigEditor() };
    QList<bool> found[2];
    for (int slot = 0; slot < 2; ++slot) {
        for (int i = 0; i < lists[slot].size(); ++i)
            found[slot].append(false);
    }
    // Rows 0 and 1 belong to the header.
    nextRow = 2;
    rowsBuiltFrom = featureLayout();
    for (int position = 0; position < features.size(); ++position) {
        const ConfigFeature feature = features[position];
        const int slot = feature.slot == 0 ? 0 : 1;
        const QStringList &names = lists[slot];
        if (names.isEmpty()) {
            addFeatureRow(grid, buttonGroup, feature.key, feature.label, position, nextRow);
        } else if (names.contains(feature.key)) {
            // The row follows the instrument's list, not the catalogue: the third name, index 2,
            // goes to row 4. A feature that is not on the list gets no row.
            const int listed = names.indexOf(feature.key);
            found[slot][listed] = true;
            addFeatureRow(grid, buttonGroup, feature.key, feature.label, position, listed + 2);
        }
        if (familyValues(feature.ampType).screens.autoSaveNamesVc
            && feature.key == QLatin1String("Auto_Save")) {
            const GenericAmp &amp = glb_data.slot(slot);
            const bool withVc = amp.hasVolumeControl() && amp.get_a_config("VC_Mode") != 0;
            // A slot 1 feature that shares slot 0's row has no name label under its own code, so
            // this call then changes nothing.
            setFeatureNameText(
                position, withVc ? tr("Auto Save Program & VC") : tr("Auto Save Program"));
        }
    }
    reportUnlistedNames(lists[0], found[0]);
    reportUnlistedNames(lists[1], found[1]);
    // Below the last row, also when a listed name left a row empty.
    const int closingRow = qMax(nextRow, grid->rowCount());
    // nextRow counts the rows made, not the last one used. With five listed names and the third
    // not found, four rows bring it to 6 while row 6 is taken; the grid's row count, 7, is then
    // the free one.
    grid->addWidget(new QLabel(this), closingRow, 2, 1, 3);
    nextRow = closingRow + 1;

    if (glb_data.bothInstrumentsPresent()) {
        // The first click links the tuning screen: take its state before.
        Tuning *screen = tuning();
        // Without a tuning screen this is false, and the button is clicked twice.
        const bool wasLinked = screen && screen->linked;
        butLinked->click();
        if (!wasLinked)
            butLinked->click();
    }
    adjustSize();
}

// The widgets of an earlier build go once the events under way return: the
// pressed button or the chosen value box may be the one asking for the rebuild.
void ConfigEditor::clearRows()
{
    QLayout *old = layout();
    // The first build has no layout to clear.
    if (!old)
        return;
    while (QLayoutItem *item = old->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            widget->hide();
            // The widget stays a child of the window until its deferred deletion. Without its
            // name, control() cannot find it in place of the new widget with the same code.
            widget->setObjectName(QString());
            widget->deleteLater();
        }
        delete item;
    }
    // A widget takes no new layout while it has one, so the old one must be gone before buildRows
    // calls setLayout.
    delete old;
    if (buttonGroup) {
        // A late click of an old button must not step the new feature list by an old code.
        buttonGroup->disconnect(this);
        buttonGroup->deleteLater();
    }
}

void ConfigEditor::placeHeader()
{
    lblLeft = new QLabel(this);
    lblRight = new QLabel(this);
    butLinked = new QPushButton(this);
    lineLinked = new QLabel(this);
    lineUnLinked = new QLabel(this);
    lblLeft->setObjectName("lblLeft");
    lblRight->setObjectName("lblRight");
    butLinked->setObjectName("butLinked");
    lineLinked->setObjectName("lineLinked");
    lineUnLinked->setObjectName("lineUnLinked");
    lineLinked->setFixedWidth(100);
    lineUnLinked->setFixedWidth(100);
    // Both lines share one cell and would overlap if shown together.
    grid->addWidget(lineLinked, 0, 3, Qt::AlignHCenter);
    grid->addWidget(lineUnLinked, 0, 3, Qt::AlignHCenter);
    grid->addWidget(lblLeft, 1, 0, 1, 3, Qt::AlignHCenter);
    grid->addWidget(butLinked, 1, 3);
    grid->addWidget(lblRight, 1, 4, 1, 3, Qt::AlignHCenter);
    grid->setContentsMargins(50, 10, 50, 30);
    for (int column = 0; column < 7; ++column)
        grid->setColumnStretch(column, columnStretch[column]);
}

void ConfigEditor::reportUnlistedNames(const QStringList &names, const QList<bool> &found)
{
    for (int i = 0; i < names.size(); ++i) {
        // The name matched no feature of its slot: the catalogue lacks it for this type, or
        // populateFeatures refused it.
        if (!found[i])
            Log("ConfigParams.log", 4) << "Config Parameter: " << names[i] << " from XML not found";
    }
}

void ConfigEditor::addFeatureRow(QGridLayout *rowGrid, QButtonGroup *group, const QString &key,
    const QString &label, int position, int row)
{
    const bool first = findFeature(key, 0) && glb_data.ha1.ampType() != -1;
    const bool second = findFeature(key, 1) && glb_data.ha2.ampType() != -1;
    // The row of a key both slots have is made from slot 0's feature.
    if (first && second && features[position].slot != 0)
        return;
    // Both codes are taken from the feature the row is made from, even if only one side gets
    // controls.
    const int leftCode = buttonCode(position, 0);
    const int rightCode = buttonCode(position, 1);
    auto *name = new QLabel(parameterText(label), this);
    // This call leaves the name's code in the feature. showFeatureValues must run before a click
    // or a chosen value is looked up, as it puts the controls' code back.
    name->setObjectName(QString("paramName%1").arg(buttonCode(position, 4)));
    if (first)
        addSideControls(rowGrid, group, position, 0, leftCode, row);
    rowGrid->addWidget(name, row, 3, Qt::AlignHCenter);
    if (second)
        addSideControls(rowGrid, group, position, 1, rightCode, row);
    // Not reached for a slot 1 feature that shares a row, so such a pair takes one row.
    ++nextRow;
}

// "-", "+" and the value box of one slot, the value box filled with the texts
// of the feature the row is made from.
void ConfigEditor::addSideControls(
    QGridLayout *rowGrid, QButtonGroup *group, int position, int side, int code, int row)
{
    const QString sideName = side == 0 ? QStringLiteral("Left") : QStringLiteral("Right");
    auto *minus = new QPushButton(tr("-", "reduce value"), this);
    auto *plus = new QPushButton(tr("+", "increase value"), this);
    minus->setObjectName(QString("but%1Minus%2").arg(sideName).arg(code));
    plus->setObjectName(QString("but%1Plus%2").arg(sideName).arg(code));
    // The id is the code plus the action that on_plus_or_minus_clicked decodes: for code 32, the
    // right "-" gets 32 + 1 + 2 = 35, and 35 & 7 is 3, RightMinus. Codes are multiples of 8, so
    // ids of different codes never meet.
    group->addButton(minus, code + 1 + 2 * side);
    group->addButton(plus, code + 2 + 2 * side);
    for (QPushButton *button : { minus, plus }) {
        button->setMaximumSize(30, 30);
        // A button held down keeps clicking, and each click is a full change with its own undo
        // step.
        button->setAutoRepeat(true);
    }
    auto *values = new QComboBox(this);
    // when_comboConfigFeature_activated reads the code back from this name, so the two must agree.
    values->setObjectName(QString("paramIndicator%1").arg(code));
    values->setMinimumWidth(220);
    for (const QString &text : features[position].texts)
        values->addItem(parameterText(text));
    // activated comes only from the user's choice. When showValueOf fills the box and sets its
    // index, no value is written through this slot.
    connect(values, QOverload<int>::of(&QComboBox::activated), this,
        &ConfigEditor::when_comboConfigFeature_activated);
    const int column = side == 0 ? 0 : 4;
    rowGrid->addWidget(minus, row, column);
    rowGrid->addWidget(plus, row, column + 1);
    rowGrid->addWidget(values, row, column + 2, Qt::AlignHCenter);
}
