/*
 * Keeps the points of the audiogram curves, paints them with their symbols and grid, and turns
 * mouse input into levels. A point's x is its column, 0 to 12, and its y the level in dB; its
 * masked flag stands at the same index in a parallel list. The mouse handlers do not edit points
 * themselves but emit valueChanged, while levels come in through nodeValueEntered(), which sets or
 * removes the point and asks for a repaint. Painting also computes the plot geometry that the
 * mouse handlers need, so they ignore input until the first paint. Which masked flag a point gets
 * depends on edit flags shared through the owning screen.
 */
#include "ui/audiogram/audiogramgraph.h"

#include <cstdlib>

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

#include "app/confquery.h"
#include "app/quilldata.h"
#include "ui/audiogram/audiogram.h"
#include "ui/mainwindow/mainwindow.h"

namespace
{

// The last column is 12, which is the divisor in pixelOf() and nearestColumn(); the three have to
// change together.
constexpr int columnCount = 13;
// The plot covers -10 dB at the top to 130 dB at the bottom.
constexpr double levelSpan = 140.0;

// The screen that owns the graphs and their shared edit flags; none before the
// main window has built it.
Audiogram *owner()
{
    return glb_mainWindow ? glb_mainWindow->audiogramScreen() : nullptr;
}

// Without a main window slot 0 counts as the left ear.
bool leftEarFirst()
{
    return !glb_mainWindow || glb_mainWindow->isLeftEarFirst;
}

void markAudiogramChanged()
{
    if (glb_mainWindow)
        glb_mainWindow->setAudiogramChanged(true);
}

// Guards the two indices of nodeList, maskedList and the global arrays.
bool validCurve(int mode, int earId)
{
    return mode >= 0 && mode < 3 && earId >= 0 && earId < 2;
}

// The result is indexed by slot, then by column. Any mode but 0 and 1 ends at the
// uncomfortable-level array, so the mode has to be checked with validCurve() first.
int (*globalRow(int mode))[columnCount]
{
    switch (mode) {
    case 0:
        return glb_data.audiogramAC;
    case 1:
        return glb_data.audiogramBC;
    default:
        return glb_data.audiogramUC;
    }
}

// A symbol stroke, in pixels from the point (y grows downwards).
struct Stroke {
    int x1, y1, x2, y2;
};

struct SymbolShape {
    int mode;
    int symbols;
    bool masked;
    QVector<Stroke> strokes;
};

// The symbol sets of the two ears, by the audiological convention: set 0 the
// right ear's (circle, triangle, "<", "[", the bar on the left), set 1 the left
// ear's (cross, square, ">", "]", the bar on the right). The right ear's
// unmasked air conduction is a circle, drawn apart.
const QVector<SymbolShape> &symbolShapes()
{
    // Built once, on the first call. Bone conduction strokes lie 11 to 18 pixels beside the point,
    // clear of the air conduction symbol, which reaches 7 pixels, so both can be read at the same
    // level. Mode 2 has unmasked rows only, which is what drawSymbol() asks for.
    static const QVector<SymbolShape> shapes = {
        { 0, 0, true, { { -7, 7, 0, -7 }, { 7, 7, 0, -7 }, { -7, 7, 7, 7 } } },
        { 0, 1, false, { { -7, -7, 7, 7 }, { 7, -7, -7, 7 } } },
        { 0, 1, true, { { -7, -7, 7, -7 }, { 7, -7, 7, 7 }, { 7, 7, -7, 7 }, { -7, 7, -7, -7 } } },
        { 1, 0, false, { { -11, 7, -18, 0 }, { -11, -7, -18, 0 } } },
        { 1, 0, true, { { -18, 7, -18, -7 }, { -18, -7, -11, -7 }, { -18, 7, -11, 7 } } },
        { 1, 1, false, { { 18, 0, 11, -7 }, { 18, 0, 11, 7 } } },
        { 1, 1, true, { { 18, 7, 18, -7 }, { 18, -7, 11, -7 }, { 18, 7, 11, 7 } } },
        { 2, 0, false,
            { { -25, 0, -11, 0 }, { -25, 0, -25, 7 }, { -18, 0, -18, 7 }, { -11, 0, -11, 7 } } },
        { 2, 1, false, { { 11, 0, 25, 0 }, { 11, 0, 11, 7 }, { 18, 0, 18, 7 }, { 25, 0, 25, 7 } } },
    };
    return shapes;
}

} // namespace

