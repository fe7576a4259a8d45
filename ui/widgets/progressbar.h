#ifndef UI_WIDGETS_PROGRESSBAR_H
#define UI_WIDGETS_PROGRESSBAR_H

#include <QObject>

#include "app/screenservices.h"

class QString;
class QWidget;

// While it lives, the main window's status bar shows the caller's message and
// the window's one progress bar, and the application the wait cursor. Made on
// the caller's stack for one piece of work; overlapping objects share the bar.
class ProgressBar : public QObject, public ProgressSink {
    Q_OBJECT

public:
    // A null reference places the bar by the status bar.
    ProgressBar(const QString &text, QWidget *reference, int minimum, int maximum);
    explicit ProgressBar(QWidget *reference);
    ~ProgressBar() override;

public slots:
    // Advances the bar; a step past the maximum starts again at the minimum.
    void next(int increment = 1) override;
};

#endif
