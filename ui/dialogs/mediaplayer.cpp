/*
 * Lists the files of the audio folder and plays the chosen one through a QMediaPlayer. A change in
 * the selector runs openAudio(), which turns the entry's text back into a file name, picks the
 * folder and loads the file; the buttons and the slider then act on the player. The way back goes
 * through the player's signals, which move the slider, restyle the play button and fill the error
 * label, so the window shows the player's state rather than keeping its own.
 */
#include "ui/dialogs/mediaplayer.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPainter>
#include <QRegExp>
#include <QRegularExpression>
#include <QStyle>

#include "app/stylesheet.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/stylebackground.h"
#include "ui_mediaplayer.h"

namespace
{

// A relative path, so it is looked up from the process's current directory.
const char *const audioFolder = "./audio";

QString languageFolder()
{
    // Without a main window the language is empty and the result is "./audio/", the list folder
    // with a trailing slash, which openAudio() strips.
    const QString language = glb_mainWindow ? glb_mainWindow->currentLanguage() : QString();
    return QString(audioFolder) + "/" + language;
}

// A sound is named by its file name alone: nothing may reach outside the folder.
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains('/') && !name.contains('\\') && name != ".."
        && name != ".";
}

} // namespace

MediaPlayer::MediaPlayer(QWidget *parent, bool movable, SituationNames situationNames)
    : QWidget(parent, Qt::Window | Qt::WindowCloseButtonHint)
    , ui(new Ui_MediaPlayer)
    , player(new QMediaPlayer(this))
    , situationNames(std::move(situationNames))
    , movable(movable)
{
    // The window deletes itself when closed, so it must be created with new, and a plain pointer
    // to it dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    ui->setupUi(this);
    ui->button_Close->setText(QString());
    connect(ui->button_Play, &QPushButton::clicked, this, &MediaPlayer::playClicked);
    connect(ui->button_Stop, &QPushButton::clicked, this, &MediaPlayer::stopClicked);
    connect(ui->button_Close, &QPushButton::clicked, this, &QWidget::close);
    connect(player, &QMediaPlayer::positionChanged, this, &MediaPlayer::positionChanged);
    // Has to be connected before fillSoundList() runs below, or the first sound would be listed
    // but not loaded.
    connect(
        ui->comboBox_AudioSelector, &QComboBox::currentTextChanged, this, &MediaPlayer::openAudio);
    // sliderMoved comes from the user's dragging only, so the setValue() in positionChanged() does
    // not seek in turn.
    connect(ui->slider_ProgressBar, &QSlider::sliderMoved, this, &MediaPlayer::seek);
    connect(player, &QMediaPlayer::durationChanged, this, &MediaPlayer::durationChanged);
    // The button follows the player, so a sound that ends by itself shows Play
    // again, and a sound that cannot be played says so in the window.
    connect(player, &QMediaPlayer::stateChanged, this, &MediaPlayer::updatePlayButton);
    connect(player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
        &MediaPlayer::showError);
    connect(player, &QMediaPlayer::mediaStatusChanged, this, &MediaPlayer::mediaStatusChanged);
    showErrorText(QString(), QString());
    applyStyleSheet(this, "mediaplayer.css");
    // The first entry becomes current as it is added, which loads it.
    fillSoundList();
}

MediaPlayer::~MediaPlayer()
{
    // Stopping restyles the play button through ui, so it has to come before ui is deleted.
    stopIfPlaying();
    delete ui;
}

QString MediaPlayer::situationName(const QString &name) const
{
    return situationNames ? situationNames(name) : name;
}

void MediaPlayer::fillSoundList()
{
    const QDir folder(audioFolder);
    // Only plain files are listed, so the language subfolders stay out; a folder that does not
    // exist gives an empty list.
    const QStringList files = folder.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files)
        ui->comboBox_AudioSelector->addItem(situationName(file));
}

// The language's version of the sound when there is one, else the sound of
// the list folder. It is loaded, not played.
void MediaPlayer::openAudio(QString filename)
{
    // Text ending in a dot and three characters, such as "rain.wav", is taken as a file name; a
    // description such as "Quiet room" is first turned back into one.
    if (!QRegExp("*.???", Qt::CaseSensitive, QRegExp::Wildcard).exactMatch(filename))
        filename = situationName(filename);
    // The sound loaded before stays loaded when the name is refused.
    if (!isPlainFileName(filename))
        return;
    QString folder = languageFolder();
    if (!QFileInfo::exists(QString("%1/%2").arg(folder, filename)))
        folder = audioFolder;
    folder.remove(QRegularExpression("[/\\\\]$"));
    // The media back end takes absolute file urls only.
    const QString path = QFileInfo(QString("%1/%2").arg(folder, filename)).absoluteFilePath();
    // The old message goes before loading starts, so an error reported while loading is not wiped
    // out.
    showErrorText(QString(), QString());
    player->setMedia(QUrl::fromLocalFile(path));
    updatePlayButton();
}

