/*
 * Compares a window's outer frame with the primary screen's available area and words a mismatch as
 * text, so that an empty string means a pass and a test can print the rest.
 */
#include "tests/ui/onscreencheck.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QString rectText(const QRect &rect)
{
    return QString("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString offScreenFault(const QWidget &window)
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    // Overrunning the right edge is accepted only from the left edge itself: 1100 wide on a 1000
    // wide area passes at 0, fails at 50.
    const bool across = frame.left() >= room.left()
        && (frame.right() <= room.right() || frame.left() == room.left());
    const bool down = frame.top() >= room.top()
        && (frame.bottom() <= room.bottom() || frame.top() == room.top());
    if (across && down)
        return QString();
    return QString("the frame %1 leaves the screen's %2").arg(rectText(frame), rectText(room));
}

QString partlyOffScreenFault(const QWidget &window)
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    if (room.contains(frame))
        return QString();
    return QString("the frame %1 leaves the screen's %2").arg(rectText(frame), rectText(room));
}

bool framedByWindowManager()
{
    return qEnvironmentVariableIsSet("KRT_WINDOW_MANAGER");
}
