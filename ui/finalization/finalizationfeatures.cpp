// The "Configuration Features" rows of a finalization page: one label and one
// combo box per configuration parameter of the family, filtered by the model's
// list, with the family rules that hide, disable, rename or refill rows by the
// instrument's other settings; and the choice that writes a value.
#include "ui/finalization/finalization.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>

#include "app/log.h"
#include "app/quilldata.h"
#include "catalogue/ampparameters.h"
#include "catalogue/ampparamlookups.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "ui/finalization/configfeature.h"
#include "ui/finalization/configfeaturetexts.h"
#include "ui/finalization/finalizationscreen.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/elidingcombobox.h"

namespace
{

QString catalogueText(const QString &source)
{
    return QCoreApplication::translate("AmpParameter", source.toUtf8().constData());
}

bool startsWithVc(const QString &key)
{
    return key.startsWith("VC", Qt::CaseInsensitive);
}

bool containsVc(const QString &key)
{
    return key.contains("VC", Qt::CaseInsensitive);
}

void replaceEntries(QComboBox *combo, const QStringList &entries)
{
    combo->clear();
    combo->addItems(entries);
}

void setNotActive(QComboBox *combo, int &index)
{
    replaceEntries(combo, ConfigFeatureTexts::notActiveTexts());
    index = 0;
}

} // namespace

void Finalization::populate_config_features()
{
    clearFeatureRows();
    const QStringList configured = amp->showInConfigEditor();
    QList<bool> found;
    for (int i = 0; i < configured.size(); ++i)
        found << false;
    for (const AmpParameter &record : ampParameters) {
        if (record.ampType == -1)
            break;
        if (record.ampType != amp->ampType() || record.paramClass != 2 || isExcluded(record))
            continue;
        const int row = featureRow(record, configured, found);
        if (row < 0 || (record.key == "VC_NumSteps" && cfg("VC_Mode") <= 0))
            continue;
        addFeatureRow(record, row);
    }
    reportMissingFeatures(configured, found);
}

// The old rows go once control is back in the event loop: a choice rebuilds
// the rows while its combo box is still delivering the choice.
void Finalization::clearFeatureRows()
{
    for (QLabel *label : qAsConst(featureLabels)) {
        featureGrid->removeWidget(label);
        label->hide();
        label->deleteLater();
    }
    for (QComboBox *combo : qAsConst(featureCombos)) {
        featureGrid->removeWidget(combo);
        combo->hide();
        combo->deleteLater();
    }
    featureLabels.clear();
    featureCombos.clear();
}

// Volume-control rows need a volume control, and some families leave out the
// rows of the volume-control mode not in use.
bool Finalization::isExcluded(const AmpParameter &record) const
{
    const QString &key = record.key;
    if (!startsWithVc(key))
        return false;
    if (!amp->hasVolumeControl())
        return true;
    const Family *family = familyOf(record.ampType);
    return family && family->vcModeLeavesOut && family->vcModeLeavesOut(*amp, key);
}

// The grid row of a record: its catalogue position when the model names no
// features, else its place in the model's list; -1 for no row.
int Finalization::featureRow(
    const AmpParameter &record, const QStringList &configured, QList<bool> &found) const
{
    if (configured.isEmpty()) {
        if (record.printFlag != 1
            || (record.key == "Noise_Level" && glb_data.manufacturerId() == 39))
            return -1;
        return int(&record - ampParameters.data());
    }
    const int position = configured.indexOf(record.key);
    if (position >= 0)
        found[position] = true;
    return position;
}

