#include <algorithm>

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPrintEngine>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QToolBar>
#include <QtTest>

#include "app/quilldata.h"
#include "catalogue/ampparameters.h"
#include "database/databasefunctions.h"
#include "database/sessionreader.h"
#include "database/sessionwriter.h"
#include "instrument/genericamp.h"
#include "tests/ui/onscreencheck.h"
#include "tests/ui/prefittingscreenfixture.h"
#include "tests/ui/screenshot.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgboxscript.h"
#include "ui/widgets/printdialogscript.h"
#include "ui/widgets/printing.h"

namespace
{

constexpr int velion4 = 21;
// The shipped V16 Prime, whose volume control can prompt with the longest
// configuration value.
constexpr int velion16Prime = 240;
constexpr int client = 7;
constexpr qint64 sessionTime = 1700000000;

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCountOf(const QString &pdf)
{
    const QRegularExpression pages("Pages:\\s+(\\d+)");
    return pages.match(run("pdfinfo", { pdf })).captured(1).toInt();
}

// The page's text as pdftotext lays it out (the two halves side by side), or
// with "-raw" in the order it was drawn.
QString pageText(const QString &pdf, int page, const QString &mode = "-layout")
{
    const QString number = QString::number(page);
    return run("pdftotext", { mode, "-f", number, "-l", number, pdf, "-" });
}

// Every page as a picture beside the screenshots, for a look.
void savePagePictures(const QString &pdf, const QString &name)
{
    run("pdftoppm", { "-png", "-r", "100", pdf, screenshotFolder() + "/" + name });
}

// The lines of the text that hold the label.
QStringList linesWith(const QString &text, const QString &label)
{
    QStringList lines;
    for (const QString &line : text.split('\n')) {
        if (line.contains(label))
            lines << line;
    }
    return lines;
}

// Whether the line holds the texts in this order, left to right.
bool inOrder(const QString &line, const QStringList &texts)
{
    int from = 0;
    for (const QString &text : texts) {
        from = line.indexOf(text, from);
        if (from < 0)
            return false;
        from += text.size();
    }
    return true;
}

void saveSlot(SessionWriter &database, int slot)
{
    GenericAmp &amp = glb_data.slot(slot);
    database.saveInstrumentRecord(amp, client, sessionTime, slot);
    database.saveConfigRecord(amp, client, sessionTime, short(slot));
    database.saveFittingRecords(amp, client, sessionTime, short(slot));
}

// The stored session back into a slot that holds the model's defaults.
void loadSlot(SessionReader &database, int slot, int modelId, int programs)
{
    GenericAmp &amp = glb_data.slot(slot);
    PreFittingScreenFixture::simulate(amp, modelId, programs, false);
    int ampType = -1;
    int storedModel = 0;
    QString receiver;
    QString microphone;
    const qint64 time
        = database.findSessionRecord(client, slot, 0, ampType, receiver, microphone, storedModel);
    QCOMPARE(time, sessionTime);
    QVERIFY(database.readDbConfig(amp, ampType, client, time, slot));
    QVERIFY(database.readDbFitting(amp, ampType, client, time, slot));
}

// The Noise_Reduction labels the fitting gives program p of a slot.
QString noiseReductionOf(int slot, int program)
{
    static const char *const labels[]
        = { "Off", "Low (-7 dB)", "Medium (-10 dB)", "High (-13 dB)" };
    return labels[(program + 2 * slot) % 4];
}

// A text line as a report draws it, with the rectangle it takes on the page.
struct DrawnText {
    QString text;
    QRectF rect;
};

// A page of any size at the report's resolution.
class PageEngine : public QPrintEngine
{
public:
    bool newPage() override { return true; }
    bool abort() override { return false; }
    // Never active, so the paper may change; a new page is then refused, and
    // the pages' texts are recorded one over the other.
    QPrinter::PrinterState printerState() const override { return QPrinter::Idle; }
    int metric(QPaintDevice::PaintDeviceMetric metric) const override
    {
        const QRect paint = layout.paintRectPixels(resolution);
        switch (metric) {
        case QPaintDevice::PdmWidth:
            return paint.width();
        case QPaintDevice::PdmHeight:
            return paint.height();
        case QPaintDevice::PdmWidthMM:
            return qRound(layout.paintRect(QPageLayout::Millimeter).width());
        case QPaintDevice::PdmHeightMM:
            return qRound(layout.paintRect(QPageLayout::Millimeter).height());
        case QPaintDevice::PdmNumColors:
            return INT_MAX;
        case QPaintDevice::PdmDepth:
            return 32;
        case QPaintDevice::PdmDevicePixelRatio:
            return 1;
        case QPaintDevice::PdmDevicePixelRatioScaled:
            return int(QPaintDevice::devicePixelRatioFScale());
        default:
            return resolution;
        }
    }
    void setProperty(PrintEnginePropertyKey key, const QVariant &value) override
    {
        if (key == PPK_QPageSize)
            layout.setPageSize(value.value<QPageSize>());
        else if (key == PPK_QPageLayout)
            layout = value.value<QPageLayout>();
    }
    QVariant property(PrintEnginePropertyKey key) const override
    {
        if (key == PPK_QPageLayout)
            return QVariant::fromValue(layout);
        if (key == PPK_Resolution)
            return resolution;
        return QVariant();
    }

private:
    // The resolution of a high-resolution printer.
    const int resolution = 1200;
    QPageLayout layout { QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF() };
};

// Paints nothing; keeps every text line drawn, in the order drawn, and the
// rectangle each frame (a rounded box, drawn as a path) takes.
class TextRecorder : public QPaintEngine
{
public:
    TextRecorder()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override { }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { }
    void drawPath(const QPainterPath &path) override
    {
        frames.append(painter()->combinedTransform().mapRect(path.boundingRect()));
    }
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override { }
    void drawTextItem(const QPointF &baseline, const QTextItem &item) override
    {
        const QRectF rect(baseline.x(), baseline.y() - item.ascent(), item.width(),
            item.ascent() + item.descent());
        texts.append({ item.text(), painter()->combinedTransform().mapRect(rect) });
    }
    Type type() const override { return QPaintEngine::User; }

