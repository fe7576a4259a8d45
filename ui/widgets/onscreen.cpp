#include "ui/widgets/onscreen.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace
{

// Places its window on the screen at each show and once more at the first
// move or activation after it that finds the window manager's frame around
// it: the frame arrives after the show.
class OnScreenWhenShown : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto &window = static_cast<QWidget &>(*watched);
        if (event->type() == QEvent::Show) {
            framed = hasFrame(window);
            keepOnScreen(window);
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::WindowActivate)
            && !framed && hasFrame(window)) {
            framed = true;
            keepOnScreen(window);
        }
        return false;
    }

private:
    static bool hasFrame(const QWidget &window)
    {
        return window.frameGeometry() != window.geometry();
    }
    bool framed = false;
};

} // namespace

QScreen *screenOf(const QWidget &window)
{
    QScreen *screen = QGuiApplication::screenAt(window.frameGeometry().center());
    return screen ? screen : QGuiApplication::primaryScreen();
}

void keepOnScreen(QWidget &window)
{
    if (window.isMinimized() || window.isMaximized() || window.isFullScreen())
        return;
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

QSize roomForWindowBeside(const QWidget &widget)
{
    // A widget of a window not shown (a report drawn off screen) takes the
    // frame of the window the user works in.
    const QWidget *window = widget.window();
    if (!window->isVisible() && QApplication::activeWindow())
        window = QApplication::activeWindow();
    QScreen *screen = screenOf(*window);
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QSize margins = window->frameGeometry().size() - window->size();
    return screen->availableGeometry().size() - margins;
}

void keepOnScreenWhenShown(QWidget &window)
{
    window.installEventFilter(new OnScreenWhenShown(&window));
}
