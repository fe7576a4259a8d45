// The instrument screen's model trees, the choice of a model per side, the
// product view and the model look-ups that the rest of the program makes.
#include "ui/instrument/instrument.h"

#include <algorithm>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>

#include "app/desktoplink.h"
#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/tuning/tuninggraph.h"
#include "ui_instrument.h"
#include "ui_instrumentselector.h"

namespace
{

// The pictures and pages of the specification view live here.
QString productFolder()
{
    return QDir::currentPath() + "/images/products/";
}

// The folder ends in a slash, so a relative link resolves inside it; without the slash, QUrl would
// replace the last part "products" with the link.
QUrl productBase()
{
    return QUrl::fromLocalFile(productFolder());
}

// The tree deletes a row's button or box only later: it disappears at once.
void hideRowWidgets(QTreeWidget *tree)
{
    // Column 2 is the one that carries an info button or a model box; rows without a widget there
    // give null and are passed over.
    for (QTreeWidgetItemIterator row(tree); *row; ++row) {
        if (QWidget *widget = tree->itemWidget(*row, 2))
            widget->hide();
    }
}

bool isModelRow(const QTreeWidgetItem *row)
{
    // Family rows are built with a name alone, while a model row also has its style in column 1,
    // so this text tells them apart. A null row counts as no model.
    return row && !row->text(1).isEmpty();
}

QTreeWidgetItem *familyRow(QTreeWidget *tree, const QString &family)
{
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(0) == family)
            return tree->topLevelItem(i);
    }
    // Passing the tree as parent appends the row at the top level and gives the tree its
    // ownership.
    auto *row = new QTreeWidgetItem(tree, QStringList { family });
    return row;
}

// A link of a specification page that may leave the program: a web or mail
// address, or a document or picture inside the product folder.
bool isOpenableLink(const QUrl &link)
{
    if (link.scheme() == "http" || link.scheme() == "https" || link.scheme() == "mailto")
        return true;
    if (!link.isLocalFile())
        return false;
    static const QStringList types { "pdf", "htm", "html", "txt", "png", "jpg", "jpeg", "gif",
        "bmp", "svg" };
    const QFileInfo file(link.toLocalFile());
    // Canonical paths have links and ".." resolved, so a link inside the folder that points
    // elsewhere fails the prefix test. A missing folder gives an empty path, which must be ruled
    // out because the prefix would then be just "/". The added slash keeps a neighbour such as
    // "products2" from matching "products".
    const QString folder = QFileInfo(productFolder()).canonicalFilePath();
    return file.exists() && !folder.isEmpty() && file.canonicalFilePath().startsWith(folder + "/")
        && types.contains(file.suffix().toLower());
}

} // namespace

QString Instrument::familyModelText(int side) const
{
    return side == 0 ? ModelLibrary::modelKey(familyLeft, modelLeft)
                     : ModelLibrary::modelKey(familyRight, modelRight);
}

bool Instrument::isModelIdKnown(int modelId) const
{
    return library.isModelIdKnown(modelId);
}

bool Instrument::isAnyModelSelected() const
{
    return !modelLeft.isEmpty() || !modelRight.isEmpty();
}

// Sets only the side's family and model names from the id the instrument reports; an unknown id
// clears both. The slot's own values are left for copyModelValues.
void Instrument::selectDetectedModel(GenericAmp &instrument)
{
    const int s = instrument.getEarIndex() == 0 ? 0 : 1;
    const int modelId = instrument.getModelId();
    const QString key
        = library.isModelIdKnown(modelId) ? library.modelNameForId(modelId) : QString();
    const QString family = library.familyByKey.value(key);
    familyOf(s) = key.isEmpty() ? QString() : family;
    // A key is the family, four separating characters, then the model: with a family of 5
    // characters the model starts at index 9.
    modelOf(s) = key.isEmpty() ? QString() : key.mid(family.length() + 4);
}

