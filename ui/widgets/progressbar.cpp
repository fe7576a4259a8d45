#include "ui/widgets/progressbar.h"

#include <QApplication>
#include <QProgressBar>
#include <QStatusBar>

#include "ui/mainwindow/mainwindow.h"

namespace {

QProgressBar *sharedBar()
{
    return glb_mainWindow ? glb_mainWindow->progressDisplay() : nullptr;
}

void showMessage(const QString &text, int durationMs)
{
    if (glb_mainWindow)
        glb_mainWindow->updateStatusBarMessage(text, durationMs);
}

} // namespace

ProgressBar::ProgressBar(const QString &text, QWidget *reference, int minimum, int maximum)
{
    showMessage(text, 30000);
    if (QProgressBar *bar = sharedBar()) {
        if (!reference)
            reference = glb_mainWindow->statusBar();
        bar->show();
        bar->move(reference->width() * 75 / 100, reference->height() / 8);
        bar->resize(reference->width() * 20 / 100, reference->height() * 3 / 4);
        bar->setValue(0);
        bar->setMinimum(minimum);
        bar->setMaximum(maximum);
        // The work runs on this thread: the bar is drawn now, not when the
        // event loop next runs.
        bar->repaint();
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

ProgressBar::ProgressBar(QWidget *reference)
    : ProgressBar(QString(), reference, 0, 1000)
{
    showMessage(QString(), 1);
}

ProgressBar::~ProgressBar()
{
    showMessage(QString(), 1);
    if (QProgressBar *bar = sharedBar())
        bar->hide();
    QApplication::restoreOverrideCursor();
}

void ProgressBar::next(int increment)
{
    QProgressBar *bar = sharedBar();
    if (!bar)
        return;
    if (bar->value() + increment > bar->maximum())
        bar->setValue(bar->minimum());
    bar->setValue(bar->value() + increment);
    bar->repaint();
}