AudiogramGraph::AudiogramGraph(QWidget *parent)
    : QWidget(parent)
    , freqLabels({ "125", "250", "500", "1k", "2k", "4k", "8k" })
{
    readColors();
    // The connection is made only if the main window pointer is already set when the graph is
    // built.
    if (glb_mainWindow)
        connect(glb_mainWindow, &MainWindow::refreshScreenNeeded, this,
            QOverload<>::of(&QWidget::update));
}

AudiogramGraph::~AudiogramGraph() = default;

QString AudiogramGraph::sideColor(int ear)
{
    // A colour once read is kept for the rest of the run. An empty answer is not taken as cached,
    // so the next call queries again.
    static QString cached[2];
    QString &color = cached[ear == 0 ? 0 : 1];
    if (color.isEmpty()) {
        const QString element = ear == 0 ? "leftside-graph-color" : "rightside-graph-color";
        color = confQuery(QString("doc('krt-conf.xml')//%1/normalize-space(string())").arg(element))
                    .value(0)
                    .trimmed();
    }
    return color;
}

// Hands out a copy, so callers can't change the curve through it; indices out of range give an
// empty list.
QList<QPointF> AudiogramGraph::curveNodes(int earId, int mode) const
{
    return validCurve(mode, earId) ? nodeList[mode][earId] : QList<QPointF>();
}

QList<QPointF> AudiogramGraph::modeNodes(int mode, int earId) const
{
    return curveNodes(earId, mode);
}

// The mouse handlers index nodeList with this value unchecked, so it must stay within 0 to 2.
void AudiogramGraph::setSelectedMode(int modeIndex)
{
    selectedMode = modeIndex;
}

// Appends the point as given, without a masked flag, a repaint or a change mark. Points should
// come in rising columns, because addPoint() relies on that order to find a place.
void AudiogramGraph::setAllPoints(int mode, int earID, QPointF point, int)
{
    if (validCurve(mode, earID))
        nodeList[mode][earID].append(point);
}

void AudiogramGraph::clearCurve(int earId, int mode)
{
    if (!validCurve(mode, earId))
        return;
    nodeList[mode][earId].clear();
    maskedList[mode][earId].clear();
    // -15 stands for "no value" in the global arrays; it lies below the -10 from which
    // nodeValueEntered() accepts a level.
    std::fill(globalRow(mode)[earId], globalRow(mode)[earId] + columnCount, -15);
    update();
}

// Unlike clearCurve() this leaves the global arrays as they are, so the graph can be emptied while
// the stored levels stay.
void AudiogramGraph::clearCurveGraphOnly(int earId, int mode)
{
    if (!validCurve(mode, earId))
        return;
    nodeList[mode][earId].clear();
    maskedList[mode][earId].clear();
    update();
}

void AudiogramGraph::setCurve(const QList<int> &xs, const QList<int> &ys, int earId, int mode)
{
    clearCurve(earId, mode);
    // Surplus entries of the longer list are ignored. Entering a point does not write the global
    // row, which clearCurve() has just set to -15.
    for (int i = 0; i < xs.size() && i < ys.size(); ++i)
        nodeValueEntered(xs[i], ys[i], earId, mode);
}

void AudiogramGraph::setCurveGraphOnly(
    const QList<int> &xs, const QList<int> &ys, int earId, int mode)
{
    clearCurveGraphOnly(earId, mode);
    for (int i = 0; i < xs.size() && i < ys.size(); ++i)
        nodeValueEntered(xs[i], ys[i], earId, mode);
}

