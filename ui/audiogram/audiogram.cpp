#include "ui/audiogram/audiogram.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QHideEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QResizeEvent>
#include <QSettings>
#include <QSpinBox>
#include <QTimer>

#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "instrument/genericamp.h"
#include "ui/audiogram/audiogramgraph.h"
#include "ui/audiogram/audiogramvaluestring.h"
#include "ui/audiogram/levelspinbox.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/runtimeform.h"
#include "ui_audiogram.h"

namespace
{

constexpr int pointCount = AudiogramValueString::pointsPerSlot;

const char *const leftFieldNames[pointCount]
    = { "l125Spin", "l125_250Spin", "l250Spin", "l250_500Spin", "l500Spin", "l500_1kSpin",
          "l1kSpin", "l1k_2kSpin", "l2kSpin", "l2k_4kSpin", "l4kSpin", "l4k_8kSpin", "l8kSpin" };
const char *const rightFieldNames[pointCount]
    = { "r125Spin", "r125_250Spin", "r250Spin", "r250_500Spin", "r500Spin", "r500_1kSpin",
          "r1kSpin", "r1k_2kSpin", "r2kSpin", "r2k_4kSpin", "r4kSpin", "r4k_8kSpin", "r8kSpin" };

} // namespace

Audiogram::Audiogram(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_Audiogram)
{
    loadForm("audiogram.ui");
    applyStyleSheet(this, "audiogram.css");
    graphs[0] = new AudiogramGraph(ui->frameAudiogram1);
    graphs[1] = new AudiogramGraph(ui->frameAudiogram2);
    audiogramType = 0;
    selectedMode(0);
    setModeButtonsClicked();
    for (int k = 0; k < pointCount; ++k) {
        leftSpinIndex.insert(leftFieldNames[k], k);
        rightSpinIndex.insert(rightFieldNames[k], k);
    }
    markMasked = false;
    prepareFields();
    clear_table_values();
    auto *curveButtons = new QButtonGroup(this);
    curveButtons->setExclusive(true);
    for (QPushButton *button : { ui->btnAC, ui->btnBC, ui->btnUC })
        curveButtons->addButton(button);
    if (glb_data.dbType() == 999) {
        showOnlyInNoahMode();
    } else {
        connect(graphs[0], &AudiogramGraph::valueChanged, this, &Audiogram::lSpinBoxValues);
        connect(graphs[1], &AudiogramGraph::valueChanged, this, &Audiogram::rSpinBoxValues);
    }
    if (glb_data.manufacturerId() == 39) {
        ui->saveAudiogramBut->hide();
        ui->newAudiogramBut->hide();
    }
}

// The main database connection belongs to glb_data, which closes it at the end
// of the run; the screen leaves it alone.
Audiogram::~Audiogram()
{
    delete graphs[0];
    delete graphs[1];
    delete ui;
}

void Audiogram::loadForm(const QString &fileName)
{
    formFromFile = bindLoadedForm(fileName);
    if (!formFromFile)
        ui->setupUi(this);
}

// A form file replaces the built-in form when it holds every widget the screen
// uses (its 26 level fields of the class LevelSpinBox); its buttons and fields
// then reach the screen's slots by name as well.
bool Audiogram::bindLoadedForm(const QString &fileName)
{
    RuntimeForm form(this, fileName, { RuntimeForm::ownClass<LevelSpinBox>("LevelSpinBox") });
    if (!form.isLoaded())
        return false;
    form.bind(ui->frameAudiogram1, "frameAudiogram1");
    form.bind(ui->frameAudiogram2, "frameAudiogram2");
    form.bind(ui->frameTextEntries, "frameTextEntries");
    form.bind(ui->btnAC, "btnAC");
    form.bind(ui->btnBC, "btnBC");
    form.bind(ui->btnUC, "btnUC");
    form.bind(ui->buttonMask, "buttonMask");
    form.bind(ui->butClearLeft, "butClearLeft");
    form.bind(ui->butClearRight, "butClearRight");
    form.bind(ui->butCopyDataToLeftEar, "butCopyDataToLeftEar");
    form.bind(ui->butCopyDataToRightEar, "butCopyDataToRightEar");
    form.bind(ui->newAudiogramBut, "newAudiogramBut");
    form.bind(ui->saveAudiogramBut, "saveAudiogramBut");
    LevelSpinBox **left[pointCount] = { &ui->l125Spin, &ui->l125_250Spin, &ui->l250Spin,
        &ui->l250_500Spin, &ui->l500Spin, &ui->l500_1kSpin, &ui->l1kSpin, &ui->l1k_2kSpin,
        &ui->l2kSpin, &ui->l2k_4kSpin, &ui->l4kSpin, &ui->l4k_8kSpin, &ui->l8kSpin };
    LevelSpinBox **right[pointCount] = { &ui->r125Spin, &ui->r125_250Spin, &ui->r250Spin,
        &ui->r250_500Spin, &ui->r500Spin, &ui->r500_1kSpin, &ui->r1kSpin, &ui->r1k_2kSpin,
        &ui->r2kSpin, &ui->r2k_4kSpin, &ui->r4kSpin, &ui->r4k_8kSpin, &ui->r8kSpin };
    for (int k = 0; k < pointCount; ++k) {
        form.bind(*left[k], leftFieldNames[k]);
        form.bind(*right[k], rightFieldNames[k]);
    }
    if (!form.finish())
        return false;
    QMetaObject::connectSlotsByName(this);
    return true;
}

