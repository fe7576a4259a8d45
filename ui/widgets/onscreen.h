#ifndef UI_WIDGETS_ONSCREEN_H
#define UI_WIDGETS_ONSCREEN_H

class QScreen;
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

#endif
