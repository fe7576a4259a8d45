#include "ui/widgets/onscreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QScreen *screenOf(const QWidget &window)
{
    QScreen *screen = QGuiApplication::screenAt(window.frameGeometry().center());
    return screen ? screen : QGuiApplication::primaryScreen();
}

void keepOnScreen(QWidget &window)
{
    const QRect frame = window.frameGeometry();
    QScreen *screen = screenOf(window);
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // The window manager's frame around the window's own area.
    const QSize margins = frame.size() - window.size();
    const QSize fitting = window.size().boundedTo(room.size() - margins);
    if (fitting != window.size())
        window.resize(fitting);
    // A window whose least size is larger still shows its top left corner,
    // where its title bar and its first controls are.
    const QSize outer = window.frameGeometry().size();
    const int left
        = std::max(room.left(), std::min(frame.left(), room.right() + 1 - outer.width()));
    const int top = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - outer.height()));
    if (QPoint(left, top) != frame.topLeft())
        window.move(left, top);
}
