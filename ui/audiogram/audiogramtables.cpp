// The editing side of the audiogram screen: graph clicks into the fields, the
// fields' rounding, the curve-type, Mask, Clear, Copy, New and Save buttons, and
// the working strings by which the fields are refilled from the graphs.
#include "ui/audiogram/audiogram.h"

#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include "app/debuglog.h"
#include "ui/audiogram/audiogramgraph.h"
#include "ui/audiogram/audiogramvaluestring.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui_audiogram.h"

namespace
{

constexpr int pointCount = AudiogramValueString::pointsPerSlot;

// Halves away from zero to the next multiple of 5 (7 gives 5, 8 gives 10).
int roundedLevel(int level)
{
    return (level >= 0 ? level + 2 : level - 2) / 5 * 5;
}

} // namespace

void Audiogram::lSpinBoxValues(int xPos, int yVal)
{
    spinBoxValuesFromGraph(0, xPos, yVal);
}

void Audiogram::rSpinBoxValues(int xPos, int yVal)
{
    spinBoxValuesFromGraph(1, xPos, yVal);
}

// A field already at the level first passes through -15, so that the level
// still reaches the graph; a level held at -15 by the range shows no value.
void Audiogram::spinBoxValuesFromGraph(int slot, int xPos, int yVal)
{
    if (xPos < 0 || xPos >= pointCount)
        return;
    const int level = roundedLevel(yVal);
    QSpinBox *box = field(slot, xPos);
    if (box->value() == level) {
        box->setValue(-15);
        box->clear();
    }
    box->setValue(level);
    if (box->value() == -15)
        box->clear();
}

// Levels of 0 or more go to the nearest multiple of 5, negative ones towards 0.
void Audiogram::roundFieldValue(QSpinBox *box)
{
    if (box->text().isEmpty())
        return;
    const int value = box->value();
    const int remainder = value % 5;
    box->setValue(remainder < 3 ? value - remainder : value - remainder + 5);
    if (value == -15)
        box->clear();
}

void Audiogram::on_l125Spin_editingFinished()
{
    roundFieldValue(ui->l125Spin);
}
void Audiogram::on_l125_250Spin_editingFinished()
{
    roundFieldValue(ui->l125_250Spin);
}
void Audiogram::on_l250Spin_editingFinished()
{
    roundFieldValue(ui->l250Spin);
}
void Audiogram::on_l250_500Spin_editingFinished()
{
    roundFieldValue(ui->l250_500Spin);
}
void Audiogram::on_l500Spin_editingFinished()
{
    roundFieldValue(ui->l500Spin);
}
void Audiogram::on_l500_1kSpin_editingFinished()
{
    roundFieldValue(ui->l500_1kSpin);
}
void Audiogram::on_l1kSpin_editingFinished()
{
    roundFieldValue(ui->l1kSpin);
}
void Audiogram::on_l1k_2kSpin_editingFinished()
{
    roundFieldValue(ui->l1k_2kSpin);
}
void Audiogram::on_l2kSpin_editingFinished()
{
    roundFieldValue(ui->l2kSpin);
}
void Audiogram::on_l2k_4kSpin_editingFinished()
{
    roundFieldValue(ui->l2k_4kSpin);
}
void Audiogram::on_l4kSpin_editingFinished()
{
    roundFieldValue(ui->l4kSpin);
}
void Audiogram::on_l4k_8kSpin_editingFinished()
{
    roundFieldValue(ui->l4k_8kSpin);
}
void Audiogram::on_l8kSpin_editingFinished()
{
    roundFieldValue(ui->l8kSpin);
}
void Audiogram::on_r125Spin_editingFinished()
{
    roundFieldValue(ui->r125Spin);
}
void Audiogram::on_r125_250Spin_editingFinished()
{
    roundFieldValue(ui->r125_250Spin);
}
void Audiogram::on_r250Spin_editingFinished()
{
    roundFieldValue(ui->r250Spin);
}
void Audiogram::on_r250_500Spin_editingFinished()
{
    roundFieldValue(ui->r250_500Spin);
}
void Audiogram::on_r500Spin_editingFinished()
{
    roundFieldValue(ui->r500Spin);
}
void Audiogram::on_r500_1kSpin_editingFinished()
{
    roundFieldValue(ui->r500_1kSpin);
}
void Audiogram::on_r1kSpin_editingFinished()
{
    roundFieldValue(ui->r1kSpin);
}
void Audiogram::on_r1k_2kSpin_editingFinished()
{
    roundFieldValue(ui->r1k_2kSpin);
}
void Audiogram::on_r2kSpin_editingFinished()
{
    roundFieldValue(ui->r2kSpin);
}
void Audiogram::on_r2k_4kSpin_editingFinished()
{
    roundFieldValue(ui->r2k_4kSpin);
}
void Audiogram::on_r4kSpin_editingFinished()
{
    roundFieldValue(ui->r4kSpin);
}
void Audiogram::on_r4k_8kSpin_editingFinished()
{
    roundFieldValue(ui->r4k_8kSpin);
}
void Audiogram::on_r8kSpin_editingFinished()
{
    roundFieldValue(ui->r8kSpin);
}