void Instrument::selectModelOfInstrument(const QString &, int side)
{
    const int s = side == 0 ? 0 : 1;
    // The choice must be set first: the three steps after it all read the side's family and model.
    selectDetectedModel(glb_data.slot(s));
    copyModelValues(s);
    fillModelTree(s, treeOf(s));
    formOf(s)->labelProductModelName->setText(familyModelText(s));
}

// The chosen model's transducers, gains and serial-number style into its slot.
void Instrument::copyModelValues(int side)
{
    const QString key = familyModelText(side);
    GenericAmp &amp = glb_data.slot(side);
    amp.microphoneName = library.micByKey.value(key);
    amp.receiverName = library.receiverByKey.value(key);
    amp.telecoilName = library.telecoilByKey.value(key);
    // Gains are kept as text in the library: " 12 " becomes 12, and a missing entry or a text that
    // is no whole number becomes 0.
    amp.preampGain = library.preampGainByKey.value(key).trimmed().toInt();
    amp.telecoilPreampGain = library.telecoilPreampGainByKey.value(key).trimmed().toInt();
    amp.serialNumberStyle = library.serialStyleByKey.value(key);
}

// Rebuilds the side's tree from the library and makes the row of the current choice current again.
// Family and model names must already be set, since rowOfChoice looks for them.
void Instrument::fillModelTree(int side, QTreeWidget *tree)
{
    const int s = side == 0 ? 0 : 1;
    GenericAmp &amp = glb_data.slot(s);
    // The info row dies with the rows: forget it, and let no row become
    // current while they go.
    infoItemOf(s) = nullptr;
    hideRowWidgets(tree);
    {
        const QSignalBlocker quiet(tree);
        tree->clear();
    }
    tree->setColumnCount(2);
    const int modelId = amp.getModelId();
    // An unknown id leaves the key null and the link empty, and with an empty link no model is
    // collected for reprogramming.
    const QString ownKey
        = library.isModelIdKnown(modelId) ? library.modelNameForId(modelId) : QString();
    const QString ownLink = ownKey.isNull() ? QString() : library.modelLinkByKey.value(ownKey);
    // Three labels widen the tree to three columns; the untitled third one holds the info button
    // or the box of linked models.
    tree->setHeaderLabels({ tr("Name"), tr("Type"), QString() });
    // Sorts the library's own list in place. Family rows are appended when their first key turns
    // up, so this order is also the order of the tree.
    std::sort(library.modelKeys.begin(), library.modelKeys.end());
    QStringList linked;
    for (const QString &key : qAsConst(library.modelKeys)) {
        const int keyId = library.modelIdByKey.value(key);
        // Models that share the link of the instrument's own model are the ones it can be
        // reprogrammed to. They are collected before the filter below, which would otherwise drop
        // them for a connected instrument.
        if (!ownLink.isEmpty() && library.modelLinkByKey.value(key) == ownLink
            && keyId != modelId) {
            // The heading takes index 0, which changeModelId treats as no choice: with two linked
            // models, indexes 1 and 2 are the real ones.
            if (linked.isEmpty())
                linked << tr("Reprogram instrument");
            linked << key;
        }
        // A connected instrument of a known type lists only its own model; a simulated side or one
        // without a type lists the whole library.
        if (amp.ampType() != -1 && !amp.noLiveInstrument && keyId != modelId)
            continue;
        const QString family = library.familyByKey.value(key);
        new QTreeWidgetItem(familyRow(tree, family),
            QStringList { key.mid(family.length() + 4), library.styleByKey.value(key) });
    }
    QTreeWidgetItem *chosen = rowOfChoice(tree, familyOf(s), modelOf(s));
    if (chosen) {
        // Signals are open again here, so a connected selection handler runs and can put the info
        // button in column 2. The box has to come after it, as it takes the same cell.
        tree->setCurrentItem(chosen);
        if (!linked.isEmpty() && !amp.noLiveInstrument)
            addLinkedModelBox(s, chosen, linked);
    }
    if (glb_data.manufacturerId() != 39) {
        tree->expandAll();
        for (int column = 0; column < 3; ++column)
            tree->resizeColumnToContents(column);
    }
}

