#include "ui/widgets/onscreen.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace
{

// The least size that lets the window manager's frame around the window lie
// inside its screen's available area: the designed one where that fits, else
// the area less the frame. True when the window's least size changed.
bool giveWayToScreen(QWidget &window, const QSize &designedLeast)
{
    const QSize least = designedLeast.boundedTo(roomForWindowBeside(window));
    if (least == window.minimumSize())
        return false;
    window.setMinimumSize(least);
    return true;
}

// A window manager sizes a maximised window anew only when asked: a window
// maximised already (restored so from an earlier session) is asked once more.
void maximise(QWidget &window)
{
    if (window.isMaximized())
        window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
    window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

// Places its window on the screen at each show and once more at the first
// move or activation after it that finds the window manager's frame around
// it: the frame arrives after the show. A window that may be maximised is
// maximised there when its screen cannot hold its least size and the frame,
// and its least size gives way.
class OnScreenWhenShown : public QObject
{
public:
    // The offscreen platform's screen of 800 x 600 is seen by nobody: the
    // least size gives way only on a display.
    OnScreenWhenShown(QWidget &window, bool mayMaximise)
        : QObject(&window)
        , designedLeast(mayMaximise && QGuiApplication::platformName() != "offscreen"
                  ? window.minimumSize()
                  : QSize())
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto &window = static_cast<QWidget &>(*watched);
        if (event->type() == QEvent::Show) {
            framed = hasFrame(window);
            place(window);
        } else if ((event->type() == QEvent::Move || event->type() == QEvent::WindowActivate)
            && !framed && hasFrame(window)) {
            framed = true;
            place(window);
        }
        return false;
    }

private:
    static bool hasFrame(const QWidget &window)
    {
        return window.frameGeometry() != window.geometry();
    }
    // Without the window manager's frame the room it needs is not known. A
    // window maximised where its screen is too small comes back whole when
    // restored: it is placed first.
    void place(QWidget &window) const
    {
        const bool cramped = framed && designedLeast.isValid()
            && giveWayToScreen(window, designedLeast) && window.minimumSize() != designedLeast;
        keepOnScreen(window);
        if (cramped)
            maximise(window);
    }

    const QSize designedLeast;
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
    window.installEventFilter(new OnScreenWhenShown(window, false));
}

void keepOnScreenOrMaximiseWhenShown(QWidget &window)
{
    window.installEventFilter(new OnScreenWhenShown(window, true));
}