void AudiogramGraph::nodeValueEntered(int xValue, int yValue, int earId, int mode)
{
    // -10 is still a level, the top of the plot; anything lower, such as the -15 of an empty
    // field, means that the column has no point.
    if (yValue < -10) {
        removePoint(xValue, earId);
        return;
    }
    if (!validCurve(mode, earId))
        return;
    if (addPoint(xValue, yValue, earId, mode))
        markAudiogramChanged();
}

void AudiogramGraph::removePoint(int xValue, int earId)
{
    if (!validCurve(selectedMode, earId))
        return;
    QList<QPointF> &nodes = nodeList[selectedMode][earId];
    for (int i = 0; i < nodes.size(); ++i) {
        if (nodes[i].x() == xValue) {
            nodes.removeAt(i);
            // The flag goes with its point so that later flags keep their index. The list may be
            // shorter than the nodes, since setAllPoints() adds no flags.
            if (i < maskedList[selectedMode][earId].size())
                maskedList[selectedMode][earId].removeAt(i);
            update();
            return;
        }
    }
}

// Sets, inserts or appends the point of a column; the masked flag it takes
// depends on whether the owner is loading a stored audiogram or rewriting its
// fields from the tables. True when the curve changed: the fields refilled
// after a switch of curve type set each point again at the level and with the
// flag it holds, which changes nothing to save.
bool AudiogramGraph::addPoint(int xValue, int yValue, int earId, int mode)
{
    QList<QPointF> &nodes = nodeList[mode][earId];
    QList<bool> &masks = maskedList[mode][earId];
    const Audiogram *screen = owner();
    // Loading takes precedence over reloading, and reloading over markMasked. Without an owner all
    // three are off and new points are unmasked.
    const bool loading = screen && screen->useLoadedMasks;
    const bool reloading = screen && screen->useReloadMasks;
    const bool markMasked = screen && screen->markMasked;
    bool updated = false;
    bool changed = false;
    // Goes through the whole list, so that points sharing a column, which setAllPoints() does not
    // prevent, get the same level.
    for (int i = 0; i < nodes.size(); ++i) {
        if (nodes[i].x() != xValue)
            continue;
        // Compared before setY() overwrites the old level.
        changed = changed || nodes[i].y() != yValue;
        nodes[i].setY(yValue);
        if (!loading) {
            const bool flag
                = reloading ? screen->reloadMasks[mode][earId].value(xValue, false) : markMasked;
            ensureMaskedEntry(mode, earId, i);
            changed = changed || masks[i] != flag;
            masks[i] = flag;
        }
        updated = true;
    }
    if (updated) {
        update();
        return changed;
    }
    int at = 0;
    // Stops at the first point to the right, which keeps the curve sorted and its line running
    // from left to right. With points in columns 0, 4 and 8, a new one in column 6 goes to index
    // 2.
    while (at < nodes.size() && nodes[at].x() <= xValue)
        ++at;
    bool flag = markMasked;
    // loadedMasks is read with a running counter, not by column, so a load has to append its
    // points in the order of the stored flags. A point inserted between others takes markMasked
    // and leaves the counter alone.
    if (at == nodes.size() && loading)
        flag = screen->loadedMasks[mode][earId].value(loadCounter++, false);
    nodes.insert(at, QPointF(xValue, yValue));
    // Fills the gap left by points without flags, so that the new flag lands at its point's index:
    // with no flags yet and the point going to index 2, two false entries come first.
    while (masks.size() < at)
        masks.append(false);
    masks.insert(at, flag);
    update();
    return true;
}

// A point that came in without a masked entry (setAllPoints) gets one before
// its flag is set.
void AudiogramGraph::ensureMaskedEntry(int mode, int earId, int index)
{
    QList<bool> &masks = maskedList[mode][earId];
    while (masks.size() <= index)
        masks.append(false);
}

