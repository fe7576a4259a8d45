// The step size of a volume control in a digital mode, which steps by 1, 2 or
// 3 dB only: a stored session, a NOAH hand-over or a change of the mode can
// bring one beyond them, which is held at the last where it arrives and told.
#include "instrument/genericamp.h"

#include "app/quilldata.h"
#include "app/screenservices.h"
#include "catalogue/ampparamlookups.h"

namespace
{

const QString modeKey = QStringLiteral("VC_Mode");
const QString stepSizeKey = QStringLiteral("VC_Stepsize");
// "1 dB", "2 dB" and "3 dB" of a digital mode; the analog mode's range takes
// every value of the catalogue.
constexpr int lastDigitalStepSize = 2;

// Named by the ear the slot drives, as the screens name it.
void tellStepSizeHeld(bool leftEar, const QString &given, const QString &kept)
{
    const QString title = leftEar ? GenericAmp::tr("Left Instrument Volume Control Step Changed")
                                  : GenericAmp::tr("Right Instrument Volume Control Step Changed");
    const QString text = leftEar
        ? GenericAmp::tr("The Left instrument's volume control steps by 1, 2 or 3 dB in the mode "
                         "chosen. The step of %1 it was given is not one of them: the Left "
                         "instrument now steps by %2.\n\nChoose another step on the "
                         "Finalization page if needed.")
        : GenericAmp::tr("The Right instrument's volume control steps by 1, 2 or 3 dB in the mode "
                         "chosen. The step of %1 it was given is not one of them: the Right "
                         "instrument now steps by %2.\n\nChoose another step on the "
                         "Finalization page if needed.");
    glb_data.screens().warning("VC_Stepsize_Held", title, text.arg(given, kept), false,
        ScreenServices::Over::ConfigEditorOnTuningPage);
}

} // namespace

bool GenericAmp::holdVcStepSize()
{
    const QMap<QString, int> &values = configMap.value(currentAmpType);
    if (!values.contains(modeKey) || !values.contains(stepSizeKey))
        return false;
    const int stored = get_a_config(stepSizeKey);
    if (get_a_config(modeKey) == 0 || stored <= lastDigitalStepSize)
        return false;
    set_a_config_short(stepSizeKey, lastDigitalStepSize);
    tellStepSizeHeld(drivesLeftEar(), ampParamValueLabel(currentAmpType, stepSizeKey, stored),
        ampParamValueLabel(currentAmpType, stepSizeKey, lastDigitalStepSize));
    return true;
}
