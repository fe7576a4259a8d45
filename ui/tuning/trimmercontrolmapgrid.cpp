// The grid of one side of the trimmer mapping window: the ear title, a column
// per trimmer with its "Not Assigned" box, a row of boxes per parameter, and
// the forward and reverse radios of each trimmer.
#include "ui/tuning/trimmercontrolmap.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVector>

#include "app/quilldata.h"
#include "ui/mainwindow/mainwindow.h"

namespace
{

// The main window's setting wins; the stored one serves only while there is no main window.
bool leftEarFirst()
{
    return glb_mainWindow ? glb_mainWindow->isLeftEarFirst : glb_data.isLeftEarFirst();
}

} // namespace

void TrimmerControlMap::createMapUi1()
{
    createMapUi(1);
}

void TrimmerControlMap::createMapUi2()
{
    createMapUi(2);
}

// Columns 1 and 2 always, 3 from three trimmers on, 4 with four.
int TrimmerControlMap::trimmerColumns() const
{
    return numberOfTrimmers > 2 ? (numberOfTrimmers == 4 ? 4 : 3) : 2;
}

void TrimmerControlMap::createMapUi(int side)
{
    const int s = side - 1;
    QFrame *frame = side == 1 ? frameMap1 : frameMap2;
    const bool firstIsLeft = leftEarFirst();
    // Side 1 is the left ear when left comes first and the right ear otherwise; side 2 gets the
    // opposite title.
    sideLabels[s] = new QLabel((side == 1) == firstIsLeft ? tr("Left") : tr("Right"), frame);
    const int columns = trimmerColumns();
    QList<QLabel *> headers;
    static const char *const columnTitles[]
        = { QT_TR_NOOP("T1"), QT_TR_NOOP("T2"), QT_TR_NOOP("T3"), QT_TR_NOOP("T4") };
    for (int t = 1; t <= columns; ++t)
        headers << new QLabel(tr(columnTitles[t - 1]), frame);
    auto *notAssignedLabel = new QLabel(tr("Not Assigned"), frame);
    QList<QCheckBox *> naBoxes;
    for (int t = 1; t <= 4; ++t) {
        // A column's "Not Assigned" box and its parameter boxes share one exclusive group, so
        // ticking a row clears whatever was ticked in that column. That clearing also reaches the
        // slots, with the cleared box as sender.
        trimmerGroups[s][t - 1] = new QButtonGroup(this);
        trimmerGroups[s][t - 1]->setExclusive(true);
    }
    for (int t = 1; t <= columns; ++t) {
        auto *box = new QCheckBox(frame);
        // The slots and setTRMBoxChecked find the box by this name: side 2, trimmer 3 is
        // boxTRM_230.
        box->setObjectName("boxTRM_" + QString::number(side * 100 + t * 10));
        trimmerGroups[s][t - 1]->addButton(box, t);
        // Ticked before its signal is connected, so building the grid announces no assignment and
        // refreshes no table.
        box->setChecked(true);
        naBoxes << box;
    }
    // One entry per trimmer, not per column; needs the count from buildTrimmerMap. A side that is
    // never built keeps an empty list, which isThereTrimmerAssigned passes over by its size.
    assignedList(side) = QVector<int>(numberOfTrimmers, -1).toList();
    auto *grid = new QGridLayout(frame);
    // addLine, addParamRow and the later steps fetch the grid from here, so it must be set before
    // they run.
    sideGrids[s] = grid;
    grid->setContentsMargins(30, 30, 30, 50);
    grid->setColumnStretch(0, 40);
    for (int column = 1; column <= 4; ++column)
        grid->setColumnStretch(column, 10);
    grid->addWidget(sideLabels[s], 0, 0, 1, 5, Qt::AlignCenter);
    addLine(side, "line1", 1);
    for (int t = 1; t <= columns; ++t) {
        grid->addWidget(headers.at(t - 1), 2, t, Qt::AlignCenter);
        grid->addWidget(naBoxes.at(t - 1), 3, t, Qt::AlignCenter);
    }
    grid->addWidget(notAssignedLabel, 3, 0, Qt::AlignRight);
    addLine(side, "line2", 4);
    rowCounters[s] = 5;
    for (QCheckBox *box : naBoxes)
        connect(
            box, &QCheckBox::toggled, this, &TrimmerControlMap::whenCheckBoxTRM_NA_stateChanged);
    for (int p = 0; p < trimmerMap.size(); ++p)
        addParamRow(side, p, rowCounters[s]++);
    addLine(side, "line3", rowCounters[s]++);
    addDirectionRows(side);
    addLine(side, "line4", rowCounters[s]++);
    finishGrid(side);
}

