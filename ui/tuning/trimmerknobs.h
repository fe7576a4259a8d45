#ifndef UI_TUNING_TRIMMERKNOBS_H
#define UI_TUNING_TRIMMERKNOBS_H

#include <QString>
#include <QWidget>

// The trimmer positions of one instrument over its graph. This first form holds
// what the tuning screen calls; the dials grow here.
class TrimmerKnobs : public QWidget {
    Q_OBJECT

public:
    explicit TrimmerKnobs(QWidget *parent);

    // 1 for the first instrument, 2 for the second.
    void setSide(int side) { knobSide = side; }
    void readTrimPositions();

public slots:
    void trimmerAssignedChanged(int trimmer, const QString &param, const QString &paramName);

private:
    int knobSide = 0;
};

#endif