    QVector<DrawnText> texts;
    QVector<QRectF> frames;
};

// A printer on paper of the given size that records the texts drawn on it.
class RecordingPrinter : public QPrinter
{
public:
    explicit RecordingPrinter(const QPageSize &paper)
        : QPrinter(QPrinter::HighResolution)
    {
        setEngines(&pages, &recorder);
        setPageSize(paper);
    }
    const QVector<DrawnText> &texts() const { return recorder.texts; }
    const QVector<QRectF> &frames() const { return recorder.frames; }

private:
    PageEngine pages;
    TextRecorder recorder;
};

// The smallest of the paper sizes that the preview's page setup lists.
QPageSize smallestPaper()
{
    QPageSize smallest(QPageSize::A4);
    for (int id = 0; id < QPageSize::LastPageSize; ++id) {
        const QPageSize paper { QPageSize::PageSizeId(id) };
        const QSizeF size = paper.size(QPageSize::Millimeter);
        const QSizeF least = smallest.size(QPageSize::Millimeter);
        if (paper.isValid() && size.width() * size.height() < least.width() * least.height())
            smallest = paper;
    }
    return smallest;
}

// The labels that a value follows on the report's first page: the header's
// and every configuration row's.
QStringList valueLabels()
{
    QStringList labels { "Patient Name:", "Fitting Date:", "Auto Save Program" };
    for (const AmpParameter &record : ampParameters) {
        if (record.paramClass == 2 && record.printFlag == 1)
            labels << record.displayName;
    }
    return labels;
}

} // namespace

