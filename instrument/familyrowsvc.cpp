// The volume control of each family: whether the instrument's settings give it
// one, and a digital one; its range, step and position; its start-up position;
// and the configuration rows that its settings make inactive.
#include "app/quilldata.h"
#include "instrument/familyrows.h"
#include "instrument/velion16call.h"
#include "platform/com/comobject.h"

namespace familyrows {

namespace {

// The code tables that several families share; a code outside a table gives 0.
constexpr float commonRanges[] = {50, 40, 30, 20, 10};
constexpr float digitalSteps[] = {5, 10, 15, 20, 25, 30};
constexpr float digitalStepSizes[] = {1, 2, 3, 4, 5, 6};
// Tarn's digital control and Cadmo's own control: "VC_Range" 0 to 4.
constexpr float tarnDigitalRanges[] = {42, 30, 30, 20, 10};
constexpr float cadmoRanges[] = {45, 30, 20, 15, 10};

template <size_t count> float codedDb(const float (&table)[count], int code)
{
    return code >= 0 && code < int(count) ? table[code] : 0.0f;
}

float commonRange(const GenericAmp &amp)
{
    return codedDb(commonRanges, amp.get_a_config("VC_Range"));
}

// The range in 31 steps.
float stepsOf31(const GenericAmp &amp)
{
    return static_cast<float>(static_cast<long double>(amp.getVCRangeDb()) / 31);
}

// In 31 steps on "VC_MAP" 1 only.
float stepsOf31OnFirstMap(const GenericAmp &amp)
{
    return amp.get_a_config("VC_MAP") == 1 ? stepsOf31(amp) : 0.0f;
}

// The older families have a control when "VC_MAP" is set, the Velion families
// when "VC_Enable" is.
bool vcMapped(const GenericAmp &amp)
{
    return short(amp.get_a_config("VC_MAP")) != 0;
}

bool vcEnabled(const GenericAmp &amp)
{
    return amp.get_a_config("VC_Enable") != 0;
}

// A digital control from the algorithm version major.lowest to major.highest.
template <short major, short lowest, short highest> bool digitalFromVersion(const GenericAmp &amp)
{
    const short minor = short(amp.algVerMinor);
    return short(amp.algVerMajor) == major && minor >= lowest && minor <= highest;
}

// A control of the family's moded keys: the analog range, or the digital
// steps of their size.
const VcModedKeys &modedKeys(const GenericAmp &amp)
{
    return *familyValues(amp.ampType()).vcModedKeys;
}

float modedRange(const GenericAmp &amp)
{
    const VcModedKeys &keys = modedKeys(amp);
    if (amp.get_a_config("VC_Mode") == 0)
        return codedDb(commonRanges, amp.get_a_config(keys.analogRange));
    return codedDb(digitalSteps, amp.get_a_config(keys.digitalSteps)) * amp.getVCStepSizeDb();
}

float modedStep(const GenericAmp &amp)
{
    if (amp.get_a_config("VC_Mode") == 0)
        return stepsOf31(amp);
    return codedDb(digitalStepSizes, amp.get_a_config(modedKeys(amp).digitalStepSize));
}

// Where the family's "VC_MAP" gives the control, and its range by the common
// table in 31 steps.
void addMappedControl(Family &f)
{
    f.hasVc = vcMapped;
    f.vcRangeDb = commonRange;
    f.vcStepSizeDb = stepsOf31;
}

// The Velion families' digital control of moded keys.
void addVelionControl(Family &f)
{
    f.hasVc = vcEnabled;
    f.digitalVc = [](const GenericAmp &) { return true; };
    f.vcRangeDb = modedRange;
    f.vcStepSizeDb = modedStep;
}

int positionInVcPos(const GenericAmp &amp)
{
    return amp.get_a_config("VC_Pos");
}

// The start-up position that the Velion families keep in the configuration.
constexpr char vcStartupKey[] = "VC_Startup";
constexpr char velion6VcStartupKey[] = "VC_StartUp";

template <const char *key> short vcStartFromConfig(GenericAmp &amp, short *position)
{
    *position = short(amp.get_a_config(key));
    return 0;
}

template <const char *key> short vcStartToConfig(GenericAmp &amp, short position)
{
    amp.set_a_config_short(key, position);
    return 0;
}

// On the tuning page with automatic loading the message belongs to the
// configuration editor's window; the main window chooses.
void warnOfNewVcStartup(const GenericAmp &amp)
{
    const bool right = amp.earIndex == 0;
    const QString title = right ? GenericAmp::tr("Right Instrument Volume Changed")
                                : GenericAmp::tr("Left Instrument Volume Changed");
    const QString text = right ? GenericAmp::tr("A new VC Startup value has been loaded to the Right instrument. "
                                                "The volume control is now at the VC start up level.\n\nRead the "
                                                "Right instrument to see the new response.")
                               : GenericAmp::tr("A new VC Startup value has been loaded to the Left instrument. "
                                                "The volume control is now at the VC start up level.\n\nRead the "
                                                "Left instrument to see the new response.");
    glb_data.screens().warning("Cadmo_SetVC_Start", title, text, false,
                               ScreenServices::Over::ConfigEditorOnTuningPage);
}

// Cadmo sends a changed start-up position of a model with a control only.
short cadmoSetVcStart(GenericAmp &amp, short position)
{
    if (!amp.hasVolumeControl() || amp.vcStartup == amp.get_a_config("VC_Startup"))
        return -2;
    const short result = amp.ampCadmo.SetVC_Start(position);
    if (amp.get_a_config("VC_MAP") >= 2)
        warnOfNewVcStartup(amp);
    return result;
}

// Tarn's and TarnNR's digital control steps 3 dB or 2 dB by its range code.
float tarnRange(const GenericAmp &amp)
{
    if (amp.isDigitalVC())
        return codedDb(tarnDigitalRanges, amp.get_a_config("VC_Range"));
    return commonRange(amp);
}

float tarnStep(const GenericAmp &amp)
{
    if (!amp.isDigitalVC())
        return stepsOf31(amp);
    const int range = amp.get_a_config("VC_Range");
    if (range == 0 || range == 1)
        return 3.0f;
    return range >= 2 && range <= 4 ? 2.0f : 0.0f;
}

} // namespace

void vo1Control(Family &f)
{
    f.hasVc = vcMapped;
    f.vcRangeDb = [](const GenericAmp &amp) { return amp.get_a_config("VC_MAP") <= 1 ? 46.5f : 42.0f; };
    f.vcStepSizeDb = [](const GenericAmp &amp) { return amp.get_a_config("VC_MAP") <= 1 ? stepsOf31(amp) : 0.0f; };
}

void do2Control(Family &f)
{
    f.hasVc = vcMapped;
    f.vcRangeDb = [](const GenericAmp &) { return 46.5f; };
    f.vcStepSizeDb = stepsOf31;
}

void vx3Control(Family &f)
{
    f.hasVc = vcMapped;
    f.digitalVc = digitalFromVersion<4, 20, 30>;
    f.vcRangeDb = [](const GenericAmp &amp) { return amp.isDigitalVC() ? 42.0f : 46.5f; };
    f.vcStepSizeDb = [](const GenericAmp &amp) { return amp.isDigitalVC() ? 3.0f : stepsOf31(amp); };
}

void briskoControl(Family &f)
{
    addMappedControl(f);
    f.vcStart = call<&GenericAmp::ampBrisko, &Brisko::GetVC_Start>;
    f.setVcStart = call<&GenericAmp::ampBrisko, &Brisko::SetVC_Start>;
}

void halcyra450Control(Family &f)
{
    addMappedControl(f);
    f.vcStepSizeDb = stepsOf31OnFirstMap;
    f.vcPositionIndex = positionInVcPos;
}

void tarnControl(Family &f)
{
    f.hasVc = vcMapped;
    f.digitalVc = digitalFromVersion<1, 10, 20>;
    f.vcRangeDb = tarnRange;
    f.vcStepSizeDb = tarnStep;
}

void tarnNrControl(Family &f)
{
    tarnControl(f);
    f.digitalVc = digitalFromVersion<1, 9, 20>;
}

void halcyraControl(Family &f)
{
    addMappedControl(f);
}

// Cadmo's maps 1 and 2 take the common ranges in 31 steps; its rocker (map 3)
// steps 3 dB or 2 dB by its own range code.
void cadmoControl(Family &f)
{
    f.hasVc = vcMapped;
    f.digitalVc = [](const GenericAmp &amp) { return short(amp.algVerMajor) >= 2 && short(amp.algVerMinor) >= 0; };
    f.vcRangeDb = [](const GenericAmp &amp) {
        const int map = amp.get_a_config("VC_MAP");
        if (map == 1 || map == 2)
            return commonRange(amp);
        return codedDb(cadmoRanges, amp.get_a_config("VC_Range"));
    };
    f.vcStepSizeDb = [](const GenericAmp &amp) {
        const int map = amp.get_a_config("VC_MAP");
        if (map == 1 || map == 2)
            return stepsOf31(amp);
        if (!amp.isDigitalVC() || map != 3)
            return 0.0f;
        const int range = amp.get_a_config("VC_Range");
        if (range == 0 || range == 1 || range == 3)
            return 3.0f;
        return range == 2 || range == 4 ? 2.0f : 0.0f;
    };
    f.vcStart = call<&GenericAmp::ampCadmo, &Cadmo::GetVC_Start>;
    f.setVcStart = cadmoSetVcStart;
    // The start-up position only matters on a map above 1.
    f.configRowInactive = [](const GenericAmp &amp, const QString &key) {
        return key == QLatin1String("VC_Startup") && amp.get_a_config("VC_MAP") <= 1;
    };
}

void cadmo4Control(Family &f)
{
    addMappedControl(f);
    f.vcStepSizeDb = stepsOf31OnFirstMap;
    f.vcStart = call<&GenericAmp::ampCadmo, &Cadmo::GetVC_Start>;
}

void varnellEgControl(Family &f)
{
    f.hasVc = vcMapped;
    f.vcRangeDb = modedRange;
    f.vcStepSizeDb = modedStep;
}

void velion4Control(Family &f)
{
    addVelionControl(f);
    f.vcPositionIndex = positionInVcPos;
    f.vcStart = vcStartFromConfig<vcStartupKey>;
    f.setVcStart = vcStartToConfig<vcStartupKey>;
    // Saving automatically leaves no start-up position or program.
    f.configRowInactive = [](const GenericAmp &amp, const QString &key) {
        return QStringList{"VC_Startup", "Program_StartUp"}.contains(key) && amp.get_a_config("Auto_Save") == 1;
    };
}

void velion6Control(Family &f)
{
    addVelionControl(f);
    f.vcPositionIndex = [](const GenericAmp &amp) { return amp.get_a_param(0, "VcPosition"); };
    f.vcStart = vcStartFromConfig<velion6VcStartupKey>;
    f.setVcStart = vcStartToConfig<velion6VcStartupKey>;
}

void velion8Control(Family &f)
{
    addVelionControl(f);
    f.vcStart = vcStartFromConfig<vcStartupKey>;
    f.setVcStart = vcStartToConfig<vcStartupKey>;
    // The analog range belongs to mode 0, the digital settings to the others.
    f.configRowInactive = [](const GenericAmp &amp, const QString &key) {
        static const QStringList digitalKeys{"VC_Digital_Numsteps", "VC_Digital_Startup", "VC_Digital_Stepsize",
                                             "VC_Prompt_Mode"};
        const bool analog = amp.get_a_config("VC_Mode") == 0;
        if (key == QLatin1String("VC_Analog_Range"))
            return !analog;
        return analog && digitalKeys.contains(key);
    };
}

void velion16Control(Family &f)
{
    addVelionControl(f);
    f.vcPositionIndex = [](const GenericAmp &amp) { return velion16Item(amp.velion16Com, "GetStatus", "VC_Pos"); };
}

// Calder's control is its "vc_Range" in dB, 6 to 36 by sixes; none when a
// rocker in mode 2 works the user control.
void calderControl(Family &f)
{
    f.hasVc = [](const GenericAmp &amp) {
        if (amp.get_a_config("vc_Range") == 0)
            return false;
        return !(amp.get_a_config("user_control_mode") == 3 && amp.get_a_config("rocker_mode") == 2);
    };
    f.vcRangeDb = [](const GenericAmp &amp) {
        const int range = amp.get_a_config("vc_Range");
        return range > 0 && range <= 36 && range % 6 == 0 ? float(range) : 0.0f;
    };
    f.vcStepSizeDb = [](const GenericAmp &amp) {
        if (amp.get_a_config("user_control_mode") == 0)
            return stepsOf31(amp);
        return float(amp.get_a_config("vc_step_size"));
    };
    f.vcPositionIndex = [](const GenericAmp &) { return 0; };
}

} // namespace familyrows
