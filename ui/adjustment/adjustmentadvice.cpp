// The fitting adviser's advice: the fitting-advice file read into the advice
// tables, the three trees filled from them, and what choosing an item in a
// tree does to the others, the caption and the apply buttons.
#include "ui/adjustment/adjustment.h"

#include <QDomDocument>
#include <QFile>

#include "app/quilldata.h"
#include "files/xmlprepass.h"
#include "ui_adjustment.h"

namespace {

// Between the parts of a key: no attribute text of an advice file holds it,
// so two families' descriptions never meet under one key.
const QChar keySeparator(0x1f);

QList<QDomElement> childrenNamed(const QDomNode &parent, const QString &name)
{
    QList<QDomElement> found;
    for (QDomNode node = parent.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isElement() && node.nodeName() == name)
            found.append(node.toElement());
    }
    return found;
}

QString chosenAdviceFile(const QString &fileName)
{
    if (QFile::exists(fileName))
        return fileName;
    if (QFile::exists("fitting-advice_en.xml"))
        return "fitting-advice_en.xml";
    return "fitting-advice.xml";
}

void addItems(QTreeWidget *tree, const QStringList &texts)
{
    for (const QString &text : texts)
        tree->addTopLevelItem(new QTreeWidgetItem(QStringList{text}));
}

} // namespace

QString Adjustment::adviceKey(const QString &ampType, const QString &text, const QString &name)
{
    QString key = ampType + keySeparator + text;
    if (!name.isNull())
        key += keySeparator + name;
    return key;
}

// Every read starts from empty tables, so the trees show the advice of the
// file just read and nothing of an earlier one.
void Adjustment::readFittingAdvice(const QString &fileName)
{
    // A refused file reads as no file; a malformed one gives what the parser
    // built before the error.
    QDomDocument document;
    XmlPrePass::parseFileUpToError(chosenAdviceFile(fileName), {XmlPrePass::settingsFileLength}, false, document);
    for (auto *table : {&situationsByCategory, &observationsByAmpType, &solutionsByObservation,
                        &adjustmentNamesBySolution})
        table->clear();
    for (auto *table : {&situationFiles, &alternateDescriptions, &solutionCaptions, &adjustmentValues,
                        &adjustmentActions})
        table->clear();
    categoryList.clear();
    const QDomElement root = document.documentElement();
    for (QDomNode node = root.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        if (element.isNull())
            continue;
        if (element.tagName() == QLatin1String("fitting-advice"))
            readAdviceSet(element);
        else if (element.tagName() == QLatin1String("category"))
            readCategory(element);
    }
}

void Adjustment::readAdviceSet(const QDomElement &set)
{
    const QString ampType = set.attribute("amptype");
    observationsByAmpType[ampType].clear();
    for (QDomNode node = set.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QString name = node.nodeName();
        if (!node.isElement())
            continue;
        if (name == QLatin1String("observationlist")) {
            for (const QDomElement &observation : childrenNamed(node, "observation")) {
                const QString description = observation.attribute("description");
                observationsByAmpType[ampType].append(description);
                QStringList &solutions = solutionsByObservation[adviceKey(ampType, description)];
                solutions.clear();
                for (const QDomElement &solution : childrenNamed(observation, "solution")) {
                    solutions.append(solution.attribute("description"));
                    alternateDescriptions[adviceKey(ampType, solution.attribute("description"))] =
                        solution.attribute("alternate_description");
                }
            }
        } else if (name == QLatin1String("solution_caption_list")) {
            for (const QDomElement &solution : childrenNamed(node, "solution"))
                solutionCaptions[adviceKey(ampType, solution.attribute("description"))] = solution.attribute("caption");
        } else if (name == QLatin1String("adjustmentlist")) {
            for (const QDomElement &solution : childrenNamed(node, "solution"))
                readAdjustments(ampType, solution);
        }
    }
}

void Adjustment::readAdjustments(const QString &ampType, const QDomElement &solution)
{
    const QString description = solution.attribute("description");
    QStringList &names = adjustmentNamesBySolution[adviceKey(ampType, description)];
    names.clear();
    for (const QDomElement &adjustment : childrenNamed(solution, "adjustment")) {
        const QString name = adjustment.attribute("name");
        names.append(name);
        const QString key = adviceKey(ampType, description, name);
        adjustmentValues[key] = adjustment.text().trimmed();
        adjustmentActions[key] = adjustment.attribute("action");
    }
}

void Adjustment::readCategory(const QDomElement &category)
{
    const QString name = category.attribute("name");
    categoryList.append(name);
    QStringList &situations = situationsByCategory[name];
    situations.clear();
    for (const QDomElement &situation : childrenNamed(category, "situation")) {
        situations.append(situation.attribute("description"));
        situationFiles[situation.attribute("description")] = situation.attribute("filename");
    }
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
            auto *item = new QTreeWidgetItem(QStringList{category});
            for (const QString &situation : situationsByCategory.value(category))
                item->addChild(new QTreeWidgetItem(QStringList{situation}));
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
        addItems(ui->treeSuggestion, solutionsByObservation.value(adviceKey(ampTypeKey, observation->text(0))));
    }
}

void Adjustment::setApplyButtons(bool visible, bool enabled)
{
    for (QPushButton *button : {ui->butBoth, ui->butLeft, ui->butRight}) {
        button->setVisible(visible);
        button->setEnabled(enabled);
    }
}

void Adjustment::disableApplyButtons()
{
    for (QPushButton *button : {ui->butBoth, ui->butLeft, ui->butRight})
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
