#ifndef APP_SPLASHSCREEN_H
#define APP_SPLASHSCREEN_H

#include <QPixmap>
#include <QRect>

// The rectangle of the splash title on a picture of width by height pixels: its
// centre lies at percentX/percentY of the picture, raised by half a text height.
QRect splashTitleRect(int width, int height, int percentX, int percentY, int textHeight);

// The splash picture from "krt-conf.xml" with the title and the version texts.
QPixmap paintSplashPicture();

// Shows the splash window; it closes itself after the seconds when they are > 0.
void showSplashScreen(int seconds);

#endif
