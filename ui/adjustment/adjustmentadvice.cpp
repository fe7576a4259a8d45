// The fitting adviser's advice: the fitting-advice file read into the advice
// tables (files/fittingadvicefile.cpp), the three trees filled from them, and
// what choosing an item in a tree does to the others, the caption and the
// apply buttons.
#include "ui/adjustment/adjustment.h"

#include "ui_adjustment.h"

namespace
{

void addItems(QTreeWidget *tree, const QStringList &texts)
{
    for (const QString &text : texts)
        tree->addTopLevelItem(new QTreeWidgetItem(QStringList { text }));
}

} // namespace

// Every read starts from empty tables, so the trees show the advice of the
// file just read and nothing of an earlier one. A refused file reads as no
// file, and the adviser reports no trouble with its file.
void Adjustment::readFittingAdvice(const QString &fileName)
{
    static_cast<AdviceTables &>(*this) = FittingAdviceFile::read(fileName);
}

QString Adjustment::situationFileName(const QString &name) const
{
    const auto file = situationFiles.constFind(name);
    if (file != situationFiles.constEnd())
        return file.value();
    const QString description = situationFiles.key(name);
    return description.isNull() ? name : description;
}

// A tree that holds items already is left as it is.
void Adjustment::fillAdviceTrees()
{
    if (ui->treeSituation->topLevelItemCount() == 0) {
        ui->treeSituation->clear();
        for (const QString &category : categoryList) {
            auto *item = new QTreeWidgetItem(QStringList { category });
            for (const QString &situation : situationsByCategory.value(category))
                item->addChild(new QTreeWidgetItem(QStringList { situation }));
            ui->treeSituation->addTopLevelItem(item);
        }
    }
    if (ui->treeObservations->topLevelItemCount() == 0) {
        ui->treeObservations->clear();
        addItems(ui->treeObservations, observationsByAmpType.value(ampTypeKey));
    }
    QTreeWidgetItem *observation = ui->treeObservations->currentItem();
    if (!ui->treeSuggestion->currentItem() && observation) {
        ui->treeSuggestion->clear();
        addItems(ui->treeSuggestion,
            solutionsByObservation.value(adviceKey(ampTypeKey, observation->text(0))));
    }
}

void Adjustment::setApplyButtons(bool visible, bool enabled)
{
    for (QPushButton *button : { ui->butBoth, ui->butLeft, ui->butRight }) {
        button->setVisible(visible);
        button->setEnabled(enabled);
    }
}

void Adjustment::disableApplyButtons()
{
    for (QPushButton *button : { ui->butBoth, ui->butLeft, ui->butRight })
        button->setEnabled(false);
}

void Adjustment::on_treeSituation_itemSelectionChanged()
{
    if (QTreeWidgetItem *item = ui->treeSituation->currentItem())
        item->setExpanded(true);
    ui->labelModificationDescription->setText(QString());
    ui->treeObservations->clear();
    ui->treeSuggestion->clear();
    fillAdviceTrees();
    disableApplyButtons();
}

void Adjustment::on_treeObservations_itemSelectionChanged()
{
    ui->treeSuggestion->clear();
    ui->labelModificationDescription->setText(QString());
    fillAdviceTrees();
    disableApplyButtons();
}

void Adjustment::on_treeSuggestion_itemSelectionChanged()
{
    fillAdviceTrees();
    QTreeWidgetItem *current = ui->treeSuggestion->currentItem();
    if (!current)
        return;
    const QString key = adviceKey(ampTypeKey, current->text(0));
    if (alternateDescriptions.value(key) == QLatin1String("HI")) {
        setApplyButtons(false, false);
    } else if (isPresent(0) && isPresent(1)) {
        setApplyButtons(true, true);
    } else {
        QPushButton *apply = isPresent(0) ? ui->butLeft : ui->butRight;
        apply->setVisible(true);
        apply->setEnabled(true);
    }
    ui->labelModificationDescription->setText(solutionCaptions.value(key));
}

void Adjustment::on_treeSituation_itemDoubleClicked(QTreeWidgetItem *item, int)
{
    if (item)
        item->setSelected(true);
}
