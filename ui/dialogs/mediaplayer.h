#ifndef UI_DIALOGS_MEDIAPLAYER_H
#define UI_DIALOGS_MEDIAPLAYER_H

#include <functional>

#include <QPoint>
#include <QWidget>

class QMediaPlayer;
class Ui_MediaPlayer;

// The sound player: a small window that lists the recordings of listening
// situations in the folder "audio" beside the program, plays, pauses and stops
// the chosen one (in the user interface's language when there is a version of
// it) and follows and sets its play position. Sounds the fitting advice names
// are listed by their situation's description. Closing the window destroys it.
class MediaPlayer : public QWidget
{
    Q_OBJECT

public:
    // Turns a sound file's name into its situation's description and a
    // description back into its file name; any other text comes back unchanged.
    using SituationNames = std::function<QString(const QString &)>;

    // With movable a right-button press in the upper third of the window moves it.
    MediaPlayer(QWidget *parent, bool movable, SituationNames situationNames = SituationNames());
    ~MediaPlayer() override;

    // The url of the first image in the style sheet's rule for
    // #MediaPlayer:background; empty when there is none.
    QString backgroundImagePath() const;

public slots:
    void playClicked();
    void stopClicked();
    void openAudio(QString filename);
    void positionChanged(qint64 position);
    void seek(int seconds);
    void durationChanged(qint64 duration);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updatePlayButton();
    void showError();
    void mediaStatusChanged(int status);
    QString loadedFileName() const;
    void showErrorText(const QString &text, const QString &tip);
    void fillSoundList();
    void stopIfPlaying();
    QString situationName(const QString &name) const;

    Ui_MediaPlayer *ui;
    QMediaPlayer *player;
    SituationNames situationNames;
    bool movable;
    bool dragging = false;
    QPoint dragOffset;
};

#endif