void Finalization::addFeatureRow(const AmpParameter &record, int row)
{
    const ConfigFeature feature(record.ampType, record.key, record.displayName, record.paramClass,
        amp->getEarIndex(), record.min, record.max, record.step, record.valueLabels);
    // A record without a step would divide by zero: it has its first entry only.
    int index = record.step != 0 ? (short(feature.value) - record.min) / record.step : 0;
    const bool vcRange = record.key == "VC_Stepsize" && cfg("VC_Mode") <= 0;
    auto *label = new QLabel(vcRange ? catalogueText(QT_TRANSLATE_NOOP("AmpParameter", "VC Range"))
                                     : catalogueText(record.displayName));
    featureGrid->addWidget(label, row, 0);
    featureLabels << label;
    // A long choice ("Press Tones with Min & Max Voice Prompts") ends in an
    // ellipsis within the page, whole in its tip and its list, where it made
    // the rows scroll sideways.
    auto *combo = new ElidingComboBox;
    combo->setObjectName("comboConfig<" + record.key + ">");
    combo->setFocusPolicy(Qt::NoFocus);
    for (const QString &entry : record.valueLabels)
        combo->addItem(catalogueText(entry));
    applyFamilyRules(record, label, combo, index);
    connect(combo, QOverload<int>::of(&QComboBox::activated), this,
        &Finalization::when_comboConfigFeature_activated);
    combo->setCurrentIndex(index < combo->count() ? index : -1);
    featureGrid->addWidget(combo, row, 1, 1, 2);
    featureCombos << combo;
}

void Finalization::applyFamilyRules(
    const AmpParameter &record, QLabel *label, QComboBox *combo, int &index)
{
    const int type = amp->ampType();
    const ScreenRules &family = familyValues(type).screens;
    const QString &key = record.key;
    if (family.autoSaveNamesVc && key == "Auto_Save")
        label->setText(amp->hasVolumeControl() && cfg("VC_Mode") != 0 ? tr("Auto Save Program & VC")
                                                                      : tr("Auto Save Program"));
    if (key == QLatin1String(family.programStartKey))
        replaceEntries(combo, ConfigFeatureTexts::programNumberTexts(amp->startUpProgramCount()));
    if (family.vcStepRange == VcStepRange::rocker && key == "VC_Range" && cfg("VC_MAP") == 3)
        replaceEntries(combo, ConfigFeatureTexts::cadmoStepRangeTexts());
    if (family.vcStepRange == VcStepRange::enabled && amp->isDigitalVC() && key == "VC_Range"
        && cfg("VC_MAP") == 1)
        replaceEntries(combo, ConfigFeatureTexts::tarnStepRangeTexts());
    if (family.stepSizeOfRange && key == "VC_Stepsize")
        replaceEntries(combo, getEG_VCRangeValues());
    if (family.vcStartBySource && key == "VC_Startup") {
        combo->setEnabled(!askFamily(&Family::configRowInactive, *amp, false, key));
        if (combo->isEnabled()) {
            replaceEntries(combo, getCadmoVCStart_ParamValues());
            clamp(key, combo, index);
        }
    }
    if (family.vcSources == VcSources::selected && !amp->isDigitalVC() && key == "VC_MAP"
        && combo->count() > 3)
        combo->removeItem(3);
    if (key == "PGM_Startup")
        combo->setEnabled(cfg("VC_Mode") > 0 && cfg("AutoSave_Enable") == 0);
    if (!combo->isEnabled())
        setNotActive(combo, index);
    if (family.velionVc && containsVc(key))
        applyVelionVcRules(key, combo, index);
    // On the finalization screen the rows that the settings make inactive go,
    // for the family that hides them.
    if (familyValues(record.ampType).screens.hidesInactiveRows && glb_mainWindow
        && glb_mainWindow->currentPage() == PageFinalization) {
        if (askFamily(&Family::configRowInactive, *amp, false, key)) {
            label->hide();
            combo->hide();
        }
        applyAutoSaveLabel(key, label);
    }
    if (familyValues(record.ampType).screens.autoSaveTakesStartups
        && (key == "VC_Startup" || key == "Program_StartUp")) {
        combo->setEnabled(cfg("Auto_Save") == 0);
        if (!combo->isEnabled()) {
            replaceEntries(
                combo, { catalogueText(QT_TRANSLATE_NOOP("AmpParameter", "NOT AVAILABLE")) });
            index = 0;
        }
    }
}

