#ifndef UI_DATALOG_PIEWIDGET_H
#define UI_DATALOG_PIEWIDGET_H

#include <QMap>
#include <QRect>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <utility>

// A pie of named slices in the top-left corner of its placeholder with a legend
// to its right: a coloured box and "name (percent%)" per slice, in name order.
class PieWidget : public QWidget
{
    Q_OBJECT

public:
    explicit PieWidget(QWidget *parent = nullptr);

    // A name already present keeps its place and takes the new value.
    void addSlice(const QString &name, int value);
    void clearSlices();
    // Each slice's legend text and the place it is drawn in, in name order.
    QVector<std::pair<QRect, QString>> legend() const;

    QMap<QString, int> slices;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The size the pie and its legend share: that of the placeholder the pie
    // sits in, or the pie's own without one.
    QSize area() const;
    // "name (percent%)" per slice, in name order.
    QStringList legendTexts() const;
    int diameter() const;
    QRect legendBox(int row) const;
};

#endif
