#ifndef UI_AUDIOGRAM_LOADAUDIOGRAMWIDGET_H
#define UI_AUDIOGRAM_LOADAUDIOGRAMWIDGET_H

#include <QMap>
#include <QPoint>
#include <QString>
#include <QWidget>

class QAbstractButton;
class QPixmap;
class Ui_loadaudiogram;

// The window in which the user picks one of the current client's stored
// audiograms by the time it was saved. It lists the time stamps it is given
// (seconds since 1970, newest first as the caller orders them) and hands back
// the chosen one.
class LoadAudiogramWidget : public QWidget
{
    Q_OBJECT

public:
    LoadAudiogramWidget(QWidget *parent, const QMap<int, QString> &timeStamps);
    ~LoadAudiogramWidget() override;

    // The list's text of a stored time stamp, in local time.
    static QString displayText(const QString &timeStamp);
    // The image named by the rule of #LoadAudiogramWidget in the picker's own
    // style sheet; empty without one.
    QString backgroundImageUrl() const;

signals:
    void accepted(long selectedDateTimeEpoch);
    void rejected();

private slots:
    void on_buttonBox_clicked(QAbstractButton *button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void loadForm(const QString &fileName);
    bool bindLoadedForm(const QString &fileName);

    QMap<int, QString> dateMap;
    QPixmap *backgroundPixmap = nullptr;
    QPoint dragOffset;
    bool dragging = false;
    Ui_loadaudiogram *ui;
};

#endif
