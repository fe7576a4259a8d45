/*
 * Shows the data log of one instrument slot: usage times, battery figures, a list of recent uses,
 * and volume and noise per program. The side selector decides the slot, which shownSlot finds by
 * comparing its text with slot0SideName, so fillSideCombo must have named the sides first. The
 * read button refreshes the logs and updateData copies the shown slot's dataLog into the fields.
 * The filter boxes switch groups of fields on or off, and a reset clears the instrument's log
 * before the screen.
 */
#include "ui/datalog/calderdatalogging.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "app/log.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "app/stylesheet.h"
#include "instrument/genericamp.h"
#include "ui/datalog/datalogpages.h"
#include "ui/widgets/binauralselection.h"
#include "ui_calderdatalogging.h"

namespace
{

// In the same order as groupFilters, because the two lists are handed over together; a new filter
// needs its place in both.
const char *const filterKeys[]
    = { "CalderDatalogging/cbFilterUsage", "CalderDatalogging/cbFilterUsageBuffer",
          "CalderDatalogging/cbFilterBatteryLife", "CalderDatalogging/cbFilterVANoise" };
constexpr int usageEntries = 16;
constexpr int compactPointSize = 8;

} // namespace

CalderDatalogging::CalderDatalogging(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_CalderDatalogging)
{
    ui->setupUi(this);
    useCompactFont(*this, compactPointSize);
    applyStyleSheet(this, "datalogging.css");
    restoreEventFilterState();
    ui->cbFilterAll->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand. It also fills the fields
    // for the first time.
    on_cbFilterAll_clicked();
    // The buttons of the single groups stay hidden, but their handlers are still in use:
    // clearBoxes calls them.
    for (QWidget *button :
        { ui->resetBatteryPB, ui->resetUsageBufferPB, ui->resetUsagePB, ui->resetVolAmbientPB })
        button->hide();
}

CalderDatalogging::~CalderDatalogging()
{
    delete ui;
}

// Slot 0 when the selector names slot 0's side exactly, otherwise slot 1.
int CalderDatalogging::shownSlot() const
{
    return ui->comboBoxLeftOrRight->currentText() == slot0SideName ? 0 : 1;
}

GenericAmp &CalderDatalogging::shownAmp() const
{
    return glb_data.slot(shownSlot());
}

QList<QLineEdit *> CalderDatalogging::usageFields() const
{
    // updateData pairs these fields with usageKeys by position, so both must change together.
    return { ui->efTotalTime, ui->efActivationCount, ui->efTime1, ui->efTime2, ui->efTime3,
        ui->efTime4, ui->efTime5 };
}

QList<QLineEdit *> CalderDatalogging::batteryFields() const
{
    // The order is that of batteryKeys in updateData.
    return { ui->efNewBatThres, ui->efOldBatThres, ui->efNoBatChange };
}

// The values of programs 1 to 5: volume, ambient noise, gradient.
QList<QWidget *> CalderDatalogging::volumeLabels() const
// clang-format off
{
    // Three groups of five, which updateData indexes as group * 5 + n. Each entry must be a
    // QLabel, because the users of the list cast it and use the result unchecked.
    return {ui->lblAvgVolume_1,           ui->lblAvgVolume_2,           ui->lblAvgVolume_3,
            ui->lblAvgVolume_4,           ui->lblAvgVolume_5,           ui->lblAvgAmbientNoise_1,
            ui->lblAvgAmbientNoise_2,     ui->lblAvgAmbientNoise_3,     ui->lblAvgAmbientNoise_4,
            ui->lblAvgAmbientNoise_5,     ui->lblGainToNoiseGradient_1, ui->lblGainToNoiseGradient_2,
            ui->lblGainToNoiseGradient_3, ui->lblGainToNoiseGradient_4, ui->lblGainToNoiseGradient_5};
}
// clang-format on

void CalderDatalogging::enableFields(const QList<QLineEdit *> &fields, bool enabled)
{
    for (QLineEdit *field : fields)
        field->setEnabled(enabled);
}

