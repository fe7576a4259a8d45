#ifndef TESTS_UI_ONSCREENCHECK_H
#define TESTS_UI_ONSCREENCHECK_H

#include <QString>

class QRect;
class QWidget;

// A rectangle as the failures give it: "x,y widthxheight".
QString rectText(const QRect &rect);

// Empty when the window's frame lies inside the primary screen's available
// area; where its least size is larger than that area, when it starts at the
// area's edge on that side. Otherwise the frame and the area, for the failure.
QString offScreenFault(const QWidget &window);

// Empty when the window's frame lies wholly inside the primary screen's
// available area, whatever its least size; otherwise the frame and the area.
QString partlyOffScreenFault(const QWidget &window);

// A window manager frames the windows of this run (the test runs under
// tests/ui/underwindowmanager.sh).
bool framedByWindowManager();

#endif