// The first row named like the model after the first row named like the
// family, in tree order; none when the side has no choice.
QTreeWidgetItem *Instrument::rowOfChoice(
    QTreeWidget *tree, const QString &family, const QString &model) const
{
    if (family.isEmpty() && model.isEmpty())
        return nullptr;
    bool familySeen = false;
    for (QTreeWidgetItemIterator row(tree); *row; ++row) {
        // The model is tested before the family is marked as seen, so a family row is not taken
        // for a model of the same name: with family "A" and model "A" the top row only sets the
        // flag and its child is returned.
        if (familySeen && (*row)->text(0) == model)
            return *row;
        if ((*row)->text(0) == family)
            familySeen = true;
    }
    return nullptr;
}

void Instrument::addLinkedModelBox(int side, QTreeWidgetItem *row, const QStringList &entries)
{
    auto *box = new QComboBox;
    // The side travels in the object name, because the signal carries only the chosen text;
    // changeModelId reads the digit back from it.
    box->setObjectName(QString("linkedComboBox%1").arg(side));
    box->setLayoutDirection(Qt::LayoutDirectionAuto);
    box->addItems(entries);
    connect(box, &QComboBox::textActivated, this, &Instrument::changeModelId);
    if (QWidget *info = treeOf(side)->itemWidget(row, 2))
        info->hide();
    // The tree takes ownership of the box. When the row is the remembered info row, the next
    // rowChanged hides and removes the box just as it does the button.
    treeOf(side)->setItemWidget(row, 2, box);
}

void Instrument::whenLeft_on_treeWidgetInstrumentModelChoices_itemSelectionChanged()
{
    rowChanged(0);
}

void Instrument::whenRight_on_treeWidgetInstrumentModelChoices_itemSelectionChanged()
{
    rowChanged(1);
}

// Moves the info button to the new current row and, for a model row, makes that model the side's
// choice. A family row only opens or closes and leaves the earlier choice in place.
void Instrument::rowChanged(int side)
{
    QTreeWidget *tree = treeOf(side);
    GenericAmp &amp = glb_data.slot(side);
    if (QTreeWidgetItem *row = tree->currentItem()) {
        // The old widget goes before a new one is set, which also covers the same row being
        // reported twice. The remembered row may have no widget left after a family row was
        // current; itemWidget then gives null.
        if (QTreeWidgetItem *previous = infoItemOf(side)) {
            if (QWidget *info = tree->itemWidget(previous, 2))
                info->hide();
            tree->removeItemWidget(previous, 2);
        }
        if (isModelRow(row)) {
            infoItemOf(side) = row;
            auto *info = new QPushButton("i");
            info->setFixedSize(30, 22);
            connect(info, &QPushButton::clicked, this,
                side == 0 ? &Instrument::btnLeftInfo_clicked : &Instrument::btnRightInfo_clicked);
            tree->setItemWidget(row, 2, info);
            // Has to come before copyModelValues, which looks up its values by the family and
            // model names set here.
            rowActivated(side, row);
            copyModelValues(side);
            amp.setFullSerialNumber();
            if (glb_mainWindow)
                glb_mainWindow->updateWindowTitle();
            coverRangeGraph(side)->update();
        } else {
            row->setExpanded(glb_data.manufacturerId() != 39);
            frameSpecs->hide();
        }
    }
    if (!glb_mainWindow)
        return;
    enableDataLogButton();
    glb_mainWindow->enableMainButtonsAfterDetect();
}

// The button opens the log of whichever slot keeps one, not only of the side
// chosen last.
void Instrument::enableDataLogButton()
{
    // Uses the main window without a test, so the caller must have made sure that it exists, as
    // rowChanged does.
    if (familyValues(glb_data.ha1.ampType()).eventDataLog
        || familyValues(glb_data.ha2.ampType()).eventDataLog)
        glb_mainWindow->showDatallogingButton();
    else
        glb_mainWindow->hideDatallogingButton();
}