void Audiogram::prepareFields()
{
    for (int slot = 0; slot < 2; ++slot) {
        for (int k = 0; k < pointCount; ++k) {
            QSpinBox *box = field(slot, k);
            connect(box, QOverload<int>::of(&QSpinBox::valueChanged), this,
                &Audiogram::nodeValueChanged);
            box->installEventFilter(this);
            box->setButtonSymbols(QAbstractSpinBox::NoButtons);
            box->setAlignment(Qt::AlignHCenter);
        }
    }
}

// In NOAH mode the audiogram comes from NOAH and is only shown.
void Audiogram::showOnlyInNoahMode()
{
    for (QWidget *widget :
        { static_cast<QWidget *>(ui->newAudiogramBut), static_cast<QWidget *>(ui->saveAudiogramBut),
            static_cast<QWidget *>(ui->butClearLeft), static_cast<QWidget *>(ui->butClearRight),
            static_cast<QWidget *>(ui->butCopyDataToLeftEar),
            static_cast<QWidget *>(ui->butCopyDataToRightEar),
            static_cast<QWidget *>(ui->buttonMask), static_cast<QWidget *>(ui->btnAC),
            static_cast<QWidget *>(ui->btnBC), static_cast<QWidget *>(ui->btnUC),
            static_cast<QWidget *>(ui->frameTextEntries) })
        widget->hide();
    for (int slot = 0; slot < 2; ++slot) {
        for (int k = 0; k < pointCount; ++k)
            field(slot, k)->setReadOnly(true);
    }
}

AudiogramGraph *Audiogram::graphAt(int index) const
{
    return graphs[index == 0 ? 0 : 1];
}

AudiogramGraph *Audiogram::graphFrame1() const
{
    return graphs[0];
}

AudiogramGraph *Audiogram::graphFrame2() const
{
    return graphs[1];
}

QSpinBox *Audiogram::field(int slot, int point) const
{
    return findChild<QSpinBox *>(slot == 0 ? leftFieldNames[point] : rightFieldNames[point]);
}

void Audiogram::setField(int slot, int point, int value)
{
    field(slot, point)->setValue(value);
}

void Audiogram::emptyField(int slot, int point)
{
    field(slot, point)->clear();
}

void Audiogram::emptyAllFields()
{
    for (int slot = 0; slot < 2; ++slot) {
        for (int k = 0; k < pointCount; ++k)
            emptyField(slot, k);
    }
}

void Audiogram::setAudiogramTypeUsingButtons(int type)
{
    audiogramType = type;
}

void Audiogram::nodeValueChanged()
{
    if (!holdLoadedMasks)
        useLoadedMasks = false;
    auto *box = qobject_cast<QSpinBox *>(sender());
    if (!box)
        return;
    const QString name = box->objectName();
    const int slot = name.startsWith('l') ? 0 : 1;
    const QMap<QString, int> &index = slot == 0 ? leftSpinIndex : rightSpinIndex;
    if (!index.contains(name))
        return;
    const int point = index.value(name);
    const int value = box->property("value").toInt();
    graphs[slot]->nodeValueEntered(point, value, slot, audiogramType);
    AudiogramValueString::globalRow(audiogramType)[slot][point] = value;
    for (int s = 0; s < 2; ++s) {
        for (int k = 0; k < pointCount; ++k) {
            if (field(s, k)->value() == -15)
                emptyField(s, k);
        }
    }
}

