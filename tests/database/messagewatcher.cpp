/*
 * Answers modal boxes from a 10 ms timer, which still fires inside a box's own event loop, so the
 * code that opened the box gets control back; one tick handles one box.
 */
#include "tests/database/messagewatcher.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>

MessageWatcher::MessageWatcher(const QString &answer)
    : answer(answer)
{
    connect(&timer, &QTimer::timeout, this, &MessageWatcher::closeOpenBox);
    timer.start(10);
}

void MessageWatcher::closeOpenBox()
{
    QWidget *box = QApplication::activeModalWidget();
    if (!box)
        return;
    // A box without such a label is noted with an empty text.
    const auto *text = box->findChild<QLabel *>("textLabel");
    messages << box->windowTitle() + " | " + (text ? text->text() : QString());
    for (QPushButton *button : box->findChildren<QPushButton *>()) {
        if (button->isVisible() && button->text() == answer) {
            button->click();
            return;
        }
    }
    // No such button: the box must not hold the test up.
    box->close();
}