void Instrument::whenLeft_on_treeWidgetInstrumentModelChoices_itemActivated(
    QTreeWidgetItem *item, int)
{
    rowActivated(0, item);
}

void Instrument::whenRight_on_treeWidgetInstrumentModelChoices_itemActivated(
    QTreeWidgetItem *item, int)
{
    rowActivated(1, item);
}

void Instrument::rowActivated(int side, QTreeWidgetItem *item)
{
    // The family name is read from the parent, so a row without one cannot be a choice.
    if (!isModelRow(item) || !item->parent())
        return;
    // Compared before the new name is stored: a page of another model is closed, while activating
    // the same model again leaves it open.
    if (item->text(0) != modelOf(side))
        frameSpecs->hide();
    modelOf(side) = item->text(0);
    familyOf(side) = item->parent()->text(0);
    const QString key = familyModelText(side);
    formOf(side)->labelProductModelName->setText(key);
    webViewProductSpecs->document()->setBaseUrl(productBase());
    webViewProductSpecs->setSearchPaths({ productFolder() });
    webViewProductSpecs->setHtml(library.specificationByKey.value(key));
    glb_data.slot(side).setAmpType(library.ampTypeByKey.value(key));
    // Taken after the type is set, for the same slot; an empty text means there is nothing to
    // tell.
    const QString libraryProblem = libraryNotice.take(glb_data.slot(side));
    if (!libraryProblem.isEmpty())
        glb_data.screens().warning(
            "Driver library problem", tr("Driver library"), libraryProblem, false);
    if (glb_mainWindow)
        glb_mainWindow->updateWindowTitle();
    const QStringList receivers = glb_data.multipleReceiverModels.value(key);
    // The legend depends on the first entry only: " 1" shows it, while another number or a missing
    // list hides it. The empty test comes first because first() needs at least one entry.
    showFittingRangeLegend(!receivers.isEmpty() && receivers.first().trimmed().toInt() == 1, side);
}

void Instrument::whenLeft_treeWidgetInstrumentModelChoices_itemDoubleClicked(QTreeWidgetItem *, int)
{
    showProductSpecs(0);
}

void Instrument::whenRight_treeWidgetInstrumentModelChoices_itemDoubleClicked(
    QTreeWidgetItem *, int)
{
    showProductSpecs(1);
}

void Instrument::btnLeftInfo_clicked()
{
    toggleProductSpecs(0);
}

void Instrument::btnRightInfo_clicked()
{
    toggleProductSpecs(1);
}

void Instrument::toggleProductSpecs(int side)
{
    // Either side's button closes a visible page: with the left page open, the right button first
    // closes it and only a second click shows the right one.
    if (frameSpecs->isVisible())
        frameSpecs->hide();
    else
        showProductSpecs(side);
}

void Instrument::showProductSpecs(int side)
{
    if (side != 0 && side != 1)
        return;
    // Without a current row, or with a family row, there is no page to show. The page itself is
    // looked up by the side's stored choice, not by the row's text.
    if (!isModelRow(treeOf(side)->currentItem()))
        return;
    webViewProductSpecs->document()->setBaseUrl(productBase());
    webViewProductSpecs->setSearchPaths({ productFolder() });
    webViewProductSpecs->setHtml(library.specificationByKey.value(familyModelText(side)));
    // Set while the frame is hidden, since Qt applies a changed modality only when a window is
    // shown again.
    frameSpecs->setWindowModality(Qt::WindowModal);
    frameSpecs->show();
}

// A page's links come from the configuration file: only web and mail
// addresses and documents or pictures of the product folder are handed to the
// desktop; anything else (programs, other files) is refused.
void Instrument::linkClickedSlot(const QUrl &url)
{
    // A relative link such as "manual.pdf" becomes a file of the product folder, while an absolute
    // address stays as it is. The check works on the resolved link, so "../" cannot lead out
    // unnoticed.
    const QUrl link = productBase().resolved(url);
    if (!isOpenableLink(link)) {
        Log("instrument.log", 4) << "linkClickedSlot(): refused " << link.toString();
        return;
    }
    openDesktopLink(link);
}
