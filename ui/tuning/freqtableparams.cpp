// The Other Params tab of the fitting table: one row per further program
// parameter of the family (the catalogue's fitting parameters listed by
// default), showing the label of its value, or of the position of the trimmer
// that controls it on the trimmer's colour.
#include "ui/tuning/freqtable.h"

#include <QCoreApplication>
#include <QTableWidget>

#include "catalogue/ampparameters.h"
#include "catalogue/ampparamlookups.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "ui_freqtable.h"

// The compression mode of some families holds one value for all programs in
// the configuration.
bool freqTable::isConfigWideKey(const QString &key) const
{
    const char *configWide = familyValues(amp->ampType()).configWideKey;
    return *configWide && key == QLatin1String(configWide);
}

int freqTable::otherParamValue(const QString &key) const
{
    return isConfigWideKey(key) ? amp->get_a_config(key) : amp->get_current_param(key);
}

// Filled on the Other Params tab, so that the rows have the size they are
// shown with; the tab shown before comes back at the end.
void freqTable::fillOtherParamsTable()
{
    otherParamsKeys.clear();
    const int shownTab = ui->tabWidget->currentIndex();
    if (hasChannelLayout())
        ui->tabWidget->setCurrentIndex(paramsTab());
    QTableWidget *table = ui->tableParams;
    table->setColumnCount(1);
    QStringList rowLabels;
    for (const AmpParameter &record : ampParameters) {
        if (record.ampType == -1)
            break;
        if (record.ampType == amp->ampType() && record.paramClass == 1 && record.printFlag == 1)
            appendOtherParamsRow(record, rowLabels);
    }
    table->setVerticalHeaderLabels(rowLabels);
    table->setHorizontalHeaderLabels({ "   " + tr("Value", "Program Parameter Value") + "   " });
    table->resizeColumnsToContents();
    table->horizontalHeader()->setStretchLastSection(true);
    table->resizeRowsToContents();
    shareOtherParamsHeight();
    table->setWordWrap(true);
    table->resizeRowsToContents();
    ui->tabWidget->setCurrentIndex(shownTab);
}

// The new row shows the catalogue's own label of the stored value.
void freqTable::appendOtherParamsRow(const AmpParameter &record, QStringList &rowLabels)
{
    QTableWidget *table = ui->tableParams;
    const int row = table->rowCount();
    table->insertRow(row);
    auto *item = new QTableWidgetItem(record.valueLabels.value(otherParamValue(record.key)));
    item->setTextAlignment(Qt::AlignCenter);
    table->setItem(row, 0, item);
    rowLabels << QCoreApplication::translate(
        "AmpParameter", record.displayName.toUtf8().constData());
    otherParamsKeys << record.key;
}

// A few rows share the table's height.
void freqTable::shareOtherParamsHeight()
{
    QTableWidget *table = ui->tableParams;
    const int rows = table->rowCount();
    if (rows < 1 || rows > 4)
        return;
    const int height = (table->height() - table->horizontalHeader()->height()) / rows;
    if (height > 0)
        table->verticalHeader()->setDefaultSectionSize(height);
}

void freqTable::updateOtherParamsTable()
{
    QTableWidget *table = ui->tableParams;
    const bool trimmers = amp->hasTrimmers();
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString key = otherParamsKeys.value(row);
        QTableWidgetItem *item = table->item(row, 0);
        if (key.isEmpty() || !item)
            continue;
        int value = otherParamValue(key);
        if (trimmers && isMappedToTrimmer(key)) {
            if (!amp->noLiveInstrument)
                value = trimmerPosition(mappedTrimmer);
            const QColor colour = trimmerColor(mappedTrimmer);
            item->setBackground(colour);
            if (colour == QColor("yellow"))
                item->setForeground(QColor("black"));
        }
        item->setText(ampParamValueLabel(amp->ampType(), key, value));
        table->resizeRowToContents(row);
    }
}

void freqTable::refreshOtherParams()
{
    if (currentTable() != ui->tableParams)
        return;
    rebuildLayout();
    updateOtherParamsTable();
}

void freqTable::fitOtherParamsRows()
{
    ui->tableParams->resizeRowsToContents();
}
