#ifndef UI_WIDGETS_PROGRESSBAR_H
#define UI_WIDGETS_PROGRESSBAR_H

#include <QObject>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>

#include "app/screenservices.h"

class QString;
class QWidget;

// While it lives, the status bar shows the caller's message and its one
// progress bar, and the application the wait cursor. Made on the caller's
// stack for one piece of work; overlapping objects share the bar.
class ProgressBar : public QObject, public ProgressSink
{
    Q_OBJECT

public:
    // Draws on the window's surface (glb_data.screens()); a null reference
    // places the bar by the status bar.
    ProgressBar(const QString &text, QWidget *reference, int minimum, int maximum);
    // Draws on the surface it is handed, by its status bar.
    ProgressBar(const QString &text, const ProgressSurface &surface, int minimum, int maximum);
    ~ProgressBar() override;

public slots:
    // Advances the bar; a step past the maximum starts again at the minimum.
    void next(int increment = 1) override;

private:
    ProgressBar(const QString &text, const ProgressSurface &surface, QWidget *reference,
        int minimum, int maximum);
    void showMessage(const QString &text, int durationMs);

    // Guarded: a window closed under long work takes its bars with it.
    const QPointer<QStatusBar> statusBar;
    const QPointer<QProgressBar> display;
};

#endif
