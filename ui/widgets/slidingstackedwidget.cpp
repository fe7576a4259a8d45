#include "ui/widgets/slidingstackedwidget.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

SlidingStackedWidget::SlidingStackedWidget(QWidget *parent)
    : QStackedWidget(parent)
{
}

void SlidingStackedWidget::setSpeed(int speed)
{
    this->speed = speed;
}

void SlidingStackedWidget::setAnimation(QEasingCurve::Type animationtype)
{
    animationType = animationtype;
}

void SlidingStackedWidget::setVerticalMode(bool vertical)
{
    this->vertical = vertical;
}

void SlidingStackedWidget::setWrap(bool wrap)
{
    this->wrap = wrap;
}

void SlidingStackedWidget::slideInNext()
{
    if (wrap || currentIndex() < count() - 1)
        slideInIdx(currentIndex() + 1);
}

void SlidingStackedWidget::slideInPrev()
{
    if (wrap || currentIndex() > 0)
        slideInIdx(currentIndex() - 1);
}

// An index past either end wraps by the page count and keeps moving the way
// the user was going.
void SlidingStackedWidget::slideInIdx(int idx, t_direction direction)
{
    // A stack without pages has nothing to slide to.
    if (count() == 0)
        return;
    if (idx > count() - 1) {
        direction = vertical ? TopToBottom : RightToLeft;
        idx = idx % count();
    } else if (idx < 0) {
        direction = vertical ? BottomToTop : LeftToRight;
        idx = (idx + count()) % count();
    }
    slideToWidget(widget(idx), direction);
}

void SlidingStackedWidget::slideToWidget(QWidget *page, t_direction direction)
{
    if (active)
        return;
    active = true;
    const int now = currentIndex();
    const int next = indexOf(page);
    if (now == next) {
        active = false;
        return;
    }
    if (direction == Automatic) {
        if (now < next)
            direction = vertical ? TopToBottom : RightToLeft;
        else
            direction = vertical ? BottomToTop : LeftToRight;
    }

    const int w = frameRect().width();
    const int h = frameRect().height();
    page->setGeometry(0, 0, w, h);
    QPoint offset;
    switch (direction) {
    case LeftToRight:
        offset = QPoint(w, 0);
        break;
    case RightToLeft:
        offset = QPoint(-w, 0);
        break;
    case TopToBottom:
        offset = QPoint(0, h);
        break;
    case BottomToTop:
        offset = QPoint(0, -h);
        break;
    case Automatic:
        break;
    }

    QWidget *old = widget(now);
    oldPosition = old->pos();
    const QPoint newPosition = page->pos();
    page->move(newPosition - offset);
    page->show();
    page->raise();

    auto *group = new QParallelAnimationGroup(this);
    auto *outgoing = new QPropertyAnimation(old, "pos", group);
    outgoing->setStartValue(oldPosition);
    outgoing->setEndValue(oldPosition + offset);
    auto *incoming = new QPropertyAnimation(page, "pos", group);
    incoming->setStartValue(newPosition - offset);
    incoming->setEndValue(newPosition);
    for (QPropertyAnimation *animation : { outgoing, incoming }) {
        animation->setDuration(speed);
        animation->setEasingCurve(animationType);
        group->addAnimation(animation);
    }
    connect(
        group, &QParallelAnimationGroup::finished, this, &SlidingStackedWidget::animationDoneSlot);
    from = now;
    to = next;
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void SlidingStackedWidget::animationDoneSlot()
{
    setCurrentIndex(to);
    widget(from)->hide();
    widget(from)->move(oldPosition);
    active = false;
    emit animationFinished();
}
