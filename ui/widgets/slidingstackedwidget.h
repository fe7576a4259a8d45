#ifndef UI_WIDGETS_SLIDINGSTACKEDWIDGET_H
#define UI_WIDGETS_SLIDINGSTACKEDWIDGET_H

#include <QEasingCurve>
#include <QPoint>
#include <QStackedWidget>

// A stacked widget whose page changes slide the old page out and the new page
// in. Requests that arrive while a slide runs are dropped.
class SlidingStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    enum t_direction { LeftToRight, RightToLeft, TopToBottom, BottomToTop, Automatic };

    explicit SlidingStackedWidget(QWidget *parent = nullptr);

    bool isSliding() const { return active; }

public slots:
    void setSpeed(int speed);
    void setAnimation(QEasingCurve::Type animationtype);
    void setVerticalMode(bool vertical = true);
    void setWrap(bool wrap);
    void slideInNext();
    void slideInPrev();
    void slideInIdx(int idx, t_direction direction = Automatic);
    void animationDoneSlot();

signals:
    void animationFinished();

protected:
    void slideToWidget(QWidget *page, t_direction direction);

private:
    int speed = 700;
    QEasingCurve::Type animationType = QEasingCurve::OutInCubic;
    bool vertical = false;
    bool wrap = false;
    int from = 0;
    int to = 0;
    QPoint oldPosition;
    bool active = false;
};

#endif
