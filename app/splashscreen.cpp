/*
 * Builds the splash picture and puts it in a window. The configuration names the picture and gives
 * the title's size, colour and place, while the title itself and the dates come from the global
 * data object, which must be filled before the splash is shown. The version block reuses the
 * title's rectangle, moved down, so both move together when the configured percentages change.
 */
#include "app/splashscreen.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSplashScreen>

#include "app/confquery.h"
#include "app/quilldata.h"
#include "app/version.h"
#include "platform/clocktimer.h"

QRect splashTitleRect(int width, int height, int percentX, int percentY, int textHeight)
{
    // The rectangle is as large as the picture and may reach outside it: width 400 at 25 percent
    // gives left -100, so its centre is at 100.
    const int left = width * percentX / 100 - width / 2;
    const int top = height * percentY / 100 - height / 2 - textHeight / 2;
    return QRect(left, top, width, height);
}

QPixmap paintSplashPicture()
{
    QPixmap picture("images/" + confSetting("splash/picture"), nullptr, Qt::AutoColor);
    // QPainter cannot paint on a null pixmap, so a picture that fails to load is returned as it
    // is.
    if (picture.isNull())
        return picture;
    QPainter painter(&picture);
    QFont font("Helvetica");
    const int pointSize = confSetting("splash/title-fontsize").toInt();
    // A missing or non-numeric size reads as 0, which setPointSize does not accept; the font then
    // keeps its default size.
    if (pointSize > 0)
        font.setPointSize(pointSize);
    const int px = confSetting("splash/title-location-percent-x").toInt();
    const int py = confSetting("splash/title-location-percent-y").toInt();
    painter.setPen(QColor(confSetting("splash/title-color")));
    painter.setFont(font);

    const int textHeight = static_cast<int>(QFontMetrics(font).height() * 1.5);
    QRect rect = splashTitleRect(picture.width(), picture.height(), px, py, textHeight);
    painter.drawText(rect, Qt::AlignCenter, glb_data.appTitle);
    rect.translate(0, textHeight);
    painter.drawText(rect, Qt::AlignCenter,
        QString("Software Version: ") + programVersion
            + "\nConfiguration Version: " + glb_data.sealedDateCode().left(10));
    return picture;
}

void showSplashScreen(int seconds)
{
    // Made once per run and left to the process end.
    auto *splash = new QSplashScreen(paintSplashPicture());
    splash->show();
    if (seconds > 0)
        platform::ClockTimer::singleShot(seconds * 1000, splash, [splash] { splash->close(); });
}
