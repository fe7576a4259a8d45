#ifndef UI_DATALOG_BARGRAPH_H
#define UI_DATALOG_BARGRAPH_H

#include <QBrush>
#include <QPen>
#include <QRect>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <utility>

// A vertical bar chart of integer values: a label under each bar, a value axis
// of six labels stepped to the largest value, and one caption line above. It
// takes the size of the placeholder widget it is put into at every paint. The
// data operations of the subclasses fill it; they do not repaint.
class BarGraph : public QWidget
{
    Q_OBJECT

public:
    explicit BarGraph(QWidget *parent = nullptr);

    int barCount = 0;
    QVector<int> values;
    QStringList labels;
    double total = 0.0;
    double maxValue = 0.0;
    QString caption;
    QPen pen;
    QBrush brush;

    // The value of one step of the axis, whose top is five steps.
    static int valueStep(double maxValue);
    // The labels under the bars that are drawn and their places; crowded
    // labels thin out.
    QVector<std::pair<QRect, QString>> categoryLabels() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

    // Replaces the bars, their sums and labels; the fill colour is the
    // caller's to set.
    void setBars(const QVector<int> &barValues, const QStringList &barLabels);
    static QPen axisPen();

private:
    void drawCategoryLabels(QPainter &painter);
    void drawValueLabels(QPainter &painter, int height, int lineHeight, int step);
    void drawBars(QPainter &painter, int width, int height, int step);
};

#endif