// The slot is told from the parent frame's object name, so a form file must keep that name; any
// other parent, or none, counts as slot 0.
int AudiogramGraph::earId() const
{
    return parentWidget() && parentWidget()->objectName() == "frameAudiogram2" ? 1 : 0;
}

bool AudiogramGraph::showsLeftEar() const
{
    const QString frame = parentWidget() ? parentWidget()->objectName() : QString();
    return leftEarFirst() ? frame == "frameAudiogram1" : frame == "frameAudiogram2";
}

// sideColor() goes by ear and the two members by slot: with the right ear first, slot 0 takes the
// right ear's colour.
void AudiogramGraph::readColors()
{
    const bool leftFirst = leftEarFirst();
    colorEarId0 = QColor(sideColor(leftFirst ? 0 : 1));
    colorEarId1 = QColor(sideColor(leftFirst ? 1 : 0));
}

// Whole-number percentages leave margins for the title and the axis labels. A widget of 400 by 300
// gets its origin at 40, 27 and a plot of 340 by 252.
void AudiogramGraph::computeGeometry()
{
    xOrigin = width() * 10 / 100;
    plotWidth = width() * 85 / 100;
    yOrigin = height() * 9 / 100;
    plotHeight = height() * 84 / 100;
}

// The shift by 10 dB is there because the axis starts at -10. With yOrigin 30 and plotHeight 280,
// level 0 lies at 30 + 20 = 50 and level 40 at 130.
QPointF AudiogramGraph::pixelOf(const QPointF &node) const
{
    return QPointF(xOrigin + plotWidth * node.x() / 12.0,
        yOrigin + plotHeight * 10 / levelSpan + plotHeight * node.y() / levelSpan);
}

// An x outside the plot gives the edge column, and a tie goes to the lower one. At width 400, with
// xOrigin 40, x = 100 is 4 pixels from column 2 (at 96) and 25 from column 3 (at 125), so 2 is
// returned.
int AudiogramGraph::nearestColumn(int x) const
{
    const int span = width() * 85 / 100;
    int best = 0;
    int bestDistance = std::abs(x - xOrigin);
    for (int k = 0; k < columnCount; ++k) {
        const int distance = std::abs(x - (span * k) / 12 - xOrigin);
        if (distance < bestDistance) {
            best = k;
            bestDistance = distance;
        }
    }
    return best;
}

// The inverse of pixelOf(), cut towards zero to whole dB. The caller must have set dbPerPixel:
// with plotHeight 280 it is 0.5, and with yOrigin 30, y = 130 gives (100 - 20) * 0.5 = 40.
int AudiogramGraph::levelAt(int y) const
{
    const int span = height() * 84 / 100;
    return static_cast<int>(((y - yOrigin) - span * 10.0 / levelSpan) * dbPerPixel);
}

// Before the first paint there is no plot to map the mouse onto.
bool AudiogramGraph::geometryKnown() const
{
    return plotHeight > 0;
}

// Called before a level set by mouse is sent out, so that the point takes the current markMasked
// and not a flag from an earlier load or refill. With holdLoadedMasks off, the screen's
// nodeValueChanged() drops useLoadedMasks too.
void AudiogramGraph::ownerStopsReusingMasks() const
{
    if (Audiogram *screen = owner()) {
        screen->useReloadMasks = false;
        screen->holdLoadedMasks = false;
    }
}

void AudiogramGraph::mousePressEvent(QMouseEvent *event)
{
    if (!geometryKnown())
        return;
    const int side = earId();
    const QPoint at = event->pos();
    if (event->buttons() & Qt::RightButton) {
        lastMousePos = at;
        const int column = nearestColumn(at.x());
        // A copy, because the receiver of valueChanged may take the point out of the list while
        // the loop runs.
        const QList<QPointF> nodes = nodeList[selectedMode][side];
        for (const QPointF &node : nodes) {
            if (node.x() == column) {
                // -15 tells the receiver that the column is to be empty.
                emit valueChanged(column, -15);
                update();
            }
        }
    }
    dbPerPixel = levelSpan / plotHeight;
    if (event->buttons() & Qt::LeftButton) {
        lastMousePos = at;
        // A click up to 6 pixels above the plot still counts, so the topmost level is easy to hit.
        if (at.y() - yOrigin > -7 && at.y() < yOrigin + plotHeight + 1) {
            const int column = nearestColumn(at.x());
            const int level = levelAt(at.y());
            ownerStopsReusingMasks();
            emit valueChanged(column, level);
        }
    }
    markAudiogramChanged();
}

