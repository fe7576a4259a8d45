// The hover zoom of the audiogram fields: a field under the pointer grows to
// twice its size about its centre and shrinks back when the pointer leaves.
#include "ui/audiogram/audiogram.h"

#include <QEasingCurve>
#include <QEvent>
#include <QPropertyAnimation>
#include <QSpinBox>

namespace
{

constexpr int growMs = 350;
constexpr int shrinkMs = 200;

} // namespace

bool Audiogram::eventFilter(QObject *watched, QEvent *event)
{
    auto *box = qobject_cast<QSpinBox *>(watched);
    if (box && event->type() == QEvent::Enter)
        zoomIn(box);
    else if (box && event->type() == QEvent::Leave)
        zoomOut(box);
    return false;
}

// The rest geometry is where the last zoom started from, or the field's own
// when it never zoomed (or a resize forgot its animations).
void Audiogram::zoomIn(QSpinBox *box)
{
    box->raise();
    box->setFocus();
    box->selectAll();
    const QString name = box->objectName();
    if (!posAnimations.contains(name))
        posAnimations.insert(name, new QPropertyAnimation(box, "pos", box));
    if (!sizeAnimations.contains(name)) {
        auto *growth = new QPropertyAnimation(box, "size", box);
        sizeAnimations.insert(name, growth);
        // The arrows come once the growing field has half grown: shown at
        // once, they leave a field of rest size room for two digits only, and
        // 130 reads "13" until it has grown.
        connect(
            growth, &QPropertyAnimation::valueChanged, box, [box, growth](const QVariant &size) {
                const int from = growth->startValue().toSize().width();
                const int to = growth->endValue().toSize().width();
                if (to > from && size.toSize().width() >= (from + to) / 2)
                    box->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
            });
    }
    QPropertyAnimation *pos = posAnimations.value(name);
    QPropertyAnimation *size = sizeAnimations.value(name);
    pos->stop();
    size->stop();
    const QSize restSize
        = size->startValue().toSize().isEmpty() ? box->size() : size->endValue().toSize();
    const QPoint restPos
        = pos->startValue().toPoint().isNull() ? box->pos() : pos->endValue().toPoint();
    pos->setDuration(growMs);
    pos->setEasingCurve(QEasingCurve::InOutQuad);
    pos->setStartValue(restPos);
    pos->setEndValue(restPos - QPoint(restSize.width() / 2, restSize.height() / 2));
    pos->start();
    size->setDuration(growMs);
    size->setEasingCurve(QEasingCurve::InOutQuad);
    size->setStartValue(restSize);
    size->setEndValue(restSize * 2);
    size->start();
}

// A field whose animations a resize forgot keeps the geometry it has.
void Audiogram::zoomOut(QSpinBox *box)
{
    box->setButtonSymbols(QAbstractSpinBox::NoButtons);
    setFocus();
    const QString name = box->objectName();
    QPropertyAnimation *pos = posAnimations.value(name);
    QPropertyAnimation *size = sizeAnimations.value(name);
    if (!pos || !size)
        return;
    pos->stop();
    size->stop();
    for (QPropertyAnimation *animation : { size, pos }) {
        const QVariant from = animation->endValue();
        const QVariant to = animation->startValue();
        animation->setDuration(shrinkMs);
        animation->setEasingCurve(QEasingCurve::InOutQuad);
        animation->setStartValue(from);
        animation->setEndValue(to);
        animation->start();
    }
}
