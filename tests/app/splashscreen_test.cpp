/*
 * Checks where the splash title is placed, what is painted from the configuration, and how long
 * the window stays up. The painting and timing tests each build their own Qt application and write
 * krt-conf.xml before calling the code under test. Time comes from a manual clock, so closing is
 * tested without waiting.
 */
#include "app/splashscreen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QSplashScreen>

#include "app/quilldata.h"
#include "apptestenvironment.h"
#include "platform/clock.h"

namespace
{

TEST(SplashTitleRect, CentresHalfATextHeightAboveThePoint)
{
    struct Case {
        int w, h, px, py, t;
        QRect expected;
    };
    // The odd sizes pin down whole-number division. In the last row 641 * 33 / 100 = 211, less 641
    // / 2 = 320, gives -109; 361 * 10 / 100 = 36, less 361 / 2 = 180 and 7 / 2 = 3, gives -147.
    const Case cases[] = {
        { 640, 360, 50, 50, 30, QRect(0, -15, 640, 360) },
        { 640, 360, 25, 75, 31, QRect(-160, 75, 640, 360) },
        { 641, 361, 33, 10, 7, QRect(-109, -147, 641, 361) },
    };
    for (const Case &c : cases) {
        const QRect r = splashTitleRect(c.w, c.h, c.px, c.py, c.t);
        EXPECT_EQ(r, c.expected) << c.w << "x" << c.h << " at " << c.px << "/" << c.py;
        // The centre of the rectangle is the configured point raised by half a text height.
        EXPECT_NEAR(r.left() + c.w / 2.0, c.w * c.px / 100, 1);
    }
}

TEST(SplashPicture, DrawsTitleAndVersionsOnTheConfiguredPicture)
{
    // Qt keeps referring to argc and argv, so they are declared before the application and outlive
    // it.
    int argc = 1;
    char name[] = "test";
    char *argv[] = { name, nullptr };
    QGuiApplication app(argc, argv);
    ScratchFolder scratch;
    QDir().mkdir("images");
    QImage blank(400, 200, QImage::Format_RGB32);
    blank.fill(Qt::black);
    blank.save("images/s.png");
    scratch.write("krt-conf.xml", R"(<root><splash><picture>s.png</picture>
        <title-fontsize>20</title-fontsize><title-location-percent-x>50</title-location-percent-x>
        <title-location-percent-y>50</title-location-percent-y><title-color>#ffffff</title-color>
        </splash><sealed-date-code>2026-11-30-REV7-LONG</sealed-date-code></root>)");
    glb_data.appTitle = "Krt Fitting Suite";

    const QImage painted = paintSplashPicture().toImage();
    ASSERT_EQ(painted.size(), QSize(400, 200));
    // The picture is black and the title white, so a bright red channel marks a text pixel.
    int lit = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            lit += qRed(painted.pixel(x, y)) > 128;
    EXPECT_GT(lit, 200);
    // Nothing is drawn in the corners: the texts stand around the centre.
    EXPECT_EQ(painted.pixel(2, 2), QColor(Qt::black).rgb());
    EXPECT_EQ(painted.pixel(397, 197), QColor(Qt::black).rgb());
    const QString out = qEnvironmentVariable("KRT_SPLASH_OUT");
    if (!out.isEmpty())
        painted.save(out);

    // A configuration without a splash entry yields a null pixmap, even after an earlier call
    // painted one.
    scratch.write("krt-conf.xml", "<root/>");
    EXPECT_TRUE(paintSplashPicture().isNull());
}

// The splash stays up for its seconds as the platform clock counts them.
TEST(SplashScreen, ClosesWhenItsSecondsHavePassed)
{
    int argc = 1;
    char name[] = "test";
    char *argv[] = { name, nullptr };
    QApplication app(argc, argv);
    ScratchFolder scratch;
    scratch.write("krt-conf.xml", "<root/>");
    platform::ManualClock clock;
    platform::setClock(&clock);

    showSplashScreen(7);
    QSplashScreen *splash = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        splash = splash ? splash : qobject_cast<QSplashScreen *>(widget);
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    // Seven seconds are 7000 ms: the splash must stand at 6999 and go with the next one.
    clock.advance(6999);
    EXPECT_TRUE(splash->isVisible());
    clock.advance(1);
    EXPECT_FALSE(splash->isVisible());

    delete splash;
    // The clock is a local, so it is unset before it goes out of scope.
    platform::setClock(nullptr);
}

} // namespace
