#ifndef UI_WIDGETS_STYLEBACKGROUND_H
#define UI_WIDGETS_STYLEBACKGROUND_H

#include <QString>

class QPixmap;
class QWidget;

// The text between the parentheses of the image url in the style sheet's rule
// for "#<objectName>", unchanged (blanks and quotes included); empty without
// such a rule. The rule needs a character between the url and its brace.
QString styleSheetImageUrl(const QString &styleSheet, const QString &objectName);

// Paints a window's background picture: loaded from url at the first paint
// only (also when that fails), then stretched to the window at every paint.
void paintStyleBackground(QWidget &window, QPixmap *&picture, const QString &url);

#endif
