/*
 * Opens the finalization page through the main window's own click handler and waits for it to
 * show; a slot's page is then found by its frame's name.
 */
#include "tests/ui/finalizationscreenfixture.h"

#include <QFrame>
#include <QtTest>

#include "ui/finalization/finalization.h"
#include "ui/finalization/finalizationscreen.h"
#include "ui/mainwindow/mainwindow.h"

FinalizationScreen &showFinalization(MainWindow &window)
{
    window.when_butFinalization_clicked();
    FinalizationScreen *screen = window.finalizationScreen();
    if (!QTest::qWaitFor([screen] { return screen->isVisible(); }))
        qFatal("the finalization screen is not shown");
    return *screen;
}

// Any side other than 0 means the right frame.
Finalization &pageOf(FinalizationScreen &screen, int side)
{
    return *screen.findChild<QFrame *>(side == 0 ? "frameLeftSide" : "frameRightSide")
                ->findChild<Finalization *>();
}
