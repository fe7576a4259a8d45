#ifndef UI_WIDGETS_PRINTING_H
#define UI_WIDGETS_PRINTING_H

#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

class GenericAmp;
class QPainter;
class QPrinter;
struct AmpParameter;

// The printed fitting report: a header with the client and the date, for each
// slot its ear, model, serial number and response graph, the configuration
// values of both instruments and the fitting parameters of every program.
// Made for one print request and never shown; every rendering reads the
// instruments, the client name and the time afresh. Distances are in the
// printer's own device pixels, from lengths in mm and cm.
class Printing : public QWidget
{
    Q_OBJECT

public:
    explicit Printing(QWidget *parent = nullptr);
    ~Printing() override;

    // A rounded frame in the painter's pen, corners of 3 mm.
    void drawFrameBox(QPainter &painter, int left, int right, int top, int bottom);
    // The header in the top of the area; returns its box.
    QRect drawHeader(QPainter &painter, const QRect &area);
    // The whole report, from page 1 on, in the page rectangle.
    void renderReport(QPainter &painter, const QRect &page);
    // The per-program parameters below the area's top; a new page moves the
    // area's top edge (printingpages.cpp has the rows' texts).
    void drawParamValues(QPainter &painter, QRect &area);
    // The configuration rows and frames of both slots; the area moves down past
    // the longer list (printingpages.cpp).
    void drawConfigValues(QPainter &painter, QRect &area);
    // The row's name, then one value text per program of the slot's instrument.
    static QStringList paramValueTexts(
        GenericAmp &amp, const QString &key, const QString &displayName);
    // A configuration row's value text: its label, or its number where it has
    // none (printingpages.cpp).
    static QString configValueText(GenericAmp &amp, const AmpParameter &record);

public slots:
    void printing();
    void printingPreview();
    void printRender(QPrinter *printer);

private:
    // Tells the user that the printer refused the job, with the file's path and
    // its reason when the report goes to a file.
    void reportRefusedJob(const QPrinter &printer);
    double mm(double value) const { return value * resolution / 25.4; }
    double cm(double value) const { return value * resolution / 2.54; }
    // The printer's page rectangle, moved to (2, 1) and made 5 pixels narrower
    // and 2 lower.
    QRect adjustedPageRect() const;
    QRect headerBox(const QRect &area) const;
    void drawInstrumentBlock(QPainter &painter, const QRect &page, int slot, const QString &label);
    void drawGraph(QPainter &painter, const QRect &block, int slot);
    // Draws the text, or only measures it while the pages are counted; returns
    // the rectangle the text takes.
    QRect putText(QPainter &painter, const QRect &rect, int flags, const QString &text);
    int drawParamRecord(QPainter &painter, const AmpParameter &record, const QRect &area,
        const QRect &row, int gap);
    void drawParamRow(QPainter &painter, const QStringList &texts, const QRect &area, QRect row,
        int origin, int &height);
    void drawProgramHeadings(QPainter &painter, const QRect &area, QRect &row);
    void drawParamFrames(QPainter &painter, const QRect &area, const QRect &row);
    void breakPage(QPainter &painter, QRect &area, QRect &row);
    void drawFooter(QPainter &painter);
    // Configuration rows (printingpages.cpp).
    int drawSlotConfig(QPainter &painter, const QRect &area, int slot);
    static bool configRowLeftOut(GenericAmp &amp, const QString &key);
    static QString configLabel(GenericAmp &amp, const AmpParameter &record);

    QPrinter *printer;
    int resolution;
    // The printer of the rendering under way.
    QPrinter *target = nullptr;
    // While false the pages are only counted: nothing is drawn and no page is
    // started.
    bool drawing = true;
    int pageNumber = 1;
    int pageCount = 1;
};

#endif
