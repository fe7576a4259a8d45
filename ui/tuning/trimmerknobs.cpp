#include "ui/tuning/trimmerknobs.h"

#include <QCoreApplication>
#include <QDial>
#include <QFrame>
#include <QLabel>

#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "catalogue/ampparamlookups.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/trimmercontrolmap.h"
#include "ui/tuning/tuning.h"
#include "ui/widgets/runtimeform.h"
#include "ui_trimmerknobs.h"

namespace
{

const QString notAssigned = QStringLiteral("Not Assigned");

int familyTrimmerCount()
{
    Tuning *screen = glb_mainWindow ? glb_mainWindow->tuningScreen() : nullptr;
    return screen && screen->trimmerControlMap ? screen->trimmerControlMap->getNumberOfTrimmers()
                                               : 0;
}

} // namespace

TrimmerKnobs::TrimmerKnobs(QWidget *parent)
    : QWidget(parent)
{
    setupForm("trimmerknobs.ui");
    applyStyleSheet(this, "trimmerknobs.css");
    side = 0;
    setStyleSheet("background:transparent");
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(Qt::FramelessWindowHint);
    // Shown only by the screen's knobs button.
    hide();
}

TrimmerKnobs::~TrimmerKnobs()
{
    delete ui;
}

// A run-time form in the style folder replaces the built-in one when it holds
// the outer frame and the frame, dial and label of all four trimmers.
void TrimmerKnobs::setupForm(const QString &formFile)
{
    static const char *const frameNames[] = { "frameT1", "frameT2", "frameT3", "frameT4" };
    static const char *const dialNames[] = { "dialT1", "dialT2", "dialT3", "dialT4" };
    static const char *const labelNames[]
        = { "lbl_T1Param", "lbl_T2Param", "lbl_T3Param", "lbl_T4Param" };
    RuntimeForm form(this, formFile);
    form.bind(frame, "frame");
    for (int k = 0; k < 4; ++k) {
        form.bind(frames[k], frameNames[k]);
        form.bind(dials[k], dialNames[k]);
        form.bind(labels[k], labelNames[k]);
    }
    if (form.finish())
        return;
    ui = new Ui_TrimmerKnobs;
    ui->setupUi(this);
    frame = ui->frame;
    QFrame *builtFrames[] = { ui->frameT1, ui->frameT2, ui->frameT3, ui->frameT4 };
    QDial *builtDials[] = { ui->dialT1, ui->dialT2, ui->dialT3, ui->dialT4 };
    QLabel *builtLabels[] = { ui->lbl_T1Param, ui->lbl_T2Param, ui->lbl_T3Param, ui->lbl_T4Param };
    for (int k = 0; k < 4; ++k) {
        frames[k] = builtFrames[k];
        dials[k] = builtDials[k];
        labels[k] = builtLabels[k];
    }
}

void TrimmerKnobs::setSide(int newSide)
{
    side = newSide;
    setUIProperties();
    readTrimPositions();
}

// The cells beyond the family's trimmer count are hidden; the dials turn the
// other way round.
void TrimmerKnobs::setUIProperties()
{
    const int count = familyTrimmerCount();
    if (count == 3) {
        frames[3]->hide();
    } else if (count == 2) {
        frames[2]->hide();
        frames[3]->hide();
    } else {
        for (QFrame *cell : { frames[3], frames[2] }) {
            if (cell->isHidden())
                cell->show();
        }
    }
    for (QDial *dial : dials)
        dial->setInvertedAppearance(true);
    fitToCells();
}

void TrimmerKnobs::trimmerAssignedChanged(
    int trimmer, const QString &param, const QString &paramName)
{
    if (trimmer >= 1 && trimmer <= 4) {
        const int k = trimmer - 1;
        if (paramName == notAssigned) {
            frames[k]->hide();
            labels[k]->setText(paramName);
        } else {
            frames[k]->show();
            // Named as the trimmer map names its row, in the language in use.
            labels[k]->setText(
                QCoreApplication::translate("AmpParameter", paramName.toUtf8().constData()));
            frames[k]->resize(frames[k]->sizeHint());
            dials[k]->setMaximum(getMaxValueForParam(param));
        }
    }
    fitToCells();
    readTrimPositions();
}

int TrimmerKnobs::getMaxValueForParam(const QString &param)
{
    if (side != 1 && side != 2)
        return 10;
    if (param == notAssigned)
        return 10;
    return ampParamMax(glb_data.slot(side - 1).ampType(), param, 10);
}

// One position for each of the family's trimmers; three for a family that
// names none.
void TrimmerKnobs::readTrimPositions()
{
    if (side != 1 && side != 2)
        return;
    const GenericAmp &amp = glb_data.slot(side - 1);
    const int trimmers = familyValues(amp.ampType()).trimmers;
    const int count = trimmers > 0 ? trimmers : 3;
    for (int k = 1; k <= count; ++k)
        dials[k - 1]->setValue(amp.get_a_config(trimmerPositionKey(side, k)));
}

void TrimmerKnobs::showEvent(QShowEvent *)
{
    updateFrameVisibility();
    moveToCorner();
    readTrimPositions();
}

void TrimmerKnobs::updateFrameVisibility()
{
    for (int k = 0; k < 4; ++k) {
        // The form's label reads "Not Assigned" in the language shown, the
        // assignment signals in English: either marks a cell that drives nothing.
        const QString text = labels[k]->text();
        if (text == notAssigned || text == tr("Not Assigned")) {
            frames[k]->hide();
        } else if (frames[k]->isHidden()) {
            frames[k]->show();
            frames[k]->resize(frames[k]->sizeHint());
        }
    }
    fitToCells();
}

// The layout requests of shown and hidden cells are handled first, so that the
// size hints count the cells as they are now.
void TrimmerKnobs::fitToCells()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    frame->resize(frame->sizeHint());
    resize(sizeHint());
}

void TrimmerKnobs::resizeEvent(QResizeEvent *event)
{
    moveToCorner();
    QWidget::resizeEvent(event);
}

void TrimmerKnobs::moveToCorner()
{
    if (parentWidget())
        move(parentWidget()->width() - width(), 0);
}