void AudiogramGraph::mouseMoveEvent(QMouseEvent *event)
{
    if (!geometryKnown() || (event->buttons() & Qt::RightButton))
        return;
    const QPoint at = event->pos();
    lastMousePos = at;
    // Tighter at the top than for a press: a drag stays between the plot's edges, so the level
    // stays within -10 to 130 and cannot fall into the range that removes a point.
    if (at.y() - yOrigin <= -1 || at.y() >= yOrigin + plotHeight + 1)
        return;
    // The column is fixed at the first move, so drifting sideways keeps moving the same point
    // until the button is released.
    if (!dragLatched) {
        dragColumn = nearestColumn(at.x());
        dragLatched = true;
    }
    dbPerPixel = levelSpan / plotHeight;
    // Copied for the same reason as on a press. Only a column that already has a point is
    // followed; dragging creates none.
    const QList<QPointF> nodes = nodeList[selectedMode][earId()];
    for (const QPointF &node : nodes) {
        if (node.x() == dragColumn) {
            ownerStopsReusingMasks();
            emit valueChanged(dragColumn, levelAt(at.y()));
        }
    }
}

void AudiogramGraph::mouseReleaseEvent(QMouseEvent *)
{
    dragLatched = false;
}

void AudiogramGraph::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawGraph(painter, rect());
}

void AudiogramGraph::resizeEvent(QResizeEvent *event)
{
    // The graph fills its frame, whatever size it was given. The nested call ends by itself, as
    // resizing to the size already held sends no further event.
    if (parentWidget())
        resize(parentWidget()->width(), parentWidget()->height());
    QWidget::resizeEvent(event);
}

void AudiogramGraph::showEvent(QShowEvent *event)
{
    readColors();
    QWidget::showEvent(event);
}

// Colours and geometry must be ready before anything is drawn, and the grid comes last, over
// curves and symbols. The area is used for the background alone; everything else is placed by the
// widget's own size.
void AudiogramGraph::drawGraph(QPainter &painter, const QRect &area)
{
    readColors();
    computeGeometry();
    drawBackground(painter, area);
    drawTitle(painter);
    drawAirConductionLines(painter);
    drawSymbols(painter);
    drawGrid(painter);
}

void AudiogramGraph::drawBackground(QPainter &painter, const QRect &area) const
{
    // Themes with this word in their name get neither gradient nor border, and what lies behind
    // the graph shows through.
    if (glb_data.themeName.contains("Clean"))
        return;
    QLinearGradient gradient(area.topLeft(), area.bottomRight());
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, QColor(192, 192, 192));
    painter.fillRect(area, gradient);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
}

void AudiogramGraph::drawTitle(QPainter &painter) const
{
    const QString title = showsLeftEar() ? tr("Left Audiogram") : tr("Right Audiogram");
    QFont font = painter.font();
    font.setBold(true);
    font.setPointSize(14);
    // Saved and restored so that the large bold font does not reach the later drawing steps.
    painter.save();
    painter.setFont(font);
    const QRect box(4, 4, width() - 4, height() - 4);
    painter.setPen(Qt::lightGray);
    // The grey copy, shifted by 2 pixels, is drawn first and forms the shadow of the black title.
    painter.drawText(box.translated(2, 2), Qt::AlignHCenter | Qt::AlignTop, title);
    painter.setPen(Qt::black);
    painter.drawText(box, Qt::AlignHCenter | Qt::AlignTop, title);
    painter.restore();
}