// The curves go first: the fields emptied after them take no point away, which
// would mark the audiogram changed.
void Audiogram::newAudiogram()
{
    for (int type = 0; type < 3; ++type) {
        graphs[0]->clearCurve(0, type);
        graphs[1]->clearCurve(1, type);
    }
    for (int slot = 0; slot < 2; ++slot) {
        for (int k = 0; k < pointCount; ++k) {
            setField(slot, k, -15);
            emptyField(slot, k);
        }
    }
    // The Mask button pressed for the last client marks nothing of the next.
    markMasked = false;
    on_btnAC_clicked();
    setAudiogramTypeUsingButtons(0);
}

void Audiogram::clearAudiogramGraphOnly()
{
    for (int type = 0; type < 3; ++type) {
        graphs[0]->clearCurveGraphOnly(0, type);
        graphs[1]->clearCurveGraphOnly(1, type);
    }
}

bool Audiogram::mainWindowActive() const
{
    return glb_mainWindow && !glb_mainWindow->windowMinimized && glb_mainWindow->isActiveWindow();
}

// Nothing in the program writes this value; any text in it turns the question
// about unsaved work off.
bool Audiogram::unsavedDataCheckSwitchedOff() const
{
    QSettings native(
        QSettings::NativeFormat, QSettings::UserScope, glb_data.companyName, glb_data.appTitle);
    native.sync();
    return !native.value("checkForUnsavedData").toString().isEmpty();
}

void Audiogram::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (mainWindowActive() && !unsavedDataCheckSwitchedOff())
        glb_mainWindow->confirmLeavePage(tr("Patient Page", "Patient's Audiogram"));
    read_first_state_audiogram(0);
    if (glb_mainWindow) {
        glb_mainWindow->setOpenActionText(PageAudiogram);
        glb_mainWindow->setSaveActionText(PageAudiogram);
    }
}

// Leaving the page recomputes both instruments' targets from the audiogram;
// minimising the window does not.
void Audiogram::refreshTargets(QHideEvent *event) const
{
    if (!event || !mainWindowActive())
        return;
    glb_data.ha1.refreshTargets();
    glb_data.ha2.refreshTargets();
}

// Minimising the window does not leave the page, and at exit the question
// before the close names the edits.
void Audiogram::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    const bool pageLeft = !event->spontaneous() && glb_mainWindow && glb_mainWindow->isVisible();
    if (!pageLeft || settleUnsavedChanges()) {
        refreshTargets(event);
        return;
    }
    QTimer::singleShot(0, glb_mainWindow, &MainWindow::when_butAudiogram_clicked);
}

// Every mode that keeps the audiogram in the session database asks: not NOAH's,
// whose audiogram is only shown, nor the reduced edition's, which saves none.
// Without a client (a backup has just closed it, say) nothing could be saved:
// the edits stay unsaved, and the exit question names them. Cancel, or a box
// closed without an answer, keeps the edits, still unsaved.
bool Audiogram::settleUnsavedChanges()
{
    if (glb_data.dbType() == 999 || glb_data.manufacturerId() == 39 || !glb_mainWindow
        || !glb_mainWindow->audiogramChanged() || glb_data.currentPatientID.toInt() == 0)
        return true;
    const int answer = MsgBox::questionYesNoCancel("Audiogram changes", glb_mainWindow,
        tr("Audiogram has changed"), tr("Do you want to save the changes to audiogram?"), false,
        MsgBox::tr("Yes"), MsgBox::tr("No"), MsgBox::tr("Cancel"));
    if (answer == MsgBox::Yes) {
        // Only a save that stored clears the mark.
        if (write_aud_to_DB(true))
            glb_mainWindow->setAudiogramChanged(false);
        return true;
    }
    if (answer == MsgBox::No) {
        loadLastAudiogram();
        glb_mainWindow->setAudiogramChanged(false);
        return true;
    }
    return false;
}

// The next hover measures the fields afresh.
void Audiogram::resizeEvent(QResizeEvent *event)
{
    qDeleteAll(posAnimations);
    qDeleteAll(sizeAnimations);
    posAnimations.clear();
    sizeAnimations.clear();
    for (AudiogramGraph *graph : graphs)
        graph->resize(event->size());
    QWidget::resizeEvent(event);
}

void Audiogram::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // A form from a file keeps its own texts.
    if (event->type() == QEvent::LanguageChange && !formFromFile)
        ui->retranslateUi(this);
}
