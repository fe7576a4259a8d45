/*
 * Lays out a fitting report for up to two instrument slots, side by side, and paints it on a
 * QPrinter, either after a print dialog or for a preview. Both ways lead to printRender(), which
 * sets target for the length of one job and calls renderReport(). That runs the layout twice,
 * first with drawing off to count the pages, then to paint them. The helpers therefore have to
 * advance rows and break pages alike in both passes; they share target, drawing, pageNumber and
 * pageCount, and pass the position on through the area and row rectangles.
 */
#include "ui/widgets/printing.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>

#include "app/quilldata.h"
#include "app/screenservices.h"
#include "catalogue/ampparameters.h"
#include "instrument/genericamp.h"
#include "ui/tuning/tuninggraph.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/onscreen.h"
#include "ui/widgets/printdialogscript.h"

namespace
{

constexpr int centredTop = Qt::AlignHCenter | Qt::AlignTop;
constexpr int leftTop = Qt::AlignLeft | Qt::AlignTop;

QFont reportFont(int pointSize)
{
    return QFont("Arial", pointSize, QFont::Normal, false);
}

// The hairline of page 1's boxes and titles.
QPen outlinePen()
{
    return QPen(QBrush(Qt::black), 0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A client's name as the header's one line takes it: every run of line and
// paragraph breaks (any vertical white space) a blank, so that no part of it
// stands over the fitting date.
QString oneLine(const QString &name)
{
    static const QRegularExpression breaks("\\v+");
    return QString(name).replace(breaks, " ");
}

// An ampType() of -1 marks an empty slot; its half of the report stays blank.
bool holdsInstrument(int slot)
{
    return glb_data.slot(slot).ampType() != -1;
}

// The items' indexes row by row: a new row starts where the next item would
// pass the width; every row holds at least one item.
QVector<QVector<int>> legendRows(const QVector<int> &widths, int width, int gap)
{
    QVector<QVector<int>> rows;
    int used = 0;
    for (int item = 0; item < widths.size(); ++item) {
        if (rows.isEmpty() || used + gap + widths.at(item) > width) {
            rows.append(QVector<int>());
            // Cancels the gap added below, since the first item of a row has none before it.
            used = -gap;
        }
        rows.last().append(item);
        used += gap + widths.at(item);
    }
    return rows;
}

// The names the screens give the instrument's programs, built afresh from its
// program count and telecoil setting.
QStringList programNames(GenericAmp &amp)
{
    amp.buildProgramNames();
    return amp.getProgramNames(std::min(amp.getProgramCount(), 5));
}

// One slot's columns in its half of the parameter section: the names, then
// one column per program.
struct ParamColumns {
    // For an area 4000 wide and 4 programs: half is 2000, margin 100, usable 1900, the name 380
    // and each column 1520 / 4 = 380, so program 2 starts at origin + 860. Integer division rounds
    // down, so the columns cannot run past the half. Without programs the column width is 0 and
    // the division is skipped.
    ParamColumns(int areaWidth, int programs)
    {
        const int half = areaWidth / 2;
        margin = half * 5 / 100;
        const int usable = half - margin;
        nameWidth = usable * 20 / 100;
        column = programs > 0 ? usable * 80 / 100 / programs : 0;
    }
    // Left edge of program j's column (j from 1), from the slot's origin.
    int valueLeft(int origin, int j) const
    {
        return origin + margin + nameWidth + (j - 1) * column;
    }

    int margin;
    int nameWidth;
    int column;
};

} // namespace

// The resolution is read from the new printer, so the class has to declare printer before
// resolution: members are initialised in order of declaration.
Printing::Printing(QWidget *parent)
    : QWidget(parent)
    , printer(new QPrinter(QPrinter::HighResolution))
    , resolution(printer->resolution())
{
}

// QPrinter is not a QObject, so no parent deletes it.
Printing::~Printing()
{
    delete printer;
}

// The dialog writes the user's choices into the member printer, which is why the same object is
// rendered to afterwards. Any result but Accepted prints nothing.
void Printing::printing()
{
    QPrintDialog dialog(printer, this);
    const int result = PrintDialogScript::isInstalled()
        ? PrintDialogScript::answer(dialog, *printer)
        : dialog.exec();
    if (result == QDialog::Accepted)
        printRender(printer);
}

void Printing::printingPreview()
{
    QPrintPreviewDialog dialog(printer, this);
    connect(&dialog, &QPrintPreviewDialog::paintRequested, this, &Printing::printRender);
    // A page's height where the screen has it; on a smaller screen the
    // preview stays whole, its print button within reach.
    const QSize room = roomForWindowBeside(*this);
    dialog.setMinimumSize(QSize(600, 800).boundedTo(room));
    // The size hint is raised to the minimum and then cut to the room. With a room of 1000 x 700
    // the minimum becomes 600 x 700, and a hint of 500 x 400 ends at 600 x 700.
    dialog.resize(dialog.sizeHint().expandedTo(dialog.minimumSize()).boundedTo(room));
    keepOnScreenWhenShown(dialog);
    // The result is not needed: the preview emits paintRequested both to build its pages and to
    // print them, so printRender() can run several times for one dialog.
    if (PrintDialogScript::isInstalled())
        PrintDialogScript::answer(dialog, *printer);
    else
        dialog.exec();
}

// The parameter hides the member of the same name: a preview passes in the printer it wants
// painted. The layout helpers reach that device through target, which is valid only while
// renderReport() runs. The painter's destructor ends the job.
void Printing::printRender(QPrinter *printer)
{
    QPainter painter(printer);
    // A printer that refuses the job (a file that cannot be written) gets nothing.
    if (!painter.isActive()) {
        reportRefusedJob(*printer);
        return;
    }
    target = printer;
    painter.setRenderHint(QPainter::Antialiasing, true);
    renderReport(painter, adjustedPageRect());
    target = nullptr;
}

// The file's own reason when the report goes to a file, else the printer's name.
void Printing::reportRefusedJob(const QPrinter &printer)
{
    const QString file = printer.outputFileName();
    QString text = tr("The printer %1 did not take the report.").arg(printer.printerName());
    if (!file.isEmpty()) {
        QFile probe(file);
        const bool existed = probe.exists();
        // Append keeps the content of a file that is already there, where WriteOnly alone would
        // empty it. Opening creates a missing file, so that one is removed again below.
        const QString reason = probe.open(QIODevice::WriteOnly | QIODevice::Append)
            ? tr("the file cannot be written")
            : probe.errorString();
        if (probe.isOpen() && !existed)
            probe.remove();
        // The two-argument arg() fills both places in one pass, so a "%1" or "%2" inside the file
        // name is not taken for a placeholder.
        text = tr("The report cannot be written to %1: %2.")
                   .arg(QDir::toNativeSeparators(file), reason);
    }
    MsgBox::warning("Print problem", this, tr("Print"), text, false);
}

// pageRect() counts from the paper's corner, the painter from the corner of the printable area, so
// the margin offset is dropped and a few pixels are left free at the edges. A page of 4800 x 6800
// gives left 2, top 1, right 4796 and bottom 6798.
QRect Printing::adjustedPageRect() const
{
    QRect page = target->pageRect(QPrinter::DevicePixel).toRect();
    const int width = page.width();
    const int height = page.height();
    page.moveTo(2, 1);
    page.setRight(width - 4);
    page.setBottom(height - 2);
    return page;
}

// Takes the edges as left, right, top, bottom, unlike QRect's order. The brush is emptied for the
// drawing so that the box does not cover what is already inside it.
void Printing::drawFrameBox(QPainter &painter, int left, int right, int top, int bottom)
{
    if (!drawing)
        return;
    QBrush brush = painter.brush();
    brush.setStyle(Qt::NoBrush);
    painter.setBrush(brush);
    painter.drawRoundedRect(
        QRectF(left, top, right - left, bottom - top), mm(3), mm(3), Qt::AbsoluteSize);
    brush.setStyle(Qt::SolidPattern);
    painter.setBrush(brush);
}

// Returns the rectangle the text takes in both passes, measured only or drawn. Row heights come
// from it, so text that affects the layout has to go through here, or the counted pages would
// differ from the printed ones.
QRect Printing::putText(QPainter &painter, const QRect &rect, int flags, const QString &text)
{
    if (!drawing)
        return painter.boundingRect(rect, flags, text);
    QRect taken;
    painter.drawText(rect, flags, text, &taken);
    return taken;
}

QRect Printing::headerBox(const QRect &area) const
{
    QRect box = area;
    box.setBottom(int(area.top() + cm(2.5)));
    return box;
}

QRect Printing::drawHeader(QPainter &painter, const QRect &area)
{
    const QRect box = headerBox(area);
    drawFrameBox(
        painter, box.left(), box.left() + box.width(), box.top(), box.top() + box.height());

    painter.setPen(QPen(QColor(Qt::black)));
    painter.setFont(reportFont(20));
    putText(painter, box.translated(0, int(mm(1))), centredTop, tr("Fitting Summary Report"));

    painter.setFont(reportFont(12));
    const QString labels[2] = { tr("Patient Name: "), tr("Fitting Date: ") };
    const QString values[2] = { oneLine(glb_data.screens().clientName()),
        QDateTime::currentDateTime().toString("MMM d, yyyy  hh:mm") };
    // The values stand 3 cm in, or past the wider label where that is wider.
    const int valueOffset = std::max(int(cm(3)),
        std::max(painter.fontMetrics().horizontalAdvance(labels[0]),
            painter.fontMetrics().horizontalAdvance(labels[1])));
    // Only the top left corner of this rectangle matters, as the text is aligned there: the two
    // rows start at the box's middle and lie 4 mm apart.
    QRect text(int(box.left() + cm(1)), box.center().y(), box.width(), box.height());
    for (int row = 0; row < 2; ++row) {
        putText(painter, text, leftTop, labels[row]);
        putText(painter, text.translated(valueOffset, 0), leftTop, values[row]);
        text.translate(0, int(mm(4)));
    }

    const QImage logo("style/images/ManufacturerLogo.png");
    if (!logo.isNull() && drawing) {
        // The logo takes roughly the right quarter of the box and is stretched to fill it. For a
        // box from 2 to 4796 the centre is 2399, so x is 4796 - 1199 = 3597.
        const int x = box.right() - box.center().x() / 2;
        const int y = int(box.top() + mm(1));
        const int width = int(box.right() - x - mm(1));
        const int height = int(box.height() - mm(2));
        painter.drawImage(
            x, y, logo.scaled(width, height, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    return box;
}

void Printing::renderReport(QPainter &painter, const QRect &page)
{
    // A first pass counts the pages, so that every footer names the total.
    const QRect header = headerBox(page);
    // Starts 6 mm below the instrument blocks, which begin 4 cm down the page and are 4.2 cm high.
    // The gap holds the section's title, drawn 4 mm above this area.
    const QRect configArea(
        header.left(), int(page.top() + cm(4) + cm(4.2) + mm(6)), header.width(), int(cm(4.2)));
    drawing = false;
    pageNumber = 1;
    // The counting pass works on a copy because breakPage() moves the area's top; the painting
    // pass has to start from the same place. The first page's header and instrument blocks have
    // fixed places and need no counting.
    QRect counted = configArea;
    drawConfigValues(painter, counted);
    drawParamValues(painter, counted);
    pageCount = pageNumber;
    drawing = true;
    pageNumber = 1;

    painter.setPen(outlinePen());
    painter.setFont(reportFont(12));
    const bool leftFirst = glb_data.screens().leftEarFirst();
    // The slot fixes the side of the page; leftEarFirst() only decides which ear each slot is
    // labelled with.
    const QString labels[2] = { leftFirst ? tr("Left:  ") : tr("Right:  "),
        leftFirst ? tr("Right:  ") : tr("Left:  ") };
    drawHeader(painter, page);
    for (int slot = 0; slot < 2; ++slot) {
        if (holdsInstrument(slot))
            drawInstrumentBlock(painter, page, slot, labels[slot]);
    }

    QRect area = configArea;
    painter.setPen(outlinePen());
    painter.setFont(reportFont(14));
    putText(painter, area.translated(0, int(-mm(4))), centredTop, tr("Config Values"));
    drawConfigValues(painter, area);
    drawParamValues(painter, area);
}

void Printing::drawInstrumentBlock(
    QPainter &painter, const QRect &page, int slot, const QString &label)
{
    GenericAmp &amp = glb_data.slot(slot);
    const QString serial = amp.noLiveInstrument ? tr("<Simulated>") : amp.getFullSerialNumber();
    painter.setPen(outlinePen());
    painter.setFont(reportFont(9));
    const int w = page.width();
    // Each block keeps 1.5 % of the page width free on both sides. With a width of 4795 that is
    // 71, and the block is 2397 - 143 = 2254 wide.
    const int x = (slot == 0 ? page.left() : page.center().x()) + w * 3 / 200;
    const int columnWidth = w * 50 / 100 - w * 3 / 100;
    const int columnHeight = int(cm(4.2));
    const QString model = glb_data.screens().familyModelText(slot);
    putText(painter, QRect(x, int(page.top() + cm(4) - mm(8)), columnWidth, columnHeight),
        centredTop, label + model);
    putText(painter, QRect(x, int(page.top() + cm(4) - mm(4)), columnWidth, columnHeight),
        centredTop, tr("S/N: ") + serial);
    drawGraph(painter, QRect(x, int(page.top() + cm(4)), columnWidth, columnHeight), slot);
}

// The slot's response graph with its legend below it, inside the block: the
// input level the curves are drawn at, then a line sample and the name of
// each program, in rows that fit the block and are centred in it.
void Printing::drawGraph(QPainter &painter, const QRect &block, int slot)
{
    TuningGraph graph(nullptr, "Printing", slot);
    const QVector<QPen> pens = graph.printedProgramPens();
    painter.setFont(reportFont(6));
    const QFontMetrics metrics = painter.fontMetrics();
    const int sample = int(mm(6));
    const int space = int(mm(1.5));
    const QStringList names = programNames(glb_data.slot(slot));
    // Item 0 is the caption without a line sample, so program p is item p + 1 and its pen is item
    // - 1 below. value() gives an empty name where there are more pens than names.
    QStringList texts { tr("At 50 dB SPL input:") };
    QVector<int> widths { metrics.horizontalAdvance(texts.first()) };
    for (int p = 0; p < pens.size(); ++p) {
        texts << names.value(p);
        widths << sample + space + metrics.horizontalAdvance(texts.last());
    }
    const int gap = int(mm(4));
    const QVector<QVector<int>> rows
        = pens.isEmpty() ? QVector<QVector<int>>() : legendRows(widths, block.width(), gap);
    const int rowHeight = metrics.height();
    // The legend is laid against the block's bottom and the curves get what remains above it.
    // Without pens there are no rows and the graph takes the whole block.
    const int legendTop = block.top() + block.height() - rows.size() * rowHeight;
    graph.drawCurves(painter, QRect(block.topLeft(), QPoint(block.right(), legendTop - 1)));

    int y = legendTop;
    for (const QVector<int> &row : rows) {
        // Starting at -gap offsets the one gap too many that the loop adds, so the row is centred
        // by its true width.
        int rowWidth = -gap;
        for (int item : row)
            rowWidth += widths.at(item) + gap;
        int x = block.left() + (block.width() - rowWidth) / 2;
        for (int item : row) {
            int textLeft = x;
            if (item > 0) {
                painter.setPen(pens.at(item - 1));
                painter.drawLine(x, y + rowHeight / 2, x + sample, y + rowHeight / 2);
                textLeft += sample + space;
            }
            painter.setPen(QPen(QColor(Qt::black)));
            putText(
                painter, QRect(textLeft, y, widths.at(item), rowHeight), leftTop, texts.at(item));
            x += widths.at(item) + gap;
        }
        y += rowHeight;
    }
}

void Printing::drawParamValues(QPainter &painter, QRect &area)
{
    const int gap = int(mm(3) + 0.5);
    QRect row = area.translated(0, int(mm(6)));
    painter.setPen(QPen(QColor(Qt::black)));
    painter.setFont(reportFont(14));
    putText(painter, row, centredTop, tr("Param Values"));
    row.translate(0, int(mm(8)));
    drawProgramHeadings(painter, area, row);

    // One family picks the records for both slots: that of ha1 when slot 0 holds an instrument,
    // else that of ha2.
    const int family = holdsInstrument(0) ? glb_data.ha1.ampType() : glb_data.ha2.ampType();
    for (const AmpParameter &record : ampParameters) {
        if (record.ampType != family || record.paramClass != 1 || record.printFlag != 1)
            continue;
        // The check comes before the row is drawn, while its height is still unknown, so some room
        // is kept free at the bottom for text that wraps.
        if (row.top() > (target->pageRect(QPrinter::DevicePixel).bottom() - 2 * gap) - mm(8))
            breakPage(painter, area, row);
        int height = gap;
        bool drawn = false;
        for (int slot = 0; slot < 2; ++slot) {
            if (!holdsInstrument(slot))
                continue;
            const QStringList texts
                = paramValueTexts(glb_data.slot(slot), record.key, record.displayName);
            if (texts.value(1).isEmpty()) {
                // An empty first value in slot 0 drops the parameter for both slots; in slot 1 it
                // only leaves that half of the row blank. With slot 0 unoccupied, slot 1 decides
                // alone.
                if (slot == 0)
                    break;
                continue;
            }
            drawParamRow(
                painter, texts, area, row, slot == 0 ? area.left() : area.center().x(), height);
            drawn = true;
        }
        // The row moves by its tallest cell in either slot, at least by the gap, so that both
        // halves stay level. A parameter not drawn takes no space.
        if (drawn)
            row.translate(0, height);
    }
    drawParamFrames(painter, area, row);
    drawFooter(painter);
}

// One slot's cells of a parameter row: the name, then one column per program.
// The columns are shares of the section's half page.
void Printing::drawParamRow(QPainter &painter, const QStringList &texts, const QRect &area,
    QRect row, int origin, int &height)
{
    // The first text is the name and the rest are values, one for each program.
    const int programs = texts.size() - 1;
    const ParamColumns columns(area.width(), programs);
    const int flags = leftTop | Qt::TextWordWrap;

    row.setWidth(columns.nameWidth);
    painter.setFont(reportFont(7));
    height = std::max(height,
        putText(painter, row.translated(origin + columns.margin, 0), flags, texts.at(0)).height());

    painter.setFont(reportFont(6));
    row.setWidth(columns.column);
    for (int j = 1; j <= programs; ++j) {
        const QRect cell = row.translated(columns.valueLeft(origin, j), 0);
        height = std::max(height, putText(painter, cell, flags, texts.at(j)).height());
    }
}

// Over each slot's value columns the name of the program each column holds;
// the row then moves below the names.
void Printing::drawProgramHeadings(QPainter &painter, const QRect &area, QRect &row)
{
    const int flags = leftTop | Qt::TextWordWrap;
    painter.setPen(QPen(QColor(Qt::black)));
    painter.setFont(reportFont(7));
    int height = int(mm(3) + 0.5);
    for (int slot = 0; slot < 2; ++slot) {
        if (!holdsInstrument(slot))
            continue;
        const QStringList names = programNames(glb_data.slot(slot));
        const int programs = names.size();
        const ParamColumns columns(area.width(), programs);
        const int origin = slot == 0 ? area.left() : area.center().x();
        QRect cell = row;
        cell.setWidth(columns.column);
        for (int j = 1; j <= programs; ++j) {
            const QRect taken = putText(
                painter, cell.translated(columns.valueLeft(origin, j), 0), flags, names.at(j - 1));
            height = std::max(height, taken.height());
        }
    }
    row.translate(0, height);
}

// Can be drawn only once the page's last row is known, as the bottom follows row. The top lies 2
// mm above the program headings: on the first page these start 6 + 8 = 14 mm below the area's top
// and the frame 12 mm below it.
void Printing::drawParamFrames(QPainter &painter, const QRect &area, const QRect &row)
{
    const int w = area.width();
    const int top = int(area.top() + mm(12));
    const int bottom = int(row.top() + mm(2));
    painter.setPen(QPen(QColor(Qt::black)));
    if (holdsInstrument(0))
        drawFrameBox(painter, area.left() + w / 100, w * 50 / 100 - w / 100, top, bottom);
    if (holdsInstrument(1))
        drawFrameBox(painter, w * 50 / 100 + w / 100, area.right() - w / 100, top, bottom);
}

// The number of the page being finished, when the report has more than one.
void Printing::drawFooter(QPainter &painter)
{
    // While the pages are counted, pageCount may still hold the total of an earlier job, so the
    // drawing flag is tested as well.
    if (!drawing || pageCount < 2)
        return;
    const QRect page = adjustedPageRect();
    painter.setPen(QPen(QColor(Qt::gray)));
    painter.setFont(reportFont(6));
    putText(painter, page, Qt::AlignHCenter | Qt::AlignBottom,
        tr("Page %1 of %2").arg(pageNumber).arg(pageCount));
}

// Finishes the current page before it starts the next: the frames need the old area and row, and
// the footer the old page number. In the counting pass no page is ejected, but the number and the
// positions advance just the same.
void Printing::breakPage(QPainter &painter, QRect &area, QRect &row)
{
    drawParamFrames(painter, area, row);
    drawFooter(painter);
    if (drawing)
        target->newPage();
    ++pageNumber;

    const QRect page = adjustedPageRect();
    painter.setPen(QPen(QColor(Qt::black)));
    QRect header = drawHeader(painter, page);
    // Turns the header's rectangle into the start of the section, about 8 mm below the header box.
    header.translate(0, int(header.bottom() + mm(8)));
    // Puts the area's top where drawParamFrames() expects it. Its 12 mm offset then lands 2 mm
    // below the moved header's top, and the headings 4 mm below it, which gives the first page's 2
    // mm between frame and headings.
    area.setTop(int(header.top() - mm(10)));
    row = header.translated(0, int(mm(4)));
    painter.setFont(reportFont(14));
    putText(painter, header.translated(0, int(-mm(4))), centredTop, tr("Param Values (continued)"));
    drawProgramHeadings(painter, area, row);
}