// The printed fitting report of a session fitted on two simulated Velion4
// instruments, stored in the session database and loaded back, printed to PDF
// through the print dialogs' test seam.
class PrintingTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        fixture.start();
        PrintDialogScript::install();
        glb_data.currentPatientID = QString::number(client);
        fixture.window->setTitlePatientName("Mary Smith");
    }
    void cleanup()
    {
        PrintDialogScript::uninstall();
        glb_data.currentPatientID.clear();
        fixture.stop();
    }

    void aStoredSessionPrintsOnOnePage()
    {
        fitAndStoreSession();
        const QString pdf = printReport(QPageSize(QPageSize::A4));
        QCOMPARE(PrintDialogScript::shown(), QStringList { "QPrintDialog" });
        savePagePictures(pdf, "printing-session");
        QCOMPARE(pageCountOf(pdf), 1);
        const QString text = pageText(pdf, 1);
        for (const char *label : { "Fitting Summary Report", "Patient Name:", "Mary Smith",
                 "Fitting Date:", "Config Values", "Param Values", "Left:  Velion4 -> V4 Power",
                 "Right:  Velion4 -> V4 Mini" })
            QVERIFY2(text.simplified().contains(QString(label).simplified()), label);
        QCOMPARE(text.count("S/N: <Simulated>"), 2);
        // Both response graphs carry their axis titles whole.
        QCOMPARE(text.count("Output Level (dB SPL)"), 2);
        QCOMPARE(text.count("Freq. [Hz]"), 2);
        QCOMPARE(text.count("At 50 dB SPL input:"), 2);
        QVERIFY(!text.contains("Page "));
        QVERIFY(!text.contains("(continued)"));
        QVERIFY(text.contains(QDate::currentDate().toString("MMM d, yyyy")));

        // The programs' values as the session stored them: three programs on
        // the left, two on the right.
        const QStringList rows = linesWith(text, "Noise");
        QCOMPARE(rows.size(), 1);
        QVERIFY2(
            inOrder(rows.first(),
                { "Noise", noiseReductionOf(0, 0), noiseReductionOf(0, 1), noiseReductionOf(0, 2),
                    "Noise", noiseReductionOf(1, 0), noiseReductionOf(1, 1) }),
            qPrintable(rows.first()));
        const QStringList power = linesWith(text, "Power On Volume Level");
        QCOMPARE(power.size(), 1);
        QVERIFY2(inOrder(power.first(),
                     { "Power On Volume Level", "-20 dB", "Power On Volume Level", "-30 dB" }),
            qPrintable(power.first()));
    }

    // A small page carries the rows over several pages: each page is numbered
    // out of the total and starts with the full header; every row of both
    // slots is printed once.
    void overflowingRowsNumberEveryPage_data()
    {
        QTest::addColumn<bool>("storedSession");
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("the stored Velion4 session on A6")
            << true << int(QPageSize::A6) << 2 << QStringList { "Expansion", "Feedback", "Noise" };
        QTest::newRow("Velion6 on A7")
            << false << int(QPageSize::A7) << 3
            << QStringList { "Feedback", "Noise", "Ch1", "Ch2", "Ch3", "Ch4", "Ch5", "Ch6" };
    }
    void overflowingRowsNumberEveryPage()
    {
        QFETCH(bool, storedSession);
        QFETCH(int, paper);
        QFETCH(int, pages);
        QFETCH(QStringList, rows);
        const QString name = storedSession ? "printing-a6" : "printing-a7";
        if (storedSession) {
            fitAndStoreSession();
        } else {
            PreFittingScreenFixture::simulate(glb_data.ha1, 200, 3, false);
            PreFittingScreenFixture::simulate(glb_data.ha2, 200, 2, false);
        }
        PrintDialogScript::setObserver([&name](QDialog &dialog) {
            dialog.resize(700, 900);
            QVERIFY(!saveScreenshot(dialog, name + "-preview").isEmpty());
        });
        const QString pdf = QDir::current().absoluteFilePath("small.pdf");
        PrintDialogScript::queuePrint(pdf, QPageSize(QPageSize::PageSizeId(paper)));
        Printing report;
        report.printingPreview();
        QCOMPARE(PrintDialogScript::shown(), QStringList { "QPrintPreviewDialog" });
        savePagePictures(pdf, name);
        QCOMPARE(pageCountOf(pdf), pages);
        QString all;
        for (int page = 1; page <= pages; ++page) {
            const QString text = pageText(pdf, page);
            all += text;
            // The footer as drawn, whatever it overlaps on a page this small.
            const QString drawn = pageText(pdf, page, "-raw");
            QCOMPARE(drawn.count(QRegularExpression("Page \\d+ of \\d+")), 1);
            QVERIFY2(
                drawn.contains(QString("Page %1 of %2").arg(page).arg(pages)), qPrintable(drawn));
            QVERIFY(text.contains("Fitting Summary Report"));
            QCOMPARE(text.contains("Param Values (continued)"), page > 1);
        }
        for (const QString &row : rows)
            QVERIFY2(all.count(row) == 2, qPrintable(row));
    }

    // On the smallest paper the preview offers, every label of the header and
    // of the configuration rows stands clear of the value drawn after it.
    void labelsStandClearOfTheirValuesOnTheSmallestPaper_data()
    {
        QTest::addColumn<int>("leftModel");
        QTest::addColumn<int>("rightModel");
        QTest::newRow("Velion4") << 212 << 210;
        QTest::newRow("Velion6") << 200 << 200;
        QTest::newRow("Velion8") << 230 << 230;
    }
    void labelsStandClearOfTheirValuesOnTheSmallestPaper()
    {
        QFETCH(int, leftModel);
        QFETCH(int, rightModel);
        PreFittingScreenFixture::simulate(glb_data.ha1, leftModel, 2, false);
        PreFittingScreenFixture::simulate(glb_data.ha2, rightModel, 2, false);
        const QPageSize paper = smallestPaper();
        QVERIFY2(paper.size(QPageSize::Millimeter).width() < 40, qPrintable(paper.name()));
        RecordingPrinter printer(paper);
        Printing report;
        report.printRender(&printer);
        const QStringList labels = valueLabels();
        const QVector<DrawnText> &texts = printer.texts();
        QStringList overlaps;
        int pairs = 0;
        for (int i = 0; i < texts.size(); ++i) {
            if (!labels.contains(texts[i].text.trimmed()))
                continue;
            // The value: the next text drawn on the label's line.
            int value = i + 1;
            while (value < texts.size() && texts[value].rect.top() != texts[i].rect.top())
                ++value;
            if (value == texts.size())
                continue;
            ++pairs;
            if (texts[i].rect.intersects(texts[value].rect))
                overlaps << QString("\"%1\" over \"%2\"").arg(texts[i].text, texts[value].text);
        }
        // The header's two rows and the configuration rows of both slots.
        QVERIFY2(pairs > 6, qPrintable(QString::number(pairs)));
        QVERIFY2(overlaps.isEmpty(), qPrintable(paper.name() + ": " + overlaps.join("; ")));
    }

    // A configuration value longer than its slot's frame leaves it room goes
    // on in the line below, within the frame: no text of the configuration
    // rows runs over the edge of the frame it starts in, and none lies over
    // another.
    void aLongValueStaysWithinItsFrame()
    {
        for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
            PreFittingScreenFixture::simulate(*amp, velion16Prime, 2, false);
            amp->configMap[amp->ampType()]["VC_Prompt_Mode"] = 2;
        }
        RecordingPrinter printer(QPageSize(QPageSize::A4));
        Printing report;
        report.printRender(&printer);
        const QVector<DrawnText> &texts = printer.texts();
        const auto textNamed = [&texts](const QString &name) {
            return std::find_if(texts.begin(), texts.end(),
                [&name](const DrawnText &text) { return text.text == name; });
        };
        const QVector<DrawnText> rows(textNamed("Config Values") + 1, textNamed("Param Values"));
        QStringList over;
        for (int i = 0; i < rows.size(); ++i) {
            for (const QRectF &frame : printer.frames())
                if (frame.contains(rows[i].rect.topLeft()) && !frame.contains(rows[i].rect))
                    over << QString("\"%1\" over the frame's edge").arg(rows[i].text);
            for (int j = i + 1; j < rows.size(); ++j)
                if (rows[i].rect.intersects(rows[j].rect))
                    over << QString("\"%1\" over \"%2\"").arg(rows[i].text, rows[j].text);
        }
        QVERIFY2(over.isEmpty(), qPrintable(over.join("; ")));
        QStringList lines;
        for (const DrawnText &text : rows)
            lines << text.text;
        QCOMPARE(lines.count("Press Tones with Min & Max Voice"), 2);
        QCOMPARE(lines.count("Prompts"), 2);
        savePagePictures(printReport(QPageSize(QPageSize::A4)), "printing-velion16");
    }

    // A client's name with line breaks in it (a record of the older program's,
    // or a client file's) prints on its label's line, clear of the fitting
    // date below.
    void theClientNamePrintsOnOneLine_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("line feed") << "Mary\nSmith";
        QTest::newRow("carriage return and line feed") << "Mary\r\nSmith";
        QTest::newRow("line and paragraph separators") << QString("Mary\u2028Ann\u2029Smith");
        QTest::newRow("breaks around and between") << "\nMary\n\n\nSmith\n";
    }
    void theClientNamePrintsOnOneLine()
    {
        QFETCH(QString, name);
        fixture.window->setTitlePatientName(name);
        RecordingPrinter printer(QPageSize(QPageSize::A4));
        Printing report;
        report.printRender(&printer);
        const QVector<DrawnText> &texts = printer.texts();
        const auto drawn = [&texts](const QString &text) {
            for (const DrawnText &item : texts)
                if (item.text.trimmed() == text)
                    return item;
            return DrawnText();
        };
        const DrawnText label = drawn("Patient Name:");
        const DrawnText date = drawn("Fitting Date:");
        QVERIFY(!label.rect.isEmpty() && !date.rect.isEmpty());
        QStringList parts;
        for (const DrawnText &item : texts) {
            if (!item.text.contains("Mary") && !item.text.contains("Smith"))
                continue;
            parts << item.text.trimmed();
            QVERIFY2(item.rect.top() == label.rect.top() && item.rect.top() < date.rect.top(),
                qPrintable(item.text));
        }
        QCOMPARE(parts.join(" ").simplified(), name.simplified());
        if (QTest::currentDataTag() == QByteArray("line feed")) {
            const QString pdf = printReport(QPageSize(QPageSize::A4));
            savePagePictures(pdf, "printing-name-on-one-line");
            const QStringList header = linesWith(pageText(pdf, 1), "Patient Name:");
            QCOMPARE(header.size(), 1);
            QVERIFY2(header.first().contains("Mary Smith"), qPrintable(header.first()));
        }
    }

    // Each response graph names its curves below the plot: the input level,
    // then one entry per program of its slot; and each value column of the
    // parameter section is headed by its program, standing over its values.
    void theGraphsAndTheProgramColumnsAreNamed()
    {
        fitAndStoreSession();
        RecordingPrinter printer(QPageSize(QPageSize::A4));
        Printing report;
        report.printRender(&printer);
        const QVector<DrawnText> &texts = printer.texts();
        const double cm = printer.resolution() / 2.54;
        const double middle = printer.pageRect(QPrinter::DevicePixel).width() / 2.0;
        const auto halfOf = [middle](const DrawnText &text) {
            return QString(text.rect.center().x() < middle ? "left" : "right");
        };
        // The graphs fill 4 to 8.2 cm from the page's top; the axis labels
        // lie above the last 5 mm of it.
        QStringList legends;
        const DrawnText *title = nullptr;
        for (const DrawnText &text : texts) {
            if (text.rect.top() > 1 + 4 * cm + 0.87 * 4.2 * cm
                && text.rect.bottom() <= 1 + 8.2 * cm)
                legends << halfOf(text) + ": " + text.text;
            if (text.text == "Param Values")
                title = &text;
        }
        QCOMPARE(legends,
            QStringList({ "left: At 50 dB SPL input:", "left: Program 1", "left: Program 2",
                "left: Program 3", "right: At 50 dB SPL input:", "right: Program 1",
                "right: Program 2" }));

        // The headings: the first texts after the section's title; below
        // each, in its column, the programs' values of the first row.
        QVERIFY(title);
        QStringList headings;
        QStringList misplaced;
        const QVector<DrawnText> below(title + 1, texts.constEnd());
        for (const DrawnText &heading : below) {
            if (!heading.text.startsWith("Program "))
                break;
            headings << halfOf(heading) + ": " + heading.text;
            const auto value = std::find_if(below.begin(), below.end(), [&heading](auto &text) {
                return text.rect.top() > heading.rect.bottom()
                    && qAbs(text.rect.left() - heading.rect.left()) < 2;
            });
            if (value == below.end() || value->text != "Disable")
                misplaced << heading.text;
        }
        QCOMPARE(headings,
            QStringList({ "left: Program 1", "left: Program 2", "left: Program 3",
                "right: Program 1", "right: Program 2" }));
        QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(", ")));
    }

    // File > Print goes through the finalization screen's print button to the
    // report's preview, from which the user prints.
    void thePrintActionPrintsFromThePreview()
    {
        fitAndStoreSession();
        const QString pdf = QDir::current().absoluteFilePath("action.pdf");
        PrintDialogScript::queuePrint(pdf);
        QVERIFY(QMetaObject::invokeMethod(fixture.window, "on_action_Print_triggered"));
        QCOMPARE(PrintDialogScript::shown(), QStringList { "QPrintPreviewDialog" });
        QCOMPARE(pageCountOf(pdf), 1);
        QVERIFY(pageText(pdf, 1).contains("Mary Smith"));
    }

    // The preview takes a page's height where the screen has it; on a lower
    // screen it opens within it, its print button in reach.
    void thePreviewOpensWithinTheScreen()
    {
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 1, false);
        // The window the user prints from, framed by the window manager.
        QWidget window;
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QRect room;
        QRect frame;
        QRect printButton;
        PrintDialogScript::setObserver([&](QDialog &dialog) {
            room = dialog.screen()->availableGeometry();
            frame = dialog.frameGeometry();
            auto *bar = dialog.findChild<QToolBar *>();
            QWidget *button = nullptr;
            for (QAction *action : bar ? bar->actions() : QList<QAction *>())
                if (action->text() == QCoreApplication::translate("QPrintPreviewDialog", "Print"))
                    button = bar->widgetForAction(action);
            if (button)
                printButton = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        });
        PrintDialogScript::queueCancel();
        Printing report;
        report.printingPreview();
        QVERIFY2(room.contains(frame), qPrintable(rectText(frame) + " on " + rectText(room)));
        QVERIFY(!printButton.isEmpty());
        QVERIFY2(room.contains(printButton),
            qPrintable(rectText(printButton) + " on " + rectText(room)));
        QCOMPARE(frame.height() >= 800, room.height() >= 800);
    }

    void cancellingPrintsNothing_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<bool>("cancel");
        QTest::newRow("print dialog cancelled") << false << true;
        QTest::newRow("print dialog closed") << false << false;
        QTest::newRow("preview closed") << true << false;
    }
    void cancellingPrintsNothing()
    {
        QFETCH(bool, preview);
        QFETCH(bool, cancel);
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 1, false);
        if (cancel)
            PrintDialogScript::queueCancel();
        Printing report;
        preview ? report.printingPreview() : report.printing();
        QCOMPARE(PrintDialogScript::shown().size(), 1);
        QCOMPARE(PrintDialogScript::pendingReplies(), 0);
        QVERIFY(QDir::current().entryList({ "*.pdf" }).isEmpty());
    }

    // A PDF in a folder that cannot be made (below a plain file, which refuses
    // root as well): the user reads the path and the reason, from the print
    // dialog and from the preview's print.
    void aFileThatCannotBeWrittenIsTold_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::newRow("print dialog") << false;
        QTest::newRow("preview") << true;
    }
    void aFileThatCannotBeWrittenIsTold()
    {
        QFETCH(bool, preview);
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 1, false);
        QFile("plain").open(QIODevice::WriteOnly);
        const QString pdf = QDir::current().absoluteFilePath("plain/report.pdf");
        PrintDialogScript::queuePrint(pdf);
        MsgBoxScript::clear();
        Printing report;
        preview ? report.printingPreview() : report.printing();
        const QList<ShownMessageBox> shown = MsgBoxScript::shown();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].key, QString("Print problem"));
        QCOMPARE(shown[0].text,
            QString("The report cannot be written to %1: Not a directory.").arg(pdf));
        QCOMPARE(QFileInfo("plain").size(), qint64(0));
    }

    // Slot 0 always fills the left half, labelled with the ear it drives.
    void halvesFollowTheSlots_data()
    {
        QTest::addColumn<int>("slot0Model");
        QTest::addColumn<int>("slot1Model");
        QTest::addColumn<bool>("leftEarFirst");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("no instruments") << 0 << 0 << true << QStringList();
        QTest::newRow("only slot 1")
            << 0 << 210 << true << QStringList { "Right:  Velion4 -> V4 Mini" };
        QTest::newRow("slot 0 drives the right ear")
            << 212 << 200 << false
            << QStringList { "Right:  Velion4 -> V4 Power", "Left:  Velion6 -> V6 Pro" };
    }
    void halvesFollowTheSlots()
    {
        QFETCH(int, slot0Model);
        QFETCH(int, slot1Model);
        QFETCH(bool, leftEarFirst);
        QFETCH(QStringList, labels);
        if (slot0Model)
            PreFittingScreenFixture::simulate(glb_data.ha1, slot0Model, 1, false);
        if (slot1Model)
            PreFittingScreenFixture::simulate(glb_data.ha2, slot1Model, 1, false);
        fixture.window->isLeftEarFirst = leftEarFirst;
        const QString pdf = printReport(QPageSize(QPageSize::A4));
        savePagePictures(pdf, "printing-" + QString(QTest::currentDataTag()).replace(' ', '-'));
        QCOMPARE(pageCountOf(pdf), 1);
        const QString text = pageText(pdf, 1);
        for (const QString &label : labels)
            QVERIFY2(text.simplified().contains(label.simplified()), qPrintable(label));
        QCOMPARE(text.count("S/N: "), labels.size());
        for (const char *title : { "Fitting Summary Report", "Config Values", "Param Values" })
            QVERIFY(text.contains(title));
        // The rows follow slot 0's family, or slot 1's when slot 0 is empty.
        QCOMPARE(text.contains("Noise Reduction"), !labels.isEmpty());
    }

    // Which configuration rows an instrument prints by its volume-control
    // settings, with their texts; a row is "label" or "label|value".
    void configurationRowsFollowTheVolumeControl_data()
    {
        QTest::addColumn<int>("modelId");
        QTest::addColumn<int>("manufacturerId");
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<QStringList>("leftOut");
        const QStringList velion4Digital { "VC_Enable=1", "Auto_Save=0", "VC_DigitalNumSteps=0",
            "VC_DigitalStepSize=0" };
        QTest::newRow("Velion4 digital, start at Max")
            << 212 << 12 << velion4Digital + QStringList { "VC_Startup=0" }
            << QStringList { "VC Start Up Position|Max", "Power On Program", "VC Step Size|1 dB" }
            << QStringList();
        QTest::newRow("Velion4 digital, start five steps down")
            << 212 << 12 << velion4Digital + QStringList { "VC_Startup=5" }
            << QStringList { "VC Start Up Position|-5 dB" } << QStringList();
        QTest::newRow("Velion4 digital, start beyond the steps")
            << 212 << 12 << velion4Digital + QStringList { "VC_Startup=6" }
            << QStringList { "VC Start Up Position" } << QStringList { "-6 dB" };
        QTest::newRow("Velion4 saving automatically")
            << 212 << 12 << QStringList { "Auto_Save=1" } << QStringList { "Auto Save|Enable" }
            << QStringList { "VC Start Up Position", "Power On Program" };
        const QStringList velion8Digital { "VC Number of Steps", "VC Power On Position",
            "VC Step Size", "VC Prompt Mode" };
        QTest::newRow("Velion8 analog, saving automatically")
            << 230 << 12 << QStringList { "VC_Mode=0", "AutoSave_Enable=1" }
            << QStringList { "Auto Save Program", "VC Analog Range", "Noise Generator Level" }
            << velion8Digital + QStringList { "Power On Program", "Auto Save VC and Program" };
        QTest::newRow("Velion8 digital")
            << 230 << 12 << QStringList { "VC_Mode=1", "AutoSave_Enable=1" }
            << QStringList { "Auto Save VC and Program", "VC Power On Position",
                   "Power On Program" }
            << QStringList { "VC Analog Range", "Auto Save Program" };
        QTest::newRow("cloud edition")
            << 230 << 39 << QStringList { "VC_Mode=1" } << QStringList { "Prompt Level" }
            << QStringList { "Noise Generator Level" };
    }
    void configurationRowsFollowTheVolumeControl()
    {
        QFETCH(int, modelId);
        QFETCH(int, manufacturerId);
        QFETCH(QStringList, settings);
        QFETCH(QStringList, printed);
        QFETCH(QStringList, leftOut);
        GenericAmp &amp = glb_data.ha1;
        PreFittingScreenFixture::simulate(amp, modelId, 1, false);
        for (const QString &setting : settings)
            amp.configMap[amp.ampType()][setting.section('=', 0, 0)]
                = setting.section('=', 1).toInt();
        glb_data.manufacturerIdCache = manufacturerId;
        const QString text = pageText(printReport(QPageSize(QPageSize::A4)), 1);
        glb_data.manufacturerIdCache = -1;
        for (const QString &row : printed) {
            const QStringList lines = linesWith(text, row.section('|', 0, 0));
            QVERIFY2(!lines.isEmpty(), qPrintable(row));
            QVERIFY2(inOrder(lines.first(), row.split('|')), qPrintable(lines.first()));
        }
        for (const QString &label : leftOut)
            QVERIFY2(!text.contains(label), qPrintable(label));
    }

    // A row's texts: the name, then one value per program; a key the family
    // lacks gives empty values.
    void parameterRowTexts_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("programs");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("three programs")
            << "Noise_Reduction" << 3
            << QStringList { "Noise Reduction", "Off", "Low (-7 dB)", "Medium (-10 dB)" };
        QTest::newRow("one program")
            << "Noise_Reduction" << 1 << QStringList { "Noise Reduction", "Off" };
        QTest::newRow("a key of another family")
            << "Comp_Time_Consts_1" << 2 << QStringList { "Noise Reduction", "", "" };
    }
    void parameterRowTexts()
    {
        QFETCH(QString, key);
        QFETCH(int, programs);
        QFETCH(QStringList, texts);
        GenericAmp &amp = glb_data.ha1;
        PreFittingScreenFixture::simulate(amp, 212, programs, false);
        for (int p = 0; p < programs; ++p)
            amp.set_a_param(short(p), "Noise_Reduction", p);
        QCOMPARE(Printing::paramValueTexts(amp, key, "Noise Reduction"), texts);
    }

    // Every printed key whose catalogue has fewer labels than steps: a value
    // the instrument can hold prints as its number where it has no label.
    void aValueWithoutALabelPrintsAsItsNumber()
    {
        GenericAmp &amp = glb_data.ha1;
        QStringList checked;
        for (const AmpParameter &record : ampParameters) {
            const int steps = record.step > 0 ? (record.max - record.min) / record.step + 1 : 0;
            if (record.printFlag != 1 || record.paramClass < 1 || record.paramClass > 2)
                continue;
            amp.setAmpType(record.ampType);
            amp.setProgramCount(1);
            // The start-up positions of some families print as volume steps; with
            // none set, every position but the top one is a step they lack.
            amp.configMap[record.ampType]["VC_DigitalNumSteps"] = 0;
            for (int i = 0; i < steps; ++i) {
                if (i < record.valueLabels.size() && !record.valueLabels[i].isEmpty())
                    continue;
                const int value = record.min + i * record.step;
                QString printed;
                if (record.paramClass == 2) {
                    amp.configMap[record.ampType][record.key] = value;
                    printed = Printing::configValueText(amp, record);
                } else {
                    amp.programMaps[0][record.ampType][record.key] = value;
                    printed
                        = Printing::paramValueTexts(amp, record.key, record.displayName).value(1);
                }
                const QString what
                    = QString("%1 %2 %3").arg(record.ampType).arg(record.key).arg(value);
                QCOMPARE(printed + " " + what, QString::number(value) + " " + what);
                checked << what;
            }
        }
        qInfo("%s", qPrintable(checked.join(", ")));
        QVERIFY(!checked.isEmpty());
    }