void AudiogramGraph::drawAirConductionLines(QPainter &painter) const
{
    QPen pen(colorEarId0, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // Only air conduction is joined by a line; the other two curve types appear as symbols alone.
    for (int side = 0; side < 2; ++side) {
        pen.setColor(side == 0 ? colorEarId0 : colorEarId1);
        painter.setPen(pen);
        QPolygonF line;
        for (const QPointF &node : nodeList[0][side])
            line << pixelOf(node);
        painter.drawPolyline(line);
    }
}

void AudiogramGraph::drawSymbols(QPainter &painter) const
{
    const QPen before = painter.pen();
    QPen pen(colorEarId0, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    for (int side = 0; side < 2; ++side) {
        pen.setColor(side == 0 ? colorEarId0 : colorEarId1);
        painter.setPen(pen);
        // Each slot in the symbols of the ear it drives.
        const bool rightEar = leftEarFirst() ? side == 1 : side == 0;
        const int symbols = rightEar ? 0 : 1;
        for (int mode = 0; mode < 3; ++mode) {
            const QList<QPointF> &nodes = nodeList[mode][side];
            // A point without an entry in maskedList is drawn as unmasked.
            for (int i = 0; i < nodes.size(); ++i)
                drawSymbol(painter, pixelOf(nodes[i]), mode, symbols,
                    maskedList[mode][side].value(i, false));
        }
    }
    painter.setPen(before);
}

void AudiogramGraph::drawSymbol(
    QPainter &painter, const QPointF &at, int mode, int symbols, bool masked) const
{
    // This combination has no row in symbolShapes(), so without this branch the point would not be
    // drawn.
    if (mode == 0 && symbols == 0 && !masked) {
        painter.drawEllipse(QRectF(at.x() - 7, at.y() - 7, 15, 15));
        return;
    }
    // The uncomfortable-level bar is the same whether masked or not.
    const bool shapeMasked = mode == 2 ? false : masked;
    for (const SymbolShape &shape : symbolShapes()) {
        if (shape.mode != mode || shape.symbols != symbols || shape.masked != shapeMasked)
            continue;
        for (const Stroke &s : shape.strokes)
            painter.drawLine(at + QPointF(s.x1, s.y1), at + QPointF(s.x2, s.y2));
    }
}

void AudiogramGraph::drawGrid(QPainter &painter) const
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setWeight(QFont::Normal);
    font.setPointSize(8);
    painter.setFont(font);
    const int bottom = yOrigin + plotHeight;
    // The seven labelled octaves fall on the even columns: i = 3 stands at half the width, which
    // is column 6, labelled "1k". The half-octave columns between them get no line.
    for (int i = 0; i < 7; ++i) {
        const int x = (plotWidth * i) / 6 + xOrigin;
        painter.setPen(Qt::black);
        painter.drawLine(x, bottom, x, bottom + 5);
        painter.setPen(QColor::fromRgbF(0.5, 0.5, 0.5, 0.25));
        painter.drawLine(x, bottom, x, yOrigin);
        painter.setPen(Qt::black);
        painter.drawText(QRect(x - 6, bottom + 10, 40, 40), Qt::AlignLeft, freqLabels.value(i));
    }
    // One line for every 10 dB: j = 0 is labelled -10, j = 1 is 0 and j = 14, at the bottom edge,
    // is 130. This has to match the scale in pixelOf().
    for (int j = 0; j < 15; ++j) {
        const int y = yOrigin + (plotHeight * j) / 14;
        painter.setPen(QColor(160, 160, 164));
        painter.drawLine(xOrigin, y, xOrigin + plotWidth, y);
        painter.setPen(Qt::black);
        painter.drawText(QRect(xOrigin - 26, y - 5, 26, 10), Qt::AlignRight | Qt::AlignVCenter,
            QString::asprintf("%d ", (j - 1) * 10));
    }
    painter.setPen(Qt::black);
    painter.drawRect(xOrigin, yOrigin, plotWidth, plotHeight);
    painter.restore();
}