void Audiogram::on_btnAC_clicked()
{
    switchCurveType(0);
}
void Audiogram::on_btnBC_clicked()
{
    switchCurveType(1);
}
void Audiogram::on_btnUC_clicked()
{
    switchCurveType(2);
}

void Audiogram::switchCurveType(int type)
{
    setAudiogramTypeUsingButtons(type);
    QPushButton *buttons[3] = { ui->btnAC, ui->btnBC, ui->btnUC };
    for (int t = 0; t < 3; ++t)
        buttons[t]->setDown(t == type);
    selectedMode(type);
    updateGrahpsOnModeSelected(type);
    updateLeftRightGraph(type);
    ui->buttonMask->setDown(markMasked);
    setMaskedButtonPressed(markMasked ? 1 : 0);
}

void Audiogram::selectedMode(int index)
{
    for (AudiogramGraph *graph : graphs) {
        graph->setSelectedMode(index);
        graph->update();
    }
}

void Audiogram::updateLeftRightGraph(int index)
{
    selectedMode(index);
}

void Audiogram::updateGrahpsOnModeSelected(int index)
{
    clear_table_values();
    get_table_values();
    reload_Table_values(index);
}

void Audiogram::setModeButtonsClicked()
{
    QPushButton *buttons[3] = { ui->btnAC, ui->btnBC, ui->btnUC };
    buttons[audiogramType < 0 || audiogramType > 2 ? 0 : audiogramType]->setDown(true);
    setAudiogramTypeUsingButtons(audiogramType);
}

void Audiogram::setMaskedButtonPressed(int mode)
{
    maskedMode = mode;
}

void Audiogram::get_table_values()
{
    qCDebug(krtDebug) << "void Audiogram::get_table_values()";
    for (int type = 0; type < 3; ++type) {
        for (int slot = 0; slot < 2; ++slot)
            tableValueStrings[slot][type] = AudiogramValueString::slotTokens(
                graphs[slot]->curveNodes(slot, type), graphs[slot]->maskedList[type][slot]);
    }
}

void Audiogram::clear_table_values()
{
    qCDebug(krtDebug) << "void Audiogram::clear_table_values()";
    emptyAllFields();
}

// The fields of the curve type mode show the working strings again; a point
// the rewrite sets anew keeps the masked flag that its graph holds.
void Audiogram::reload_Table_values(int mode)
{
    qCDebug(krtDebug) << "void Audiogram::reload_Table_values()";
    useReloadMasks = true;
    QList<int> levels[3][2];
    for (int type = 0; type < 3; ++type) {
        const QList<AudiogramValueString::Point> points
            = AudiogramValueString::read(tableValueStrings[0][type] + tableValueStrings[1][type]);
        for (int i = 0; i < points.size() && i < 2 * pointCount; ++i)
            levels[type][i / pointCount].append(points[i].level);
        for (int slot = 0; slot < 2; ++slot) {
            reloadMasks[type][slot].clear();
            const QList<QPointF> nodes = graphs[slot]->curveNodes(slot, type);
            for (int k = 0; k < pointCount; ++k) {
                bool masked = false;
                for (int n = 0; n < nodes.size(); ++n) {
                    if (static_cast<int>(nodes[n].x()) == k)
                        masked = graphs[slot]->maskedList[type][slot].value(n, false);
                }
                reloadMasks[type][slot].append(masked);
            }
        }
    }
    if (mode >= 0 && mode <= 2)
        fillFieldsFrom(levels[mode]);
    // Only the rewrite above restores the flags the graphs held. A level the
    // user types afterwards takes the Masked button's state, as one typed
    // after a graph click does; kept on, the reload's flag would turn a masked
    // threshold typed after a switch of curve type into an unmasked one.
    useReloadMasks = false;
}

