/*
 * Lets the user choose a saved audiogram from a list of times and emits the choice as seconds. The
 * constructor fills the combo box and dateMap under the same row numbers, so the index current at
 * OK leads back to the stamp. The form is bound from a file at run time or, failing that, built
 * from the compiled one. The window also paints a picture named in its style sheet, takes its
 * shape from it and can be dragged with the right button.
 */
#include "ui/audiogram/loadaudiogramwidget.h"

#include <QBitmap>
#include <QDateTime>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRegExp>
#include <QShortcut>

#include "app/stylesheet.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/runtimeform.h"
#include "ui_loadaudiogram.h"

// A dialog-type window rather than a plain one: a window manager keeps it
// above the window it blocks, which it could otherwise raise over it.
LoadAudiogramWidget::LoadAudiogramWidget(QWidget *parent, const QMap<int, QString> &timeStamps)
    : QWidget(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , ui(new Ui_loadaudiogram())
{
    // The form comes first: the loop below fills its combo box.
    loadForm("loadaudiogram.ui");
    applyStyleSheet(this, "audiogram.css");
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    int row = 0;
    // The keys of timeStamps must run 0, 1, 2 and so on: the shown text follows the order of the
    // map, but the stored stamp is looked up by row number, and a gap would store an empty one.
    for (const QString &timeStamp : timeStamps) {
        ui->comboAudiogramList->addItem(displayText(timeStamp));
        dateMap.insert(row, timeStamps.value(row));
        ++row;
    }
    setWindowModality(Qt::WindowModal);
}

LoadAudiogramWidget::~LoadAudiogramWidget()
{
    delete backgroundPixmap;
    delete ui;
}

void LoadAudiogramWidget::loadForm(const QString &fileName)
{
    if (!bindLoadedForm(fileName))
        ui->setupUi(this);
}

bool LoadAudiogramWidget::bindLoadedForm(const QString &fileName)
{
    RuntimeForm form(this, fileName);
    if (!form.isLoaded())
        return false;
    form.bind(ui->buttonBox, "buttonBox");
    form.bind(ui->label, "label");
    form.bind(ui->label_2, "label_2");
    form.bind(ui->comboAudiogramList, "comboAudiogramList");
    return form.finish();
}

// Stamps are read as 64-bit seconds, so dates after 2038 show and load right.
QString LoadAudiogramWidget::displayText(const QString &timeStamp)
{
    const QDateTime saved = QDateTime::fromSecsSinceEpoch(timeStamp.toLongLong()).toLocalTime();
    return QLocale::c().toString(saved, "MMM d, yyyy  hh:mm:ss ap");
}

void LoadAudiogramWidget::on_buttonBox_clicked(QAbstractButton *button)
{
    if (button == ui->buttonBox->button(QDialogButtonBox::Ok)) {
        // With nothing listed the index is -1, dateMap gives an empty string and 0 is emitted.
        emit accepted(long(dateMap.value(ui->comboAudiogramList->currentIndex()).toLongLong()));
        close();
        if (glb_mainWindow)
            glb_mainWindow->setAudiogramChanged(false);
    } else if (button == ui->buttonBox->button(QDialogButtonBox::Cancel)) {
        emit rejected();
        close();
    }
}

QString LoadAudiogramWidget::backgroundImageUrl() const
{
    // Captures what stands between the brackets of url: "#LoadAudiogramWidget { background-image:
    // url(a.png); }" gives "a.png".
    QRegExp rule(".*#LoadAudiogramWidget\\s*\\{[^\\{]*image\\s*:\\s*url\\s*\\(([^\\)]+)[^\\}]+\\}");
    return rule.indexIn(styleSheet()) >= 0 ? rule.cap(1) : QString();
}

void LoadAudiogramWidget::paintEvent(QPaintEvent *)
{
    // The picture is loaded once, at the first paint. A failed load leaves a null pixmap, which is
    // not tried again, and resizeEvent does nothing before this point.
    if (!backgroundPixmap) {
        backgroundPixmap = new QPixmap;
        backgroundPixmap->load(backgroundImageUrl());
    }
    if (backgroundPixmap->isNull())
        return;
    *backgroundPixmap
        = backgroundPixmap->scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter painter(this);
    painter.drawPixmap(0, 0, *backgroundPixmap);
}

// Transparent pixels of the image are cut out of the window's shape.
void LoadAudiogramWidget::resizeEvent(QResizeEvent *)
{
    if (!backgroundPixmap || backgroundPixmap->isNull())
        return;
    *backgroundPixmap
        = backgroundPixmap->scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A picture without transparency has a null mask, and the window goes back to its full
    // rectangle.
    const QBitmap shape = backgroundPixmap->mask();
    if (shape.isNull())
        clearMask();
    else
        setMask(shape);
}

void LoadAudiogramWidget::mousePressEvent(QMouseEvent *event)
{
    dragging = false;
    // A drag starts only in the top third of the window. The offset is measured from the frame's
    // corner because move places a window by its frame, so the window does not jump at the first
    // movement.
    if (event->button() == Qt::RightButton && event->pos().y() < frameGeometry().height() / 3) {
        dragOffset = event->globalPos() - frameGeometry().topLeft();
        dragging = true;
        event->accept();
    }
}

void LoadAudiogramWidget::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::RightButton) && dragging) {
        move(event->globalPos() - dragOffset);
        event->accept();
    }
}

void LoadAudiogramWidget::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
}
