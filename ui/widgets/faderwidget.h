#ifndef UI_WIDGETS_FADERWIDGET_H
#define UI_WIDGETS_FADERWIDGET_H

#include <QBrush>
#include <QWidget>

class QTimeLine;

// An overlay that covers its parent in solid gray and fades out over the
// duration; it deletes itself when the fade has ended.
class FaderWidget : public QWidget
{
    Q_OBJECT

public:
    FaderWidget(QWidget *parent, int duration);

    void startFade();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QTimeLine *timeLine;
    QBrush brush;
};

#endif