void Finalization::applyVelionVcRules(const QString &key, QComboBox *combo, int &index)
{
    const bool modeOn = cfg("VC_Mode") > 0;
    if (key == "VC_Prompt_Mode") {
        combo->setEnabled(modeOn);
        if (!modeOn) {
            setNotActive(combo, index);
            return;
        }
        replaceEntries(combo, getV8_VCPrompt_ParamValues());
        clamp(key, combo, index);
    } else if (key.contains("VC_Digital", Qt::CaseInsensitive) || key == "VC_StartUp"
        || key == "VC_Startup") {
        const bool enabled = modeOn && (key != "VC_Digital_Startup" || cfg("AutoSave_Enable") == 0);
        combo->setEnabled(enabled);
        if (!enabled) {
            setNotActive(combo, index);
            return;
        }
        if (key == "VC_StartUp" || key == "VC_Startup") {
            replaceEntries(combo, getV6_VCStart_ParamValues());
            clamp(key, combo, index);
        } else if (key == "VC_Digital_Startup") {
            replaceEntries(combo, getV8_VCStart_ParamValues());
            clamp(key, combo, index);
        }
    } else if (key == "VC_AnalogRange" || key == "VC_Analog_Range") {
        combo->setEnabled(cfg("VC_Mode") == 0);
        if (!combo->isEnabled())
            setNotActive(combo, index);
    } else if (key == "VC_Beep_Enable") {
        combo->setEnabled(modeOn);
        if (!modeOn)
            setNotActive(combo, index);
    }
}

// Saving automatically saves the volume control too in a digital mode.
void Finalization::applyAutoSaveLabel(const QString &key, QLabel *label)
{
    if (key == "AutoSave_Enable")
        label->setText(
            cfg("VC_Mode") == 0 ? tr("Auto Save Program") : tr("Auto Save VC and Program"));
}

// A stored value beyond the entries becomes the last entry, in the store too.
void Finalization::clamp(const QString &key, QComboBox *combo, int &index)
{
    const int last = combo->count() - 1;
    if (index <= last)
        return;
    index = last;
    amp->set_a_config_short(key, short(index));
}

void Finalization::reportMissingFeatures(
    const QStringList &configured, const QList<bool> &found) const
{
    for (int i = 0; i < configured.size(); ++i) {
        if (found.at(i))
            continue;
        const QString entry = "Config Parameter: " + configured.at(i) + " from XML not found";
        Log("ConfigParams.log", 4) << entry;
        Log("errors.log", 4) << entry;
    }
}

// The value of the chosen entry goes into the configuration, and into the
// other instrument's while the screen is linked; then both pages are rebuilt
// and the change becomes an undo step.
void Finalization::when_comboConfigFeature_activated(int whichValueIndex)
{
    const QString name = sender() ? sender()->objectName() : QString();
    const QString key = QRegularExpression("comboConfig<(.+)>").match(name).captured(1);
    const AmpParameter *record = findAmpParameter(amp->ampType(), key);
    // Rows of a family the slot no longer holds are only rebuilt.
    if (!record) {
        emit repopulate();
        return;
    }
    const short value = short(record->min + record->step * whichValueIndex);
    applyChoice(*amp, side, key, value);
    const bool linked = linkedScreen();
    // The other instrument takes the raw value only when it is of the same
    // family, where the value means the same.
    GenericAmp &other = otherAmp();
    if (linked && other.ampType() == amp->ampType())
        applyChoice(other, side == 0 ? 1 : 0, key, value);
    if (familyValues(amp->ampType()).voicePrompts && amp->supportsTestTone()
        && !amp->noLiveInstrument) {
        if (linked)
            glb_mainWindow->finalizationScreen()->updatePromptControls();
        else
            updatePromptStates();
    }
    emit repopulate();
    if (glb_mainWindow)
        glb_mainWindow->pushUndo(true);
    if (glb_data.autoLoad)
        synchronizedNotification(true);
}

void Finalization::applyChoice(GenericAmp &target, int targetSide, const QString &key, short value)
{
    target.set_a_config_short(key, value);
    // A mode that does not take the step size stored holds it, in this step.
    if (key == QLatin1String("VC_Mode"))
        target.holdVcStepSize();
    if (!target.noLiveInstrument && containsVc(key) && glb_mainWindow)
        glb_mainWindow->VC_Control_Message(targetSide, glb_mainWindow);
    target.updateDriverIfAutoLoad();
}

bool Finalization::linkedScreen() const
{
    FinalizationScreen *screen = glb_mainWindow ? glb_mainWindow->finalizationScreen() : nullptr;
    return screen && screen->linked;
}
