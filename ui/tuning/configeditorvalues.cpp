// The configuration editor's value display: every feature's value box filled
// and set to the current value, and the controls enabled, shown or hidden as
// the instrument's volume-control mode and automatic saving make them count.
#include "ui/tuning/configeditor.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>

#include "app/quilldata.h"
#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "ui/finalization/configfeaturetexts.h"

namespace
{

bool contains(const QString &key, const char *part)
{
    return key.contains(QLatin1String(part), Qt::CaseInsensitive);
}

void showSingleText(QComboBox *values, const char *text)
{
    values->clear();
    values->addItem(QCoreApplication::translate("AmpParameter", text));
    values->setCurrentIndex(0);
    values->setEnabled(false);
}

} // namespace

QWidget *ConfigEditor::control(const char *prefix, int code) const
{
    return findChild<QWidget *>(QLatin1String(prefix) + QString::number(code));
}

void ConfigEditor::setFeatureNameText(int position, const QString &text)
{
    if (auto *name = qobject_cast<QLabel *>(control("paramName", buttonCode(position, 4))))
        name->setText(text);
}

void ConfigEditor::setFeatureRowVisible(int position, bool visible)
{
    const int right = buttonCode(position, 1);
    const int left = buttonCode(position, 0);
    for (QWidget *widget : { control("paramIndicator", right), control("paramIndicator", left),
             control("butLeftMinus", left), control("butLeftPlus", left),
             control("butRightPlus", right), control("butRightMinus", right),
             control("paramName", buttonCode(position, 4)) }) {
        if (widget)
            widget->setVisible(visible);
    }
}

void ConfigEditor::showFeatureValues()
{
    for (int position = 0; position < features.size(); ++position) {
        showValueOf(position);
        applyVolumeControlRules(position);
        applyFamilyRules(position);
        // Every feature ends its turn holding the code of its own controls.
        buttonCode(position, 0);
    }
}

// Fills the feature's own value box and selects its value. A stored start-up
// position beyond the box's texts is brought back to the last one, unless the
// setting is not active: its stored value is then kept as it is.
void ConfigEditor::showValueOf(int position)
{
    const ConfigFeature feature = features[position];
    auto *values = qobject_cast<QComboBox *>(control("paramIndicator", buttonCode(position, 0)));
    if (!values)
        return;
    values->clear();
    bool longText = false;
    for (const QString &text : feature.texts) {
        values->addItem(QCoreApplication::translate("AmpParameter", text.toUtf8().constData()));
        longText = longText || text.size() > 25;
    }
    if (longText)
        values->view()->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);

    GenericAmp &amp = glb_data.slot(feature.slot);
    const QString &key = feature.key;
    // A record without a step would divide by zero: its values count one by one.
    const int step = feature.stepSize != 0 ? feature.stepSize : 1;
    const int index = (feature.value - feature.minValue) / step;
    // The start-up position and the prompt mode, whose texts follow the
    // volume control's other settings.
    const ScreenRules &family = familyValues(feature.ampType).screens;
    const bool bounded = key == QLatin1String(family.vcStartKey)
        || (family.velionVc && key == QLatin1String("VC_Prompt_Mode"));
    const int current = feature.value;
    const int last = values->count() - 1;
    if (!bounded || current <= last) {
        values->setCurrentIndex(index);
        return;
    }
    values->setCurrentIndex(last);
    if (feature.texts != ConfigFeatureTexts::notActiveTexts())
        amp.set_a_config_short(key, short(last));
}

