#ifndef UI_TUNING_TUNINGGRAPH_H
#define UI_TUNING_TUNINGGRAPH_H

#include <functional>

#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "ui/tuning/freqposinfo.h"

class AudiogramGraph;
class GenericAmp;
class QKeyEvent;
class QMouseEvent;
class QPainter;
class QPen;
class Tuning;

// What a graph reads beyond its slot, handed to it when it is made. Each is
// asked when it is used, since the screens it names may be built after the
// graph; an empty one answers none.
struct TuningGraphSurroundings {
    // The tuning screen whose input levels and curve computation the graphs
    // of the other screens follow.
    std::function<Tuning *()> tuningScreen;
    // The audiogram graph that shows the slot's thresholds.
    std::function<AudiogramGraph *()> audiogram;
    // The ear layout: whether slot 0 drives the left ear.
    std::function<bool()> leftEarFirst;
    // Where the fitting-range graph shows the colours of its legend.
    std::function<void(const QColor &earHook, const QColor &thinTube)> fittingRangeLegend;
};

// The surroundings of the main window's screens for the side's graph.
TuningGraphSurroundings mainWindowSurroundings(int side);

// The response graph of one instrument slot. One class serves five screens,
// chosen by the mode text: "Tuning" (the editable graph of the tuning screen),
// "Prefitting", "Adjustment", "Instrument" (fitting range and audiogram) and
// "Printing" (drawn once onto a report page, never shown). Side 0 shows slot 0
// (glb_data.ha1), any other side slot 1. The graph keeps no curve data: every
// paint reads the instrument's response arrays afresh.
class TuningGraph : public QWidget
{
    Q_OBJECT

public:
    TuningGraph(
        QWidget *parent, const QString &mode, int side, TuningGraphSurroundings surroundings);
    // A graph among the main window's screens.
    TuningGraph(QWidget *parent, const QString &mode, int side);
    ~TuningGraph() override;

    // The tuning screen whose tables, selectors and update the graph of mode
    // "Tuning" follows.
    void setTuningScreen(Tuning *screen);

    // The plot inside a drawing rectangle, in whole pixels.
    struct Plot {
        explicit Plot(const QRect &area);
        int x0;
        int y0;
        int width;
        int height;
        // Where the titles below and inside the plot are centred.
        int centre;
        // The drawing area's width: the size of the boxes the axis texts are
        // laid out in, so a graph drawn into a page never shown sizes them
        // from the page.
        int span;
        int bottom() const { return y0 + height; }
    };

    // Top and bottom of the level axis in dB.
    struct Range {
        double top;
        double bottom;
    };

    Range axisRange() const;
    // 0 gain, 1 output, 2 input/output: what the graph shows now.
    int graphType() const;
    // Everything but the selected-region overlay, into the drawing rectangle.
    void drawCurves(QPainter &painter, const QRect &area);
    // The pens of the curves that mode "Printing" draws, one per program in
    // program order; none when the instrument's active program is not shown.
    QVector<QPen> printedProgramPens() const;
    bool showsHa1() const { return side == 0; }
    // With what 1 the first index, 2 the end index, 3 the column of the first
    // region of the instrument's family that holds index; -2 when none does.
    int regionBound(int index, int what) const;
    // Forgets a band selection of two or more bands.
    void clearRegionSelection();
    // The axis index of a frequency label: the smallest index with that label,
    // 0 when none has it.
    static int frequencyIndex(const QString &label);

    QPointF pressPoint;
    const QString mode;
    int regionVariant = 0;
    int hoverIndex = 0;
    GenericAmp &amp;
    const int side;
    int timerId = 0;
    bool dragging = false;
    bool bandDrag = false;
    int hoverPoint = 0;
    int hoverBand = 0;
    bool ctrlDown = false;
    // The pointer is over the handle at hoverPoint.
    bool overHandle = false;
    QList<int> clickedRegions;
    QList<int> selectedBands;
    QPointF currentPoint;
    QHash<QString, QVector<freqPosInfo>> regionTable;

private:
    const TuningGraphSurroundings surroundings;
    Tuning *tuningScreen = nullptr;

public slots:
    void itemMoved();
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void createFrequencyUpdateRegions();
    void updateGraph(int whichProgram, const QStringList &inputLevels, bool AudioOn);
    // The user's choice of program: false, and the curves left as they are,
    // when the instrument refuses the switch.
    bool chooseProgram(int whichProgram, const QStringList &inputLevels, bool audioOn);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    // A response value at axis index i to its pixel.
    struct Mapping {
        Mapping(const Plot &plot, const Range &range)
            : plot(plot)
            , range(range)
        {
        }
        double x(int i) const { return plot.x0 + plot.width * i / 64.0; }
        double y(double value) const
        {
            return plot.bottom()
                - plot.height * (value - range.bottom) / (range.top - range.bottom);
        }
        Plot plot;
        Range range;
    };

