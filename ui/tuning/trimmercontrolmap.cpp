#include "ui/tuning/trimmercontrolmap.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopedValueRollback>

#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "catalogue/ampparamlookups.h"
#include "instrument/genericamp.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/freqtable.h"
#include "ui/tuning/tuning.h"
#include "ui/widgets/runtimeform.h"
#include "ui_trimmercontrolmap.h"

namespace
{

const QString notAssigned = QStringLiteral("Not Assigned");

Tuning *tuningScreen()
{
    return glb_mainWindow ? glb_mainWindow->tuningScreen() : nullptr;
}

void pushUndo()
{
    if (glb_mainWindow)
        glb_mainWindow->pushUndo(true);
}

bool isSide(int side)
{
    return side == 1 || side == 2;
}

bool isPresent(int side)
{
    return glb_data.slot(side - 1).ampType() != -1;
}

// The number a sender's object name carries after its prefix, -1 for none.
int senderNumber(const QObject *sender, const QString &pattern)
{
    if (!sender)
        return -1;
    const QRegularExpressionMatch match = QRegularExpression(pattern).match(sender->objectName());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

struct BoxNumber {
    explicit BoxNumber(int number)
        : side(number / 100)
        , trimmer(number % 100 / 10)
        , x(number % 10)
    {
    }
    int side;
    int trimmer;
    int x;
};

} // namespace

TrimmerControlMap::TrimmerControlMap(QWidget *parent)
    : QDialog(parent)
{
    setupForm("trimmercontrolmap.ui");
    // Translated with the rest of the window, so no English title stands over German or French.
    setWindowTitle(tr("Trimmer Control Mapping"));
    applyStyleSheet(this, "trimmercontrolmap.css");
    buildTrimmerMap();
    setUIelements();
    readConfigsData();
    tellKnobsButton();
}

TrimmerControlMap::~TrimmerControlMap()
{
    delete ui;
}

// A run-time form in the style folder replaces the built-in one when it holds
// both side frames and the Close button.
void TrimmerControlMap::setupForm(const QString &fileName)
{
    RuntimeForm form(this, fileName);
    form.bind(frameMap1, "frameMap1");
    form.bind(frameMap2, "frameMap2");
    form.bind(butClose, "butClose");
    if (form.finish())
        return;
    ui = new Ui_TrimmerControlMap;
    ui->setupUi(this);
    frameMap1 = ui->frameMap1;
    frameMap2 = ui->frameMap2;
    butClose = ui->butClose;
}

void TrimmerControlMap::setUIelements()
{
    if (isPresent(1))
        createMapUi1();
    else
        frameMap1->hide();
    if (isPresent(2))
        createMapUi2();
    else
        frameMap2->hide();
    adjustSize();
}

// The assignments and directions stored in each present instrument, ticked.
// Ticking shows what is stored and writes nothing back: a column's one choice
// unticks the others it holds, and the configuration keeps them all.
void TrimmerControlMap::readConfigsData()
{
    const QScopedValueRollback<bool> showing(showingStored, true);
    for (int side : { 1, 2 }) {
        if (isPresent(side))
            readSide(side);
    }
}

void TrimmerControlMap::readSide(int side)
{
    const GenericAmp &amp = glb_data.slot(side - 1);
    for (int p = 0; p < trimmerMap.size(); ++p) {
        const int t = amp.get_a_config(trimmerMap.at(p).mapKey);
        if (t >= 1 && t <= numberOfTrimmers)
            setPTBoxChecked(side * 100 + t * 10 + p);
    }
    for (int k = 1; k <= numberOfTrimmers; ++k) {
        if (amp.get_a_config(dirKeys.at(k - 1)) == 1)
            setRadDIRChecked(side * 100 + k * 10 + 1);
    }
}

// Shown, the map changes no value: a parameter follows its trimmer only in
// the user's own step, an assignment, a direction or a trimmer turned and read
// (followTrimmer).
void TrimmerControlMap::updateTrimMapData()
{
    const QScopedValueRollback<bool> showing(showingStored, true);
    for (int side : { 1, 2 }) {
        if (isPresent(side))
            updateSide(side);
    }
}

// Ticks what the configuration holds now, tells the knobs, and drops the
// assignments whose parameter no longer names its trimmer.
void TrimmerControlMap::updateSide(int side)
{
    const GenericAmp &amp = glb_data.slot(side - 1);
    QList<int> &assigned = assignedList(side);
    for (int p = 0; p < trimmerMap.size(); ++p) {
        const int t = amp.get_a_config(trimmerMap.at(p).mapKey);
        if (t < 1 || t > numberOfTrimmers)
            continue;
        setPTBoxChecked(side * 100 + t * 10 + p);
        assigned[t - 1] = p;
        emitAssignment(side, t, trimmerMap.at(p).param, trimmerMap.at(p).paramName);
    }
    for (int k = 1; k <= numberOfTrimmers; ++k)
        setRadDIRChecked(side * 100 + k * 10 + amp.get_a_config(dirKeys.at(k - 1)));
    for (int k = 1; k <= numberOfTrimmers; ++k) {
        const int p = assigned.at(k - 1);
        if (p == -1) {
            setTRMBoxChecked(side * 100 + k * 10);
        } else if (amp.get_a_config(trimmerMap.at(p).mapKey) == 0) {
            assigned[k - 1] = -1;
            setTRMBoxChecked(side * 100 + k * 10);
            emitAssignment(side, k, notAssigned, notAssigned);
        }
    }
}

// The parameter trimmer k of the side drives follows it: the position, or
// the parameter's maximum less the position for a reversed trimmer. A
// trimmer that drives nothing, a position the configuration lacks and a row
// naming no parameter of the program leave the program as it is.
void TrimmerControlMap::followTrimmer(int side, int trimmer)
{
    GenericAmp &amp = glb_data.slot(side - 1);
    const int p = assignedList(side).value(trimmer - 1, -1);
    if (p < 0 || trimmer > dirKeys.size())
        return;
    const QString &param = trimmerMap.at(p).param;
    const int position = readTrimPosition(short(side), short(trimmer));
    if (position < 0
        || !amp.programMaps[size_t(amp.activeProgram)].value(amp.ampType()).contains(param))
        return;
    const int value = amp.get_a_config(dirKeys.at(trimmer - 1)) == 0
        ? position
        : ampParamMax(amp.ampType(), param, 10) - position;
    amp.set_current_param(param, value);
}

QList<int> TrimmerControlMap::trimmerPositions(int side)
{
    QList<int> positions;
    for (int k = 1; k <= numberOfTrimmers; ++k)
        positions << readTrimPosition(short(side), short(k));
    return positions;
}

bool TrimmerControlMap::followTurnedTrimmers(int side, const QList<int> &before)
{
    if (!isPresent(side))
        return false;
    const QList<int> now = trimmerPositions(side);
    bool followed = false;
    for (int k = 1; k <= now.size(); ++k) {
        if (now.at(k - 1) == before.value(k - 1, now.at(k - 1))
            || assignedList(side).value(k - 1, -1) < 0)
            continue;
        followTrimmer(side, k);
        followed = true;
    }
    return followed;
}

int TrimmerControlMap::readTrimPosition(short side, short trimmer)
{
    if (!isSide(side))
        return 0;
    return glb_data.slot(side - 1).get_a_config(trimmerPositionKey(side, trimmer));
}

void TrimmerControlMap::whenCheckBoxPT_stateChanged(int state)
{
    const int number = senderNumber(sender(), "boxPT_([0-9]{1,})");
    if (number < 0)
        return;
    const BoxNumber box(number);
    if (!isSide(box.side) || box.x >= trimmerMap.size())
        return;
    QList<int> &assigned = assignedList(box.side);
    if (state == Qt::Unchecked) {
        allowTrimmersForThisParam(box.side, box.x);
        // A row ticked in the column takes the trimmer over in its own step.
        if (!takenByAnotherRow(box.side, box.trimmer))
            setConfigMap(box.side, 0, box.x);
        // A tick of another row in the column has already taken the trimmer.
        if (assigned.value(box.trimmer - 1) == box.x)
            assigned[box.trimmer - 1] = -1;
    } else if (state == Qt::Checked) {
        disallowTrimmersForThisParam(box.side, box.trimmer, box.x);
        if (box.trimmer - 1 < assigned.size())
            assigned[box.trimmer - 1] = box.x;
        setConfigMap(box.side, box.trimmer, box.x);
        emitAssignment(
            box.side, box.trimmer, trimmerMap.at(box.x).param, trimmerMap.at(box.x).paramName);
        refreshSideTable(box.side);
    }
}

// While the group clears the box, the box it clears it for is ticked already.
bool TrimmerControlMap::takenByAnotherRow(int side, int trimmer) const
{
    if (!isSide(side) || trimmer < 1 || trimmer > 4 || !trimmerGroups[side - 1][trimmer - 1])
        return false;
    const QAbstractButton *ticked = trimmerGroups[side - 1][trimmer - 1]->checkedButton();
    return ticked && ticked->objectName().startsWith(QLatin1String("boxPT_"));
}

void TrimmerControlMap::whenRadioDIRButtonToogled(bool state)
{
    if (!state)
        return;
    const int number = senderNumber(sender(), "radDIR_([0-9]{1,})");
    if (number < 0)
        return;
    const BoxNumber radio(number);
    setConfigDIR(radio.side, radio.trimmer, radio.x);
}

void TrimmerControlMap::whenCheckBoxTRM_NA_stateChanged(bool state)
{
    if (!state)
        return;
    const int number = senderNumber(sender(), "boxTRM_([0-9]{1,})");
    if (number < 0)
        return;
    const BoxNumber box(number);
    if (!isSide(box.side))
        return;
    QList<int> &assigned = assignedList(box.side);
    if (box.trimmer - 1 < assigned.size())
        assigned[box.trimmer - 1] = -1;
    emitAssignment(box.side, box.trimmer, notAssigned, notAssigned);
    refreshSideTable(box.side);
}

void TrimmerControlMap::allowTrimmersForThisParam(int side, int param)
{
    for (int k = 1; k <= numberOfTrimmers; ++k)
        enablePTcheckBox(side * 100 + k * 10 + param);
}

void TrimmerControlMap::disallowTrimmersForThisParam(int side, int trimmerAssigned, int param)
{
    for (int k = 1; k <= numberOfTrimmers; ++k) {
        if (k != trimmerAssigned)
            disablePTcheckBox(side * 100 + k * 10 + param);
    }
}

void TrimmerControlMap::disablePTcheckBox(int box_id)
{
    if (auto *box = findChild<QCheckBox *>("boxPT_" + QString::number(box_id)))
        box->setCheckable(false);
}

void TrimmerControlMap::enablePTcheckBox(int box_id)
{
    if (auto *box = findChild<QCheckBox *>("boxPT_" + QString::number(box_id)))
        box->setCheckable(true);
}

bool TrimmerControlMap::isThereTrimmerAssigned()
{
    for (const QList<int> *assigned : { &assignedParams1, &assignedParams2 }) {
        if (assigned->size() == numberOfTrimmers && assigned->count(-1) != assigned->size())
            return true;
    }
    return false;
}

void TrimmerControlMap::setPTBoxChecked(int box_id)
{
    auto *box = findChild<QCheckBox *>("boxPT_" + QString::number(box_id));
    if (box && !box->isChecked())
        box->setChecked(true);
}

void TrimmerControlMap::setRadDIRChecked(int box_id)
{
    auto *radio = findChild<QRadioButton *>("radDIR_" + QString::number(box_id));
    if (radio && !radio->isChecked())
        radio->setChecked(true);
}

void TrimmerControlMap::setTRMBoxChecked(int box_id)
{
    auto *box = findChild<QCheckBox *>("boxTRM_" + QString::number(box_id));
    if (box && !box->isChecked())
        box->setChecked(true);
}

// A trimmer given to a row is one step: the row that it drove before lets it
// go, and the row's parameter follows it.
void TrimmerControlMap::setConfigMap(int side, int trimmer, int param)
{
    if (showingStored)
        return;
    if (isSide(side)) {
        GenericAmp &amp = glb_data.slot(side - 1);
        amp.set_a_config_short(trimmerMap.at(param).mapKey, short(trimmer));
        if (trimmer > 0) {
            for (int p = 0; p < trimmerMap.size(); ++p) {
                if (p != param && amp.get_a_config(trimmerMap.at(p).mapKey) == trimmer)
                    amp.set_a_config_short(trimmerMap.at(p).mapKey, 0);
            }
            followTrimmer(side, trimmer);
        }
        amp.updateDriverIfAutoLoad();
    }
    pushUndo();
}

// The parameter the trimmer drives turns with the new direction in the same step.
void TrimmerControlMap::setConfigDIR(int side, int trimmer, int rotation)
{
    if (showingStored)
        return;
    if (isSide(side) && trimmer >= 1 && trimmer <= dirKeys.size()) {
        GenericAmp &amp = glb_data.slot(side - 1);
        amp.set_a_config_short(dirKeys.at(trimmer - 1), short(rotation));
        followTrimmer(side, trimmer);
        amp.updateDriverIfAutoLoad();
    }
    pushUndo();
}

void TrimmerControlMap::emitAssignment(
    int side, int trimmer, const QString &param, const QString &paramName)
{
    if (side == 1)
        emit trimmerAssignChanged1(trimmer, param, paramName);
    else
        emit trimmerAssignChanged2(trimmer, param, paramName);
}

void TrimmerControlMap::refreshSideTable(int side)
{
    if (Tuning *screen = tuningScreen()) {
        if (freqTable *table = side == 1 ? screen->tableLeft : screen->tableRight)
            table->refreshOtherParams();
    }
}

void TrimmerControlMap::tellKnobsButton()
{
    if (Tuning *screen = tuningScreen())
        screen->enableButTrimmerKnobs(isThereTrimmerAssigned());
}

void TrimmerControlMap::on_butClose_clicked()
{
    hide();
    tellKnobsButton();
}

void TrimmerControlMap::closeEvent(QCloseEvent *event)
{
    tellKnobsButton();
    event->accept();
}
