#ifndef UI_FINALIZATION_CONFIGFEATURE_H
#define UI_FINALIZATION_CONFIGFEATURE_H

#include <QString>
#include <QStringList>

class GenericAmp;
struct ScreenRules;

// One configuration parameter of one instrument as the configuration screens show
// and edit it: a snapshot taken from the parameter's catalogue record and the
// instrument's current configuration. Many volume-control settings depend on
// others (mode, map, range, steps, step size, automatic saving) and on whether
// the volume control is digital, so a key gets other texts, another highest value
// and another current value by configuration. Owners build their features anew
// whenever the configuration may have changed.
//
// Building a feature changes nothing: a "VC_Stepsize" beyond what the volume
// control's mode takes is held where it arrives (GenericAmp::holdVcStepSize)
// and shown as it stands otherwise.
struct ConfigFeature {
    // The fields of one catalogue record (key, display name, class, minimum,
    // maximum, step, value labels) and the slot: 0 is ha1, any other value ha2.
    ConfigFeature(int ampType, const QString &key, const QString &label, int paramClass, int slot,
        int minValue, int maxValue, int stepSize, const QStringList &labels);

    int ampType = -1; // the family code of the catalogue record the feature was built from
    QString key;
    QString label; // the text shown for the feature
    int paramClass = 0;
    int slot = 0;
    int value = 0; // the current value; editors step it
    int initialValue = 0;
    int minValue = 0;
    int maxValue = 0; // the highest value an editor may step to, not a count of texts
    int stepSize = 1;
    int buttonCode = 0; // set by the configuration editor
    QStringList texts; // element i names value index i

    int step() const { return stepSize; }

    // The attenuation texts of the digital start-up positions for the given
    // number-of-steps and step-size keys; "NOT ACTIVE" for unknown codes.
    QStringList stepTexts(const QString &numStepsKey, const QString &stepSizeKey) const;
    QStringList promptModeTexts() const;

private:
    short currentIndex() const;
    int valueCount() const;
    QString displayName() const;
    QStringList valueTexts() const;

    GenericAmp &instrument() const;
    int cfg(const char *key) const;
    int cfg(const QString &key) const;
    bool vcModeAnalog() const;
    const ScreenRules &rules() const;
};

#endif
