/*
 * A centred label whose text and object name are both the class name.
 */
#include "ui/mainwindow/screenplaceholder.h"

ScreenPlaceholder::ScreenPlaceholder(const QString &screenClass, QWidget *parent)
    : QLabel(screenClass, parent)
{
    setObjectName(screenClass);
    setAlignment(Qt::AlignCenter);
}
