#ifndef TESTS_UI_SCREENSHOT_H
#define TESTS_UI_SCREENSHOT_H

#include <QColor>
#include <QString>

class QImage;
class QWidget;

// Grabs the widget as it is drawn now into <build>/tests/screens/<name>.png
// (under the offscreen platform; in a subfolder named after any other) and
// returns the file's path. Empty when it could not be written, and when the
// working folder lacks the program's style: such a picture shows what no user
// sees.
QString saveScreenshot(QWidget &widget, const QString &name);

// Runs the events a switch of language at run time posts, as the event loop
// would before the user sees the window: the translator's change reaches the
// widgets as posted events, and the longer texts lay the page out anew a level
// of widgets per round. A picture taken earlier shows a page half laid out.
void settleLanguageSwitch();

// The folder that saveScreenshot writes into, made when missing; empty when it
// cannot be made.
QString screenshotFolder();

// How many pixels of the picture are of the colour.
int pixelsOf(const QImage &image, const QColor &colour);
// How many pixels of the picture are of the colour's hue, as a shading of the
// colour draws it: saturated, within 10 degrees of it.
int pixelsOfHue(const QImage &image, const QColor &colour);

// Copies the style folder of the program folder (style sheets, pictures) into
// the working folder, so screens look in a test as they do in the program.
// Every scratch working folder of the screen tests gets it.
void copyProgramStyle();

#endif