    // Frame, grid and axes (tuninggraphaxes.cpp).
    void drawAxes(QPainter &painter, const QRect &area);
    void drawFrequencyAxis(QPainter &painter, const Plot &plot, const QColor &sideColor);
    void drawInputLevelAxis(QPainter &painter, const Plot &plot, const QColor &sideColor);
    void drawInstrumentFrequencyAxis(QPainter &painter, const Plot &plot, const QColor &sideColor);
    void drawLevelAxis(QPainter &painter, const QRect &area, const QColor &sideColor, int type);
    void drawLabelBelow(QPainter &painter, const Plot &plot, int x, int y, const QString &text);

    // Curves (tuninggraphcurves.cpp).
    void drawLevelCurves(
        QPainter &painter, QPen &pen, const Mapping &map, const QStringList &levels);
    void drawLevelCurve(QPainter &painter, QPen &pen, const Mapping &map, int level, int number,
        const QVector<int> &bandNumbers);
    void drawBandHandle(QPainter &painter, int x, int y, int band);
    void drawHoverBox(QPainter &painter, int x, int y);
    void drawBandDragHandle(QPainter &painter, QPen &pen, const Mapping &map, int level, int dy);
    void drawRegionPreview(QPainter &painter, QPen &pen, const QVector<QPointF> &points, int dy);
    void drawInputOutputCurves(QPainter &painter, QPen &pen, const Plot &plot);
    void drawAdjustmentCurves(QPainter &painter, QPen &pen, const QRect &area);
    void drawAudiogram(QPainter &painter, const QRect &area);
    void drawPrintedPrograms(QPainter &painter, const QRect &area);
    double pointValue(int level, int i) const;
    bool programShown() const;

    // Overlays and targets (tuninggraphoverlays.cpp).
    void drawSelectedRegions(QPainter &painter, const QRect &area);
    void drawFittingRange(QPainter &painter, const QRect &area);
    void drawCoverRange(QPainter &painter, const QRect &area, const QStringList &levels, int inset,
        const QBrush &fill);
    void drawTargetCurves(QPainter &painter, const QRect &area);
    void drawNoTargetNote(QPainter &painter, const Plot &plot);
    QList<int> shadedColumns() const;
    int targetView() const;

    // The axis index of the band handle within reach of a point, -1 for none;
    // the band of a handle; the axis index under a horizontal position.
    int handleAt(const QPointF &point) const;
    static int bandOfHandle(int point);
    int indexAt(double x) const;

    // Pointer editing (tuninggraphpointer.cpp).
    bool editable() const;
    void hoverHandle(int point);
    int stepCount(double dy) const;
    void updateSelections(int steps, int region);
    void stepBands(int steps);
    void stepCalderBand(int steps);
    static void stepCalderGains(
        QVector<int> &gains, int handle, int steps, const QStringList &ceilings);

    // What the graph reads of its surroundings, and what it asks of the
    // tuning screen and the fitting tables (tuninggraphscreen.cpp).
    Tuning *curveScreen() const;
    int screenGraphType() const;
    QStringList screenInputLevels() const;
    void loadScreenTuningArrays();
    void updateScreenFrArrays(const QStringList &levels);
    // The tuning arrays and response curves of the active program, redrawn.
    void showCurves(const QStringList &inputLevels);
    QList<int> screenSelectedColumns() const;
    bool leftEarFirst() const;
    QColor earColor() const;
    QList<QPointF> audiogramPoints() const;
    void showFittingRangeLegend();
    bool mirrorsToOther() const;
    void clearScreenSelections();
    void followTableTabs();
    void selectGainCell(int column);
    void markTableColumn(int column, bool followLinked);
    void repaintScreenGraphs();
    void stepGainCell(int column, int steps);
    QVector<int> *bandGains(int side) const;
    QStringList gainCeilings(int side) const;
};

#endif
