#ifndef UI_TUNING_TRIMMERKNOBS_H
#define UI_TUNING_TRIMMERKNOBS_H

#include <QString>
#include <QWidget>

class QDial;
class QFrame;
class QLabel;
class Ui_TrimmerKnobs;

// The trimmer positions of one instrument, in the top-right corner of its
// graph frame: a coloured dial and label per assigned trimmer, read from the
// instrument's configuration.
class TrimmerKnobs : public QWidget
{
    Q_OBJECT

public:
    explicit TrimmerKnobs(QWidget *parent);
    ~TrimmerKnobs() override;

    // 1 for the first instrument, 2 for the second.
    void setSide(int side);
    void readTrimPositions();
    void updateFrameVisibility();
    void moveToCorner();

public slots:
    void trimmerAssignedChanged(int trimmer, const QString &param, const QString &paramName);
    int getMaxValueForParam(const QString &param);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private slots:
    void setUIProperties();

private:
    void setupForm(const QString &formFile);
    void fitToCells();

    int side = 0;
    Ui_TrimmerKnobs *ui = nullptr;
    QFrame *frame = nullptr;
    QFrame *frames[4] = {};
    QDial *dials[4] = {};
    QLabel *labels[4] = {};
};

#endif