void CalderDatalogging::updateData()
{
    // A key missing from the log reads as 0 below, so an empty log shows zeros.
    const QHash<QString, int> &log = shownAmp().dataLog;
    QHash<QString, long> logged;
    for (auto entry = log.cbegin(); entry != log.cend(); ++entry)
        logged.insert(entry.key(), entry.value());
    Log("CalderDataLoging.log", 4) << "    mapDataLog = "
                                   << " = = = =  \n"
                                   << logged;
    // Fields are only enabled here, never disabled: the click handlers of the filters disable them
    // first and then call updateData, which enables them again if the box is checked.
    if (ui->cbFilterBatteryLife->isChecked())
        enableFields(batteryFields(), true);
    if (ui->cbFilterUsage->isChecked())
        enableFields(usageFields(), true);
    const char *const usageKeys[] = { "total_time", "activation_count", "time_in_mem1",
        "time_in_mem2", "time_in_mem3", "time_in_mem4", "time_in_mem5" };
    const QList<QLineEdit *> usage = usageFields();
    for (int k = 0; k < usage.size(); ++k)
        usage[k]->setText(QString::number(log.value(usageKeys[k])));
    const char *const batteryKeys[] = { "new_batt_thres", "old_batt_thres", "num_of_batt_change" };
    const QList<QLineEdit *> battery = batteryFields();
    for (int k = 0; k < battery.size(); ++k)
        battery[k]->setText(QString::number(log.value(batteryKeys[k])));
    fillUsageList(log);
    const QList<QWidget *> labels = volumeLabels();
    const char *const volumeKeys[] = { "avg_volume%1", "avg_amb_noise%1", "gain_noise_gradient%1" };
    for (int group = 0; group < 3; ++group) {
        // The keys count programs from 0 and the labels from 1: group 1 with n = 2 puts
        // "avg_amb_noise2" into labels[7], which is lblAvgAmbientNoise_3.
        for (int n = 0; n < 5; ++n)
            qobject_cast<QLabel *>(labels[group * 5 + n])
                ->setText(QString::number(log.value(QString(volumeKeys[group]).arg(n))));
    }
    update();
}

void CalderDatalogging::fillUsageList(const QHash<QString, int> &log)
{
    // The former list has to go first, since a widget can hold only one layout.
    removeUsageList();
    auto *grid = new QGridLayout(ui->scrollAreaWidgetUsageTimes);
    grid->setObjectName("gridLayoutUsageTimes");
    // The rows keep their height: the list scrolls instead.
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    ui->gridLayoutUsageTimes = grid;
    // Row 0 holds the latest use. Captions count from 1 but keys from 0, so row 2 is captioned "3"
    // and shows "usage_buffer2".
    for (int r = 0; r < usageEntries; ++r) {
        const QString caption = r == 0 ? "1 (Most Recent)"
            : r == usageEntries - 1    ? "16 (Least Recent)"
                                       : QString::number(r + 1);
        auto *label = new QLabel(caption, ui->scrollAreaWidgetUsageTimes);
        auto *value = new QLineEdit(QString::number(log.value(QString("usage_buffer%1").arg(r))),
            ui->scrollAreaWidgetUsageTimes);
        value->setReadOnly(true);
        label->setAlignment(Qt::AlignHCenter);
        value->setAlignment(Qt::AlignHCenter);
        grid->addWidget(label, r, 0);
        grid->addWidget(value, r, 1);
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
}

void CalderDatalogging::removeUsageList()
{
    if (!ui->gridLayoutUsageTimes)
        return;
    // Deleting a layout leaves its widgets alive, so they are deleted separately. Only direct
    // children are taken, because each deletes its own children and a full search would delete
    // those twice.
    qDeleteAll(ui->scrollAreaWidgetUsageTimes->findChildren<QWidget *>(
        QString(), Qt::FindDirectChildrenOnly));
    delete ui->gridLayoutUsageTimes;
    // A null pointer marks the list as removed, so a second call returns at once.
    ui->gridLayoutUsageTimes = nullptr;
}

// A log that cannot be read keeps the slot's last reading; the status bar
// says so.
void CalderDatalogging::readDataLogs()
{
    QStringList failed;
    // Both slots are read, whichever is shown. A slot whose ampType is -1 is passed over and does
    // not count as failed.
    for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
        if (amp->ampType() != -1 && amp->readDataLog() == -1)
            failed << (amp == &glb_data.ha1 ? slot0SideName : slot1SideName);
    }
    updateData();
    if (!failed.isEmpty())
        glb_data.screens().statusMessage(
            tr("The data log of the %1 instrument could not be read: it shows its last reading.")
                .arg(failed.join(tr(" and "))),
            30000);
}

void CalderDatalogging::on_readDatalogPB_clicked()
{
    // The instrument's log page only: a read of the whole instrument would put
    // its programs over edits not yet written. The data log read that follows
    // tells a log that cannot be read.
    if (shownAmp().ampType() != -1)
        static_cast<void>(shownAmp().readCalderPage1());
    // Set before set_readDatalogPB_text below, which takes the button's caption and the state of
    // the fields from it.
    glb_data.calderDatalogRead[shownSlot()] = true;
    readDataLogs();
    set_readDatalogPB_text();
}

void CalderDatalogging::set_readDatalogPB_text()
{
    // The flag is kept per slot, so changing the side can turn "Refresh" back into "Read".
    const bool read = glb_data.calderDatalogRead[shownSlot()];
    ui->readDatalogPB->setText(read ? "Refresh" : "Read");
    for (QWidget *area :
        std::initializer_list<QWidget *> { ui->frameRawData, ui->scrollAreaWidgetUsageTimes }) {
        for (QLineEdit *field : area->findChildren<QLineEdit *>())
            field->setEnabled(read);
    }
}

void CalderDatalogging::on_comboBoxLeftOrRight_currentIndexChanged(int)
{
    set_readDatalogPB_text();
    updateData();
}