// Velion4, Velion6 and Velion8: what the volume-control mode and automatic
// saving leave in effect.
void ConfigEditor::applyVolumeControlRules(int position)
{
    const ConfigFeature feature = features[position];
    const QString &key = feature.key;
    const ScreenRules &family = familyValues(feature.ampType).screens;
    if (!family.velionVc)
        return;
    if (key != QLatin1String("AutoSave_Enable") && !contains(key, "VC") && !contains(key, "PGM"))
        return;
    GenericAmp &amp = glb_data.slot(feature.slot);
    const int mode = amp.get_a_config("VC_Mode");
    auto *values = qobject_cast<QComboBox *>(control("paramIndicator", buttonCode(position, 0)));
    const bool ownRow = control("paramName", buttonCode(position, 4)) != nullptr;

    // The rows that the settings make inactive are hidden, for the family that
    // hides them.
    if (family.hidesInactiveRows) {
        if (key == QLatin1String("AutoSave_Enable")) {
            if (ownRow)
                setFeatureNameText(
                    position, mode == 0 ? tr("Auto Save Program") : tr("Auto Save VC and Program"));
        } else if (contains(key, "VC")) {
            const bool visible = !askFamily(&Family::configRowInactive, amp, false, key);
            if (ownRow)
                setFeatureRowVisible(position, visible);
            else if (values)
                values->setVisible(visible);
        }
    }

    bool enabled = true;
    bool ruled = true;
    const int autoSave = amp.get_a_config("AutoSave_Enable");
    if (key == QLatin1String("VC_Beep_Enable") || key == QLatin1String("VC_Prompt_Mode"))
        enabled = mode > 0;
    else if (contains(key, "VC_Analog"))
        enabled = mode == 0;
    else if (key == QLatin1String("VC_Digital_Startup"))
        enabled = mode > 0 && autoSave == 0;
    else if (contains(key, "VC_Digital") || key == QLatin1String("VC_StartUp")
        || key == QLatin1String("VC_Startup") || key == QLatin1String("PGM_Startup"))
        enabled = mode > 0;
    else
        ruled = false;
    if (ruled && values) {
        values->setEnabled(enabled);
        if (!enabled)
            values->setCurrentIndex(0);
    }
    if (key == QLatin1String("PGM_Startup") && values) {
        values->setEnabled(mode > 0 && autoSave == 0);
        if (!values->isEnabled())
            showSingleText(values, QT_TRANSLATE_NOOP("AmpParameter", "NOT ACTIVE"));
        while (values->isEnabled() && values->count() > amp.getProgramCount())
            values->removeItem(values->count() - 1);
    }
    const OwnButtons buttons = ownButtons(position);
    if (buttons.minus) {
        buttons.minus->setEnabled(enabled);
        if (buttons.plus)
            buttons.plus->setEnabled(enabled);
    }
}

// Cadmo's start-up position counts with a digital source only; Velion4's
// start-up settings are not available while it saves automatically; the number
// of steps shows with a digital mode only.
void ConfigEditor::applyFamilyRules(int position)
{
    const ConfigFeature feature = features[position];
    GenericAmp &amp = glb_data.slot(feature.slot);
    auto *values = qobject_cast<QComboBox *>(control("paramIndicator", buttonCode(position, 0)));
    if (values && familyValues(feature.ampType).screens.vcStartBySource
        && feature.key == QLatin1String("VC_Startup"))
        values->setEnabled(!askFamily(&Family::configRowInactive, amp, false, feature.key));
    if (values && familyValues(feature.ampType).screens.autoSaveTakesStartups
        && (feature.key == QLatin1String("VC_Startup")
            || feature.key == QLatin1String("Program_StartUp"))) {
        values->setEnabled(amp.get_a_config("Auto_Save") == 0);
        if (!values->isEnabled())
            showSingleText(values, QT_TRANSLATE_NOOP("AmpParameter", "NOT AVAILABLE"));
    }
    if (feature.key == QLatin1String("VC_NumSteps")) {
        const bool visible = amp.get_a_config("VC_Mode") > 0;
        if (values)
            values->setVisible(visible);
        if (QWidget *name = control("paramName", buttonCode(position, 4)))
            name->setVisible(visible);
        const OwnButtons buttons = ownButtons(position);
        if (buttons.minus) {
            buttons.minus->setVisible(visible);
            if (buttons.plus)
                buttons.plus->setVisible(visible);
        }
    }
}

// The feature's own "-" and "+"; a slot-1 feature's are those of the second
// half of its row.
ConfigEditor::OwnButtons ConfigEditor::ownButtons(int position)
{
    const bool first = features[position].slot == 0;
    const bool onePresent = glb_data.ha1.ampType() == -1 || glb_data.ha2.ampType() == -1;
    const int code = buttonCode(position, !first && onePresent ? 1 : 0);
    return { control(first ? "butLeftMinus" : "butRightMinus", code),
        control(first ? "butLeftPlus" : "butRightPlus", code) };
}
