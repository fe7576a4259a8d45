#ifndef UI_WIDGETS_ONSCREEN_H
#define UI_WIDGETS_ONSCREEN_H

class QScreen;
class QSize;
class QWidget;

// The screen that holds the window's centre, or the primary screen when none
// does; null without any screen.
QScreen *screenOf(const QWidget &window);

// Moves the window, and first shrinks it where it is larger than the room, so
// that its frame lies inside the available area (without panels and docks) of
// the screen that holds its centre, or of the primary screen when none does.
// A window placed on a larger or a second monitor before, or dragged away,
// comes back whole onto the screen there is.
void keepOnScreen(QWidget &window);

// Keeps the window on its screen as keepOnScreen does each time it is shown,
// and once more when the window manager has framed it: a frame the program
// learns of only after the show (the title bar above the window's own area)
// lies on the screen too. Windows the user moves later are left where they go.
void keepOnScreenWhenShown(QWidget &window);

// As keepOnScreenWhenShown; besides, once the window manager has framed the
// window, on a screen whose available area cannot hold that frame around the
// window's least size (as set now), the least size gives way to the area less
// the frame and the window is maximised: its title bar and its lowest line (a
// status bar) stay on the screen; restored, it lies whole on the screen at
// that least size. The offscreen
// platform's screen, which nobody sees, leaves the least size as it is.
void keepOnScreenOrMaximiseWhenShown(QWidget &window);

// The largest size a new window beside the given one can take on that one's
// screen with the frame the window manager gives the program's windows (as
// the given one's window has it, or the active window where the given one's
// is not shown) still on the screen.
QSize roomForWindowBeside(const QWidget &widget);

#endif