void CalderDatalogging::on_cbFilterAll_clicked()
{
    applyAllFilter(*ui->cbFilterAll, filterKeys, groupFilters());
    // Needed after the boxes have changed, to enable the fields of the checked groups.
    updateData();
}

void CalderDatalogging::on_cbFilterUsage_clicked()
{
    // Unchecking by code emits no clicked signal, so on_cbFilterAll_clicked does not run and the
    // other group filters keep their state.
    ui->cbFilterAll->setChecked(false);
    // Disabled first in any case: updateData enables the fields again when the box is now checked,
    // so they end up following the box.
    enableFields(usageFields(), false);
    updateData();
}

void CalderDatalogging::on_cbFilterBatteryLife_clicked()
{
    ui->cbFilterAll->setChecked(false);
    enableFields(batteryFields(), false);
    updateData();
}

void CalderDatalogging::on_cbFilterUsageBuffer_clicked()
{
    // This group has no fields to enable or disable, unlike usage and battery life.
    ui->cbFilterAll->setChecked(false);
    updateData();
}

void CalderDatalogging::on_cbFilterVANoise_clicked()
{
    ui->cbFilterAll->setChecked(false);
    updateData();
}

QList<QCheckBox *> CalderDatalogging::groupFilters() const
{
    return { ui->cbFilterUsage, ui->cbFilterUsageBuffer, ui->cbFilterBatteryLife,
        ui->cbFilterVANoise };
}

void CalderDatalogging::restoreEventFilterState()
{
    restoreCheckStates(filterKeys, groupFilters());
}

void CalderDatalogging::on_resetBatteryPB_clicked()
{
    // Changes the screen only. dataLog keeps its figures, and the next updateData shows them
    // again; the same holds for the other group resets.
    for (QLineEdit *field : batteryFields())
        field->setText("0");
}

void CalderDatalogging::on_resetUsagePB_clicked()
{
    for (QLineEdit *field : usageFields())
        field->setText("0");
}

void CalderDatalogging::on_resetUsageBufferPB_clicked()
{
    // Takes the whole list away instead of writing zeros; the next updateData builds it anew.
    removeUsageList();
}

void CalderDatalogging::on_resetVolAmbientPB_clicked()
{
    for (QWidget *label : volumeLabels())
        qobject_cast<QLabel *>(label)->setText("0");
}

void CalderDatalogging::clearBoxes()
{
    on_resetBatteryPB_clicked();
    on_resetUsagePB_clicked();
    on_resetUsageBufferPB_clicked();
    on_resetVolAmbientPB_clicked();
}

// The figures are cleared only once the instrument has cleared its log: a No
// or a refused reset (which is told) leaves what the log holds on the screen.
void CalderDatalogging::on_resetAllPB_clicked()
{
    resetData();
}

void CalderDatalogging::resetData()
{
    if (!confirmDataLogReset("Data Logging", tr("Datalogging: Are you sure?"),
            tr("All previous Datalogging info will be lost.\n\nAre you sure you want to "
               "continue?")))
        return;
    if (resetDataLog(shownAmp()))
        clearBoxes();
    // Runs whether or not the reset succeeded, so the page ends up showing what dataLog holds now,
    // and the list that clearBoxes removed is built again.
    updateData();
}

void CalderDatalogging::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // With a selection that is not allowed, the sides are not listed and the page stays as it was.
    if (!binauralSelectionAllowsPage(tr("Instrument Selection Problem"),
            tr("In binaural Instrument Selection, both R/L sides must be either "
               "simulated or live, but not mixed.")))
        return;
    // Comes before the button text, which depends on shownSlot and so on the side names.
    fillSideCombo();
    set_readDatalogPB_text();
}

void CalderDatalogging::fillSideCombo()
{
    // Slot 0 is the left side when the left ear comes first, otherwise the right. The names are
    // translated texts, so a change of language makes them out of date.
    slot0SideName = leftEarFirst() ? tr("Left") : tr("Right");
    slot1SideName = leftEarFirst() ? tr("Right") : tr("Left");
    listInstrumentSides(*ui->comboBoxLeftOrRight, slot0SideName, slot1SideName);
}

// Retranslating puts the form's own side entries and sample texts back: the
// side list is made again from the slots, on the side shown before, and the
// figures are shown again.
void CalderDatalogging::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // Taken before retranslateUi, which changes the selector's text that shownSlot compares.
    const int slot = shownSlot();
    // The names are empty until the page has listed its sides; then there is no selection to bring
    // back and retranslating is enough.
    const bool listed = !slot0SideName.isEmpty();
    ui->retranslateUi(this);
    if (!listed)
        return;
    fillSideCombo();
    // findText gives -1 for a side that is not listed, and qMax turns that into the first entry.
    ui->comboBoxLeftOrRight->setCurrentIndex(qMax(0,
        ui->comboBoxLeftOrRight->findText(
            slot == 0 ? slot0SideName : slot1SideName, Qt::MatchExactly)));
    set_readDatalogPB_text();
    updateData();
}
