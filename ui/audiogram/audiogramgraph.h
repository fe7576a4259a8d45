#ifndef UI_AUDIOGRAM_AUDIOGRAMGRAPH_H
#define UI_AUDIOGRAM_AUDIOGRAMGRAPH_H

#include <QColor>
#include <QList>
#include <QPointF>
#include <QStringList>
#include <QWidget>

class Audiogram;
class QPainter;

// One audiogram panel: the curves of one slot on the standard grid (columns
// 125 Hz to 8 kHz, -10 dB HL at the top to 130 at the bottom). Mouse edits only
// pick a column and a level and hand them to the owner screen (valueChanged);
// the owner's field sends the value back through nodeValueEntered.
// Curve types (mode): 0 air conduction, 1 bone conduction, 2 uncomfortable level.
// earId 0 is the graph in "frameAudiogram1" (slot 0), 1 the one in "frameAudiogram2".
class AudiogramGraph : public QWidget
{
    Q_OBJECT

public:
    explicit AudiogramGraph(QWidget *parent);
    ~AudiogramGraph() override;

    // Colour name of a physical ear (0 left, any other right) from "krt-conf.xml".
    static QString sideColor(int ear);

    // Points of each curve in ascending column order (x column, y level), and
    // parallel to them whether each point is masked; indexed [mode][earId].
    QList<QPointF> nodeList[3][2];
    QList<bool> maskedList[3][2];
    int xOrigin = 0;
    int plotWidth = 0;
    int yOrigin = 0;
    int plotHeight = 0;
    int dragColumn = 0;
    int selectedMode = 0;
    // Position in the owner's loaded masks of the next point appended during a load.
    int loadCounter = 0;
    double dbPerPixel = 0.0;
    QColor colorEarId1;
    QColor colorEarId0;
    bool dragLatched = false;
    QPointF lastMousePos;
    QStringList freqLabels;

    QList<QPointF> curveNodes(int earId, int mode) const;
    QList<QPointF> modeNodes(int mode, int earId) const;

signals:
    // A column and level picked with the mouse; yVal -15 asks to remove the point.
    void valueChanged(int xPos, int yVal);

public slots:
    void nodeValueEntered(int xValue, int yValue, int earId, int mode);
    void setSelectedMode(int modeIndex);
    void setAllPoints(int mode, int earID, QPointF point, int pos);
    void clearCurve(int earId, int mode);
    void clearCurveGraphOnly(int earId, int mode);
    void setCurve(const QList<int> &xs, const QList<int> &ys, int earId, int mode);
    void setCurveGraphOnly(const QList<int> &xs, const QList<int> &ys, int earId, int mode);

protected slots:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    int earId() const;
    bool showsLeftEar() const;
    void readColors();
    void computeGeometry();
    QPointF pixelOf(const QPointF &node) const;
    int nearestColumn(int x) const;
    int levelAt(int y) const;
    bool geometryKnown() const;
    void ensureMaskedEntry(int mode, int earId, int index);
    bool addPoint(int xValue, int yValue, int earId, int mode);
    void removePoint(int xValue, int earId);
    void ownerStopsReusingMasks() const;

    void drawGraph(QPainter &painter, const QRect &area);
    void drawBackground(QPainter &painter, const QRect &area) const;
    void drawTitle(QPainter &painter) const;
    void drawAirConductionLines(QPainter &painter) const;
    void drawSymbols(QPainter &painter) const;
    void drawSymbol(QPainter &painter, const QPointF &at, int mode, int symbols, bool masked) const;
    void drawGrid(QPainter &painter) const;
};

#endif