void TrimmerControlMap::addLine(int side, const char *name, int row)
{
    QFrame *frame = side == 1 ? frameMap1 : frameMap2;
    auto *line = new QFrame(frame);
    line->setObjectName(name);
    line->setGeometry(0, 0, 100, 3);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    sideGrids[side - 1]->addWidget(line, row, 0, 1, numberOfTrimmers + 1);
}

void TrimmerControlMap::addParamRow(int uiSide, int paramIndex, int row)
{
    QFrame *frame = uiSide == 1 ? frameMap1 : frameMap2;
    QGridLayout *grid = sideGrids[uiSide - 1];
    // Only the label is translated; the map keeps the untranslated name. The bytes stay in a local
    // because constData() points into them.
    const QByteArray name = trimmerMap.at(paramIndex).paramName.toUtf8();
    auto *label = new QLabel(QCoreApplication::translate("AmpParameter", name.constData()), frame);
    label->setObjectName("lblParam_" + QString::number(paramIndex));
    grid->addWidget(label, row, 0, Qt::AlignRight);
    for (int t = 1; t <= trimmerColumns(); ++t) {
        // The row takes the last digit, so it must stay within 0 to 9: row 10 of trimmer 1 on side
        // 1 would give 120, the number of trimmer 2, row 0.
        const int id = uiSide * 100 + t * 10 + paramIndex;
        auto *box = new QCheckBox(frame);
        box->setObjectName("boxPT_" + QString::number(id));
        // These ids start at 110 and cannot clash with the "Not Assigned" box, whose id in the
        // group is the trimmer's number, 1 to 4.
        trimmerGroups[uiSide - 1][t - 1]->addButton(box, id);
        grid->addWidget(box, row, t, Qt::AlignCenter);
        connect(
            box, &QCheckBox::stateChanged, this, &TrimmerControlMap::whenCheckBoxPT_stateChanged);
    }
}

// Forward is selected on every trimmer until the configuration says reverse.
void TrimmerControlMap::addDirectionRows(int side)
{
    const int s = side - 1;
    QFrame *frame = side == 1 ? frameMap1 : frameMap2;
    QGridLayout *grid = sideGrids[s];
    // Both rows are reserved here, which leaves the counter on the row for the closing line.
    const int forwardRow = rowCounters[s]++;
    const int reverseRow = rowCounters[s]++;
    grid->addWidget(new QLabel(tr("Forward"), frame), forwardRow, 0, Qt::AlignCenter);
    grid->addWidget(new QLabel(tr("Reverse"), frame), reverseRow, 0, Qt::AlignCenter);
    QList<QRadioButton *> radios;
    for (int t = 1; t <= 4; ++t) {
        directionGroups[s][t - 1] = new QButtonGroup(this);
        directionGroups[s][t - 1]->setExclusive(true);
    }
    for (int t = 1; t <= trimmerColumns(); ++t) {
        auto *forward = new QRadioButton(frame);
        auto *reverse = new QRadioButton(frame);
        forward->setObjectName("radDIR_" + QString::number(side * 100 + t * 10));
        // The last digit is the value that setConfigDIR stores: on side 1, trimmer 2, radDIR_120
        // stores 0 and radDIR_121 stores 1.
        reverse->setObjectName("radDIR_" + QString::number(side * 100 + t * 10 + 1));
        directionGroups[s][t - 1]->addButton(forward, 0);
        directionGroups[s][t - 1]->addButton(reverse, 1);
        forward->setChecked(true);
        grid->addWidget(forward, forwardRow, t, Qt::AlignCenter);
        grid->addWidget(reverse, reverseRow, t, Qt::AlignCenter);
        radios << forward << reverse;
    }
    // Connected only after Forward has been selected. Otherwise that default would be written to
    // the configuration and pushed as an undo step before readConfigsData has read the stored
    // direction.
    for (QRadioButton *radio : radios)
        connect(radio, &QRadioButton::toggled, this, &TrimmerControlMap::whenRadioDIRButtonToogled);
}

void TrimmerControlMap::finishGrid(int side)
{
    QGridLayout *grid = sideGrids[side - 1];
    // Runs last, because rowCount() covers only the rows added so far. The title spans five
    // columns, so columns left without a trimmer get the minimum width too.
    for (int row = 0; row < grid->rowCount(); ++row)
        grid->setRowMinimumHeight(row, 20);
    for (int column = 0; column < grid->columnCount(); ++column)
        grid->setColumnMinimumWidth(column, 20);
}
