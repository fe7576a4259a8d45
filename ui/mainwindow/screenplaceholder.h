#ifndef UI_MAINWINDOW_SCREENPLACEHOLDER_H
#define UI_MAINWINDOW_SCREENPLACEHOLDER_H

#include <QLabel>

// Holds a screen's page in the main window's stack until the screen itself is
// built: named after the screen's class, so the page order stays that of the
// finished program.
class ScreenPlaceholder : public QLabel
{
    Q_OBJECT

public:
    ScreenPlaceholder(const QString &screenClass, QWidget *parent);
};

#endif
