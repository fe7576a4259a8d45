#include "ui/datalog/velion16datalog.h"

#include <cstdlib>

#include "app/quilldata.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "ui/datalog/datalogpages.h"
#include "ui/widgets/progressbar.h"
#include "ui_velion16datalog.h"

namespace
{

// The driver counts running times in minutes (divided by 6 they would show ten
// times the hours) and battery life in hours. An average of 9999 dB marks a
// program that never ran; it is looked for before the sign is turned, since the
// turned value never equals it and the chart would show a bar of -9999 dB.
constexpr int minutesPerHour = 60;
constexpr int noVcAverage = 9999;
const int levels[5] = { 50, 60, 70, 80, 90 };
constexpr int compactPointSize = 8;

bool holdsVelion16(const GenericAmp &amp)
{
    return familyValues(amp.ampType()).dataLog == DataLogKind::object;
}

} // namespace

velion16datalog::velion16datalog(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_velion16datalog)
{
    ui->setupUi(this);
    useCompactFont(*this, compactPointSize);
    placeChart(wearTimesGraph, ui->widgetUsageHistogram);
    placeChart(environmentGraph, ui->widgetEnvHistogram);
    placeChart(vcSettingsGraph, ui->widgetVCHistogram);
    placeChart(pieProgramUsage, ui->widgetPgmUsageChart);
}

// The charts are members: they leave their placeholders before the form's
// widgets go.
velion16datalog::~velion16datalog()
{
    for (QWidget *chart : std::initializer_list<QWidget *> {
             &pieProgramUsage, &wearTimesGraph, &environmentGraph, &vcSettingsGraph })
        chart->setParent(nullptr);
    delete ui;
}

void velion16datalog::fillSideCombo()
{
    ui->comboBoxLRdevice->clear();
    if (holdsVelion16(glb_data.ha1))
        ui->comboBoxLRdevice->addItem(glb_data.ha1.sideName());
    if (holdsVelion16(glb_data.ha2))
        ui->comboBoxLRdevice->addItem(glb_data.ha2.sideName());
}

GenericAmp &velion16datalog::shownAmp() const
{
    return ui->comboBoxLRdevice->currentText().contains(glb_data.ha1.sideName()) ? glb_data.ha1
                                                                                 : glb_data.ha2;
}

void velion16datalog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    fillShownPage(tr("Instrument Selection Problem"),
        tr("In binaural Instrument Selection, both R/L sides must be either simulated or live, but "
           "not mixed."),
        showGuard, [this] {
            fillSideCombo();
            retrieveDataLog();
        });
}

// A selector change while the page fills it reads nothing; retranslating puts
// the form's sample figures back, so the figures read last are shown again.
void velion16datalog::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    languageGuard = true;
    ui->retranslateUi(this);
    const int index = ui->comboBoxLRdevice->currentIndex();
    fillSideCombo();
    if (index != -1)
        ui->comboBoxLRdevice->setCurrentIndex(index);
    languageGuard = false;
    displayDataLog();
}

void velion16datalog::retrieveDataLog()
{
    ProgressBar progress(tr("Retrieving data log..."), nullptr, 0, 5);
    progress.next();
    const bool slot0 = ui->comboBoxLRdevice->currentText().contains(glb_data.ha1.sideName());
    GenericAmp &amp = slot0 ? glb_data.ha1 : glb_data.ha2;
    GenericAmp &other = slot0 ? glb_data.ha2 : glb_data.ha1;
    // The object's log is whatever it answers; the screen shows that.
    if (amp.ampType() != -1)
        static_cast<void>(amp.readDataLog());
    else
        ui->comboBoxLRdevice->setCurrentIndex(ui->comboBoxLRdevice->findText(
            other.sideName(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    progress.next();
    fetchDataLogValues();
    progress.next();
    progress.next();
    displayDataLog();
    progress.next();
}

void velion16datalog::fetchDataLogValues()
{
    const QHash<QString, int> &log = shownAmp().dataLog;
    batteryChanges = log.value("Battery_Changes_count");
    batteryLifeAverage = log.value("Battery_Life_avg_mins");
    for (int bin = 0; bin < 8; ++bin)
        runtimeBins[size_t(bin)] = log.value(QString("Runtime_Histogram_Bin_%1").arg(bin + 1));
    runtimeSinceReset = log.value("Runtime_Since_Reset_mins");
    for (int p = 0; p < 5; ++p) {
        const QString program = QString("Pgm%1_").arg(p + 1);
        for (int l = 0; l < 5; ++l)
            environmentPercent[size_t(l)][size_t(p)]
                = log.value(program + QString("Envir_Lvl_%1_pctX10").arg(levels[l])) / 10;
        const int average = log.value(program + "VC_dB_avg");
        // The driver's 9999 and -9999 both stand for a program without a value.
        vcAverage[size_t(p)] = std::abs(average) == noVcAverage ? 0 : -average;
        programRuntime[size_t(p)] = log.value(program + "Runtime_Since_Reset_mins");
    }
}

void velion16datalog::displayDataLog()
{
    ui->lblBattChangesVal->setText(QString::number(batteryChanges));
    ui->lblAvHoursVal->setText(QString::number(batteryLifeAverage));
    ui->lblTotalHoursVal->setText(QString::number(runtimeSinceReset / minutesPerHour));
    // The histogram counts the wearings since the log was reset, so the average
    // divides the running time since the reset; the time since the last
    // power-on covers the current wearing only.
    wearTimesGraph.setWearRanges(runtimeBins, float(runtimeSinceReset / minutesPerHour));
    environmentGraph.setEnvironmentRanges(environmentPercent[0], environmentPercent[1],
        environmentPercent[2], environmentPercent[3], environmentPercent[4]);
    vcSettingsGraph.setProgramValues(vcAverage);
    const int programs = qMax(glb_data.ha1.getMaxProgramCount(), glb_data.ha2.getMaxProgramCount());
    pieProgramUsage.clearSlices();
    for (int i = 0; i < programs && i < 5; ++i)
        pieProgramUsage.addSlice(glb_data.programName(i), programRuntime[size_t(i)]);
    update();
}

void velion16datalog::on_comboBoxLRdevice_currentIndexChanged(int)
{
    if (!showGuard && !languageGuard)
        retrieveDataLog();
}

void velion16datalog::on_buttReadDL_clicked()
{
    retrieveDataLog();
}

void velion16datalog::on_buttResetDL_clicked()
{
    if (!confirmDataLogReset("Datalogging changes", tr("Datalogging: Are you sure?"),
            tr("All previous Datalogging info will be lost.\n\nAre you sure you want to "
               "continue?")))
        return;
    // A reset the instrument refused leaves its log as the page shows it.
    if (resetDataLog(shownAmp()))
        retrieveDataLog();
}
