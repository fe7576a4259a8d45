// The configuration editor's window: construction, the header with the link
// button and the side names, showing and closing, moving by the right mouse
// button and the wheel, the background picture and the stored geometry.
#include "ui/tuning/configeditor.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>

#include "app/log.h"
#include "app/quilldata.h"
#include "app/stylesheet.h"
#include "app/usersettings.h"
#include "instrument/genericamp.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/tuning.h"
#include "ui/tuning/vcpositionindicator.h"
#include "ui/widgets/onscreen.h"
#include "ui/widgets/stylebackground.h"

// Qt::Window makes this a window of its own even with a parent, which still owns it. The data is
// shown before show(), because the show event runs prepareHeader(), which uses the header's
// widgets without null tests.
ConfigEditor::ConfigEditor(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowCloseButtonHint)
{
    setObjectName("ConfigEditor");
    applyStyleSheet(this, "tuning.css");
    auto *escape
        = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    // The graph signals of both sides lead to the same refresh, since one feature list serves both
    // slots.
    if (Tuning *screen = tuning()) {
        connect(screen, &Tuning::updateFrGraph1, this, &ConfigEditor::updateData);
        connect(screen, &Tuning::updateFrGraph2, this, &ConfigEditor::updateData);
    }
    showProperData();
    setWindowTitle(tr("Parameter Adjustments"));
    // Changing the flags of a window hides it, so show() has to come after this line.
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    show();
}

ConfigEditor::~ConfigEditor()
{
    // Also stored on closing; this covers an editor that is deleted without being closed.
    storeGeometry();
    delete background;
}

Tuning *ConfigEditor::tuning()
{
    return glb_mainWindow ? glb_mainWindow->tuningScreen() : nullptr;
}

void ConfigEditor::showProperData()
{
    // The order matters: rows are built from the feature list, and values go into the rows.
    populateFeatures();
    buildRows();
    showFeatureValues();
}

void ConfigEditor::updateData()
{
    refreshFeatures();
}

// A change of the volume-control mode, or of the instruments, can add or drop
// features: rows built from the earlier list would then name other features,
// so the rows follow the list whenever its keys or slots change.
void ConfigEditor::refreshFeatures()
{
    populateFeatures();
    // The comparison covers order as well: the same pairs in another sequence rebuild the rows.
    // The header is then prepared again, as no show event follows.
    if (featureLayout() != rowsBuiltFrom) {
        buildRows();
        prepareHeader();
    }
    showFeatureValues();
}

QList<QPair<QString, int>> ConfigEditor::featureLayout() const
{
    // Only key and slot are taken, so a feature whose value alone changed keeps its row.
    QList<QPair<QString, int>> layout;
    for (const ConfigFeature &feature : features)
        layout.append({ feature.key, feature.slot });
    return layout;
}

bool ConfigEditor::isLinked() const
{
    // The caption itself is the state, so on_butLinked_clicked() must write the very text compared
    // here. Without a button the answer is false.
    return butLinked && butLinked->text() == tr("Linked");
}

void ConfigEditor::on_butLinked_clicked()
{
    // The click flips the state: from "Linked", unlink is true, the caption becomes "UnLinked",
    // the other line shows and the tuning screen is told true.
    const bool unlink = isLinked();
    butLinked->setText(unlink ? tr("UnLinked") : tr("Linked"));
    lineUnLinked->setVisible(unlink);
    lineLinked->setVisible(!unlink);
    if (Tuning *screen = tuning())
        screen->setUnlinked(unlink);
}

void ConfigEditor::updateSideLabels()
{
    QLabel *left = findChild<QLabel *>("lblLeft");
    QLabel *right = findChild<QLabel *>("lblRight");
    if (!left || !right)
        return;
    const bool leftEarFirst
        = glb_mainWindow ? glb_mainWindow->isLeftEarFirst : glb_data.isLeftEarFirst();
    const QString leftText = tr("Left", "Left side (ear)");
    const QString rightText = tr("Right", "Right side (ear)");
    left->setText(leftEarFirst ? leftText : rightText);
    right->setText(leftEarFirst ? rightText : leftText);
}

void ConfigEditor::showEvent(QShowEvent *event)
{
    Log("qel.log", 4) << "ConfigEditor::showEvent()";
    prepareHeader();
    keepOnScreen(*this);
    QWidget::showEvent(event);
}

// The side names of the present instruments; with both, the link button and
// the line of its state, handed once more to the tuning screen.
void ConfigEditor::prepareHeader()
{
    // The casts give the braced list one element type; with mixed pointer types the loop would not
    // compile.
    for (QWidget *widget : { static_cast<QWidget *>(butLinked), static_cast<QWidget *>(lblLeft),
             static_cast<QWidget *>(lblRight), static_cast<QWidget *>(lineLinked),
             static_cast<QWidget *>(lineUnLinked) })
        widget->hide();
    const bool left = glb_data.ha1.ampType() != -1;
    const bool right = glb_data.ha2.ampType() != -1;
    lblLeft->setVisible(left);
    lblRight->setVisible(right);
    if (left && right) {
        butLinked->show();
        lineLinked->show();
        // Two clicks cancel out: "Linked" goes to "UnLinked" and back, leaving the right line
        // visible and the tuning screen told the current state. A single call would flip the link
        // at each showing.
        on_butLinked_clicked();
        on_butLinked_clicked();
    }
    updateSideLabels();
}

void ConfigEditor::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Hiding counts as closing: a plain hide() also reaches closeEvent(), which stores the
    // geometry and emits the signal.
    close();
}

void ConfigEditor::closeEvent(QCloseEvent *event)
{
    // Stored before the signal, so whoever reacts to it finds the current geometry in the
    // settings.
    storeGeometry();
    emit deleteConfigEditor();
    if (Tuning *screen = tuning()) {
        for (VCPositionIndicator *indicator :
            { screen->vcIndicatorLeft, screen->vcIndicatorRight }) {
            if (indicator && !indicator->isHidden())
                indicator->updateDisplay();
        }
    }
    event->accept();
}

void ConfigEditor::storeGeometry()
{
    storeUserSetting("ConfigEditor/geometry", saveGeometry());
}

void ConfigEditor::mousePressEvent(QMouseEvent *event)
{
    dragging = false;
    if (event->button() != Qt::RightButton)
        return;
    // The offset is taken from the frame, title bar included, because move() places the frame.
    // Pressed at (530, 340) with the frame at (500, 300), it is (30, 40); a pointer at (600, 400)
    // then moves the window to (570, 360).
    dragOffset = event->globalPos() - frameGeometry().topLeft();
    dragging = true;
    event->accept();
}

void ConfigEditor::mouseMoveEvent(QMouseEvent *event)
{
    // A move event names no single button, so the held buttons are tested instead.
    if (!(event->buttons() & Qt::RightButton) || !dragging)
        return;
    move(event->globalPos() - dragOffset);
    event->accept();
}

void ConfigEditor::wheelEvent(QWheelEvent *event)
{
    // A usual wheel notch of 120 moves the window 12 pixels, downwards when positive. The integer
    // division drops deltas below 10.
    move(x(), y() + event->angleDelta().y() / 10);
    event->accept();
}

void ConfigEditor::paintEvent(QPaintEvent *)
{
    paintStyleBackground(*this, background, backgroundImagePath());
}

QString ConfigEditor::backgroundImagePath() const
{
    // Looked up in the window's own style sheet at each paint, so applyStyleSheet() must have run
    // before a picture can be found.
    return styleSheetImageUrl(styleSheet(), "ConfigEditor");
}
