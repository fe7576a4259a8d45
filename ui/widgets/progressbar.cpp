#include "ui/widgets/progressbar.h"

#include <QApplication>

#include "app/quilldata.h"

ProgressBar::ProgressBar(const QString &text, QWidget *reference, int minimum, int maximum)
    : ProgressBar(text, glb_data.screens().progressSurface(), reference, minimum, maximum)
{
}

ProgressBar::ProgressBar(
    const QString &text, const ProgressSurface &surface, int minimum, int maximum)
    : ProgressBar(text, surface, nullptr, minimum, maximum)
{
}

ProgressBar::ProgressBar(const QString &text, const ProgressSurface &surface, QWidget *reference,
    int minimum, int maximum)
    : statusBar(surface.statusBar)
    , display(surface.display)
{
    showMessage(text, 30000);
    if (QProgressBar *bar = display) {
        if (!reference)
            reference = statusBar;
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

ProgressBar::~ProgressBar()
{
    showMessage(QString(), 1);
    if (QProgressBar *bar = display)
        bar->hide();
    QApplication::restoreOverrideCursor();
}

void ProgressBar::next(int increment)
{
    QProgressBar *bar = display;
    if (!bar)
        return;
    if (bar->value() + increment > bar->maximum())
        bar->setValue(bar->minimum());
    bar->setValue(bar->value() + increment);
    bar->repaint();
}

void ProgressBar::showMessage(const QString &text, int durationMs)
{
    if (statusBar)
        statusBar->showMessage(text, durationMs);
}
