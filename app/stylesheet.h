#ifndef APP_STYLESHEET_H
#define APP_STYLESHEET_H

#include <QString>

class QWidget;

// The folder of the screens' style sheets and run-time forms, beside the program.
QString styleFolder();

// Whole text of a style sheet in the style folder; empty when it cannot be read.
QString readStyleSheet(const QString &fileName);

// Puts the style sheet on the widget when its text is not empty.
void applyStyleSheet(QWidget *widget, const QString &fileName);

#endif
