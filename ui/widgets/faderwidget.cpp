#include "ui/widgets/faderwidget.h"

#include <QPainter>
#include <QTimeLine>

FaderWidget::FaderWidget(QWidget *parent, int duration)
    : QWidget(parent)
    , timeLine(new QTimeLine(duration, this))
    , brush(Qt::gray)
{
    timeLine->setFrameRange(1000, 0);
    connect(timeLine, &QTimeLine::frameChanged, this, qOverload<>(&FaderWidget::update));
    // A fader that is never painted (its parent hidden) still ends.
    connect(timeLine, &QTimeLine::finished, this, &FaderWidget::close);
    setAttribute(Qt::WA_DeleteOnClose);
    if (parent)
        resize(parent->size());
}

// Without a parent there is nothing to cover: the fader ends at once.
void FaderWidget::startFade()
{
    if (!parentWidget()) {
        close();
        return;
    }
    timeLine->start();
    show();
}

void FaderWidget::paintEvent(QPaintEvent *)
{
    const int frame = timeLine->currentFrame();
    QPainter painter(this);
    painter.setOpacity(frame / 1000.0);
    painter.fillRect(rect(), brush);
    if (frame == 0)
        close();
}
