// The configuration editor's changes: a "-" or "+" steps a feature by one
// step within its range, a value box sets the chosen value; linked, a change
// goes to both instruments. Each change is stored, may mute the instrument
// with the volume-control warning, is written when automatic writing is on and
// ends with the list and the values anew and an undo step.
#include "ui/tuning/configeditor.h"

#include <QRegExp>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "ui/mainwindow/mainwindow.h"

namespace
{

enum Action { LeftMinus = 1, LeftPlus = 2, RightMinus = 3, RightPlus = 4 };

// The highest value a step may reach: the feature's highest value, and no
// further than its last text, so that the instrument never receives a value
// that the store and the display put back.
int upperLimit(const ConfigFeature &feature)
{
    if (feature.texts.isEmpty())
        return feature.maxValue;
    return qMin(feature.maxValue, feature.minValue + feature.stepSize * (feature.texts.size() - 1));
}

// The value one step down or up, or none at the end of the range.
bool stepped(const ConfigFeature *feature, bool up, int &value)
{
    if (!feature)
        return false;
    if (up ? feature->value >= upperLimit(*feature) : feature->value <= feature->minValue)
        return false;
    value = feature->value + (up ? feature->stepSize : -feature->stepSize);
    return true;
}

struct Change {
    int slot;
    QString key;
    int value;
};

} // namespace

void ConfigEditor::applyValue(int slot, const QString &key, int value)
{
    GenericAmp &amp = glb_data.slot(slot);
    if (amp.ampType() == -1)
        return;
    amp.set_a_config_short(key, short(value));
    // A mode that does not take the step size stored holds it, in this step.
    if (key == QLatin1String("VC_Mode"))
        amp.holdVcStepSize();
    if (!amp.noLiveInstrument && key.contains(QLatin1String("vc"), Qt::CaseInsensitive)
        && glb_mainWindow)
        glb_mainWindow->VC_Control_Message(slot, this);
    amp.updateDriverIfAutoLoad();
}

void ConfigEditor::afterChange()
{
    refreshFeatures();
    if (glb_mainWindow)
        glb_mainWindow->pushUndo(true);
}

void ConfigEditor::on_plus_or_minus_clicked(int whichButton)
{
    const int action = whichButton & 7;
    Log("tolvik.log", 4) << "void ConfigEditor::on_plus_or_minus_clicked(" << whichButton
                         << ")      BUTTONACTION_DECODE_ACTION = " << action;
    const bool up = action == LeftPlus || action == RightPlus;
    // The changes are taken before any is applied: a warning's own event loop
    // may rebuild the feature list.
    QList<Change> changes;
    int value = 0;
    if (action >= LeftMinus && action <= RightPlus) {
        if (isLinked()) {
            const ConfigFeature *left = findFeatureByCode(whichButton, 0);
            if (stepped(left, up, value))
                changes.append({ 0, left->key, value });
            const ConfigFeature *right = findFeatureByCode(whichButton, 1);
            if (stepped(right, up, value))
                changes.append({ 1, right->key, value });
        } else {
            const ConfigFeature *feature = findFeatureByCode(whichButton, 4);
            const int slot = action == LeftMinus || action == LeftPlus ? 0 : 1;
            if (stepped(feature, up, value))
                changes.append({ slot, feature->key, value });
        }
    }
    for (const Change &change : changes)
        applyValue(change.slot, change.key, change.value);
    afterChange();
}

void ConfigEditor::when_comboConfigFeature_activated(int value)
{
    QRegExp digits("paramIndicator([0-9]{1,})");
    if (!sender() || digits.indexIn(sender()->objectName()) == -1)
        return;
    const int code = digits.cap(1).toInt();
    const ConfigFeature *chosen = nullptr;
    for (const ConfigFeature &feature : features) {
        if (feature.buttonCode == code) {
            chosen = &feature;
            break;
        }
    }
    if (!chosen)
        return;
    const Change change { chosen->slot, chosen->key, chosen->minValue + chosen->stepSize * value };
    if (isLinked()) {
        applyValue(0, change.key, change.value);
        applyValue(1, change.key, change.value);
    } else {
        applyValue(change.slot, change.key, change.value);
    }
    afterChange();
}