// Per slot and point: a level of -10 or more goes into the field; any other
// empties the field.
void Audiogram::fillFieldsFrom(const QList<int> levels[2])
{
    for (int slot = 0; slot < 2; ++slot) {
        for (int k = 0; k < pointCount && k < levels[slot].size(); ++k) {
            if (levels[slot][k] >= -10)
                setField(slot, k, levels[slot][k]);
            else
                emptyField(slot, k);
        }
    }
}

void Audiogram::on_buttonMask_clicked()
{
    qCDebug(krtDebug) << "void Audiogram::on_buttonMask_clicked()";
    ui->buttonMask->setText(tr("Masked"));
    if (maskedMode == 0) {
        ui->buttonMask->setDown(true);
        setMaskedButtonPressed(1);
        markMasked = true;
    } else {
        ui->buttonMask->setDown(false);
        setMaskedButtonPressed(0);
        markMasked = false;
    }
    setModeButtonsClicked();
}

void Audiogram::on_butClearLeft_clicked()
{
    clearSlot(0);
}
void Audiogram::on_butClearRight_clicked()
{
    clearSlot(1);
}

void Audiogram::clearSlot(int slot)
{
    for (int k = 0; k < pointCount; ++k) {
        setField(slot, k, -15);
        emptyField(slot, k);
    }
    graphs[slot]->clearCurve(slot, audiogramType);
    setModeButtonsClicked();
    if (glb_mainWindow)
        glb_mainWindow->setAudiogramChanged(true);
}

// "Copy -->": slot 0 to slot 1.
void Audiogram::on_butCopyDataToLeftEar_clicked()
{
    copyCurve(0, 1);
    copyAudiogramValuesToRight(audiogramType);
}

// "<-- Copy": slot 1 to slot 0.
void Audiogram::on_butCopyDataToRightEar_clicked()
{
    qCDebug(krtDebug) << "void Audiogram::on_butCopyDataToRightEar_clicked()";
    copyCurve(1, 0);
    copyAudiogramValuesToLeft(audiogramType);
}

// A copy that changes the target's curve marks the audiogram changed; the
// fields refilled from it set no point anew.
void Audiogram::copyCurve(int source, int target)
{
    const int type = audiogramType;
    QList<QPointF> &targetNodes = graphs[target]->nodeList[type][target];
    QList<bool> &targetMasks = graphs[target]->maskedList[type][target];
    const QList<QPointF> nodesBefore = targetNodes;
    const QList<bool> masksBefore = targetMasks;
    targetNodes.clear();
    targetMasks.clear();
    const QList<QPointF> sourceNodes = graphs[source]->curveNodes(source, type);
    for (int n = 0; n < sourceNodes.size(); ++n) {
        targetNodes.append(sourceNodes[n]);
        targetMasks.append(graphs[source]->maskedList[type][source].value(n, false));
    }
    graphs[0]->update();
    graphs[1]->update();
    get_table_values();
    reload_Table_values(type);
    if (glb_mainWindow && (targetNodes != nodesBefore || targetMasks != masksBefore))
        glb_mainWindow->setAudiogramChanged(true);
}

void Audiogram::copyAudiogramValuesToLeft(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    int(*row)[pointCount] = AudiogramValueString::globalRow(mode);
    std::copy(row[1], row[1] + pointCount, row[0]);
}

void Audiogram::copyAudiogramValuesToRight(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    int(*row)[pointCount] = AudiogramValueString::globalRow(mode);
    std::copy(row[0], row[0] + pointCount, row[1]);
}

void Audiogram::on_newAudiogramBut_clicked()
{
    newAudiogram();
    if (!glb_mainWindow)
        return;
    glb_mainWindow->setAudiogramChanged(true);
    QTimer::singleShot(0, glb_mainWindow, &MainWindow::when_butAudiogram_clicked);
}

// A save that failed keeps the audiogram marked changed: it is still unsaved.
void Audiogram::on_saveAudiogramBut_clicked()
{
    if (glb_mainWindow && glb_mainWindow->audiogramChanged() && write_aud_to_DB(true))
        glb_mainWindow->setAudiogramChanged(false);
}