// The back end's own words when it has any. The list above the text names the
// sound; the tip names its file too.
void MediaPlayer::showError()
{
    const QString reason = player->errorString().isEmpty()
        ? tr("the file is not a sound that can be played")
        : player->errorString();
    showErrorText(tr("Cannot be played: %1").arg(reason),
        tr("%1 cannot be played: %2").arg(loadedFileName(), reason));
}

void MediaPlayer::mediaStatusChanged(int status)
{
    // An error already on show is kept. isHidden() is asked because isVisible() is false for every
    // child until the window itself is shown, and the first sound is loaded in the constructor.
    if (status == QMediaPlayer::InvalidMedia && ui->label_Error->isHidden())
        showError();
}

QString MediaPlayer::loadedFileName() const
{
    return QFileInfo(player->media().request().url().toLocalFile()).fileName();
}

void MediaPlayer::showErrorText(const QString &text, const QString &tip)
{
    ui->label_Error->setText(text);
    ui->label_Error->setToolTip(tip);
    ui->label_Error->setVisible(!text.isEmpty());
}

void MediaPlayer::playClicked()
{
    // A paused sound counts as not playing, so play() resumes it.
    if (player->state() == QMediaPlayer::PlayingState)
        player->pause();
    else
        player->play();
    updatePlayButton();
}

void MediaPlayer::stopClicked()
{
    player->stop();
    updatePlayButton();
}

// The button's look comes from the style sheet by its object name, so it is
// styled again under its new name.
void MediaPlayer::updatePlayButton()
{
    const bool playing = player->state() == QMediaPlayer::PlayingState;
    QPushButton *button = ui->button_Play;
    button->setObjectName(playing ? "button_Pause" : "button_Play");
    button->setToolTip(playing ? "Pause" : "Play");
    button->style()->unpolish(button);
    button->style()->polish(button);
}

void MediaPlayer::stopIfPlaying()
{
    // A paused sound is stopped too. Closing reaches this through more than one event; the later
    // calls find the player stopped and return.
    if (player->state() == QMediaPlayer::StoppedState)
        return;
    player->stop();
    updatePlayButton();
}

void MediaPlayer::positionChanged(qint64 position)
{
    // While the user holds the handle the player must not pull it away. Positions are in
    // milliseconds and the slider in whole seconds: 12750 becomes 12.
    if (!ui->slider_ProgressBar->isSliderDown())
        ui->slider_ProgressBar->setValue(int(position / 1000));
}

void MediaPlayer::durationChanged(qint64 duration)
{
    ui->slider_ProgressBar->setMaximum(int(duration / 1000));
}

void MediaPlayer::seek(int seconds)
{
    // Widened before multiplying, so the milliseconds cannot overflow an int.
    player->setPosition(qint64(seconds) * 1000);
}

QString MediaPlayer::backgroundImagePath() const
{
    return styleSheetImageUrl(styleSheet(), "MediaPlayer:background");
}

void MediaPlayer::paintEvent(QPaintEvent *event)
{
    const QPixmap picture(backgroundImagePath());
    // The picture is stretched to the window whatever its proportions; one that cannot be loaded
    // leaves the background as it is.
    if (!picture.isNull()) {
        QPainter painter(this);
        painter.drawPixmap(
            0, 0, picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    QWidget::paintEvent(event);
}

void MediaPlayer::mousePressEvent(QMouseEvent *event)
{
    if (!movable)
        return;
    dragging = false;
    if (event->button() == Qt::RightButton && event->pos().y() < frameGeometry().height() / 3) {
        // The offset from the frame's corner to the cursor stays fixed during the move. With the
        // corner at (500, 200) and the press at (510, 220) it is (10, 20), so a cursor at (610,
        // 320) puts the corner at (600, 300).
        dragOffset = event->globalPos() - frameGeometry().topLeft();
        dragging = true;
        event->accept();
    }
}

void MediaPlayer::mouseMoveEvent(QMouseEvent *event)
{
    if (!movable)
        return;
    // Nothing clears dragging on release; the test for the held button is what ends the move.
    if ((event->buttons() & Qt::RightButton) && dragging) {
        move(event->globalPos() - dragOffset);
        event->accept();
    }
}

void MediaPlayer::closeEvent(QCloseEvent *event)
{
    stopIfPlaying();
    QWidget::closeEvent(event);
}

void MediaPlayer::hideEvent(QHideEvent *event)
{
    stopIfPlaying();
    QWidget::hideEvent(event);
}

void MediaPlayer::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // This puts the form's own texts back, so the close button is emptied again and the play
        // button gets the tip for the player's present state.
        ui->retranslateUi(this);
        ui->button_Close->setText(QString());
        updatePlayButton();
    }
}