private:
    // Both slots fitted and stored, then loaded back from the database.
    void fitAndStoreSession()
    {
        PreFittingScreenFixture::simulate(glb_data.ha1, 212, 3, false);
        PreFittingScreenFixture::simulate(glb_data.ha2, 210, 2, false);
        for (int slot = 0; slot < 2; ++slot) {
            GenericAmp &amp = glb_data.slot(slot);
            for (int p = 0; p < amp.getProgramCount(); ++p) {
                // The report prints whatever the fit left in the maps.
                static_cast<void>(amp.AutoFit(short(p)));
                amp.set_a_param(short(p), "Noise_Reduction", (p + 2 * slot) % 4);
            }
            amp.configMap[velion4]["Power_On_Level"] = 2 - slot;
        }
        SessionWriter writer(mainConnection(), glb_data.screens().currentPage());
        saveSlot(writer, 0);
        saveSlot(writer, 1);
        SessionReader reader;
        loadSlot(reader, 0, 212, 3);
        loadSlot(reader, 1, 210, 2);
        QCOMPARE(glb_data.ha1.getProgramCount(), 3);
        QCOMPARE(glb_data.ha2.get_a_param(1, "Noise_Reduction"), 3);
        QCOMPARE(glb_data.ha2.get_a_config("Power_On_Level"), 1);
    }

    QString printReport(const QPageSize &pageSize)
    {
        const QString pdf = QDir::current().absoluteFilePath("report.pdf");
        QFile::remove(pdf);
        PrintDialogScript::queuePrint(pdf, pageSize);
        Printing report;
        report.printing();
        return pdf;
    }

    PreFittingScreenFixture fixture;
};

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
