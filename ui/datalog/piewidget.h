#ifndef UI_DATALOG_PIEWIDGET_H
#define UI_DATALOG_PIEWIDGET_H

#include <QMap>
#include <QWidget>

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

    QMap<QString, int> slices;

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif
