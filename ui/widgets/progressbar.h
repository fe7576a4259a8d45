#ifndef UI_WIDGETS_PROGRESSBAR_H
#define UI_WIDGETS_PROGRESSBAR_H

#include <QProgressBar>

// The status bar's progress display of long operations. It only counts
// forward and starts again at its minimum when a step would pass its maximum.
class ProgressBar : public QProgressBar {
    Q_OBJECT

public:
    explicit ProgressBar(QWidget *parent = nullptr);

    void next(int increment = 1);
};

#endif
