// The Calder program file of the slot's model applied to the slot: the
// calibration to the driver, the profiles and device settings to the maps and
// the driver, then a write. A model without a usable file changes nothing and
// sends nothing: going on with an empty file would write a calibration of zeros
// over the instrument's own, so the instrument keeps its calibration and settings.
#include <algorithm>

#include "app/log.h"
#include "files/calderprofilemapping.h"
#include "files/calderprogramfile.h"
#include "instrument/genericamp.h"

namespace {

// The result of an application of the file when there is no usable file (the
// drivers' "invalid data").
constexpr short unusableFile = 3;

enum class Form { Text, Flag };

struct DeviceRow {
    const char *name;
    const char *parameter;
    Form form;
};

const DeviceRow deviceRows[] = {
    {"BatteryCheckInterval", "batt_check_interval", Form::Text},
    {"BatteryFlatBeepLength", "low_batt_beep_duration", Form::Text},
    {"BatteryFlatKillVoltage", "batt_kill_thres", Form::Text},
    {"BatteryFlatNumBeeps", "warning_beep_number", Form::Text},
    {"BatteryFlatThresholdCount", "low_batt_thres_count", Form::Text},
    {"BatteryFlatThresholdVoltage", "low_batt_thres", Form::Text},
    {"NumShutdownBeeps", "shut_down_beep_number", Form::Text},
    {"ProfileBeepLength", "sw_beep_duration", Form::Text},
    {"ProfileBeepsEnabled", "sw_beep_enable", Form::Flag},
    {"ProfileMaskingMode", "sw_beep_audio_disable", Form::Flag},
    {"SingleProfileBeep", "sw_beep_single", Form::Flag},
    {"SwitchingMode", "sw_mode", Form::Text},
    {"VolumeBeepEnabled", "vc_enable_beeps", Form::Flag},
    {"VolumeControlMode", "user_control_mode", Form::Text},
    {"DigitalVCStepSize", "vc_step_size", Form::Text},
};

bool isTrue(const QString &value)
{
    return value == QLatin1String("true");
}

QString valueOfParam(const QDomNode &node, int k)
{
    return CalderProgramFile::nth(node, "param", k).attribute("value");
}

void calibrationRecord(const char *list, int j, short value)
{
    Log("Calder.log", 4) << "setCalderCalibrationFromFile: sCal." << list << "[" << j << "] = " << value;
}

} // namespace

short GenericAmp::loadCalderProgramFile(short modelId)
{
    if (!setCalderCalibrationFromFile(modelId) || !setCalderParamsFromFile(modelId))
        return unusableFile;
    return Load(-1, true, true);
}

bool GenericAmp::setCalderCalibrationFromFile(short modelId)
{
    CalderProgramFile file;
    if (!file.open(modelId)) {
        Log("Calder.log", 4) << "setCalderCalibrationFromFile: error = " << file.errorText() << file.fileName()
                             << "modelId:" << modelId;
        return false;
    }
    const QDomElement calibration = CalderProgramFile::first(file.document(), "calibration");
    auto item = [&](int list, int k) {
        const QDomElement listItem = CalderProgramFile::nth(calibration, "listitem", list);
        return CalderProgramFile::shortOf(CalderProgramFile::firstChildText(CalderProgramFile::nth(listItem, "item", k)));
    };
    Calder_Calibration record{};
    for (int j = 0; j < 32; ++j) {
        record.InputCal[j] = item(0, 2 * j + 1);
        calibrationRecord("InputCal", j, record.InputCal[j]);
    }
    for (int j = 0; j < 32; ++j) {
        record.OutputCal[j] = item(1, 2 * j + 1);
        calibrationRecord("OutputCal", j, record.OutputCal[j]);
    }
    const int wordLists[] = {2, 4, 5, 3, 6};
    for (int w = 0; w < 5; ++w)
        record.words[w] = item(wordLists[w], 0);
    ampCalder.Set_Calibration(&record);
    return true;
}

bool GenericAmp::setCalderParamsFromFile(short modelId)
{
    CalderProgramFile file;
    const bool opened = file.open(modelId);
    if (!opened)
        Log("Calder.log", 4) << "setCalderParamsFromFile: error = " << file.errorText();
    Log("Calder.log", 4) << "setCalderParamsFromFile: modelId = " << modelId;
    Log("Calder.log", 4) << "setCalderParamsFromFile: filename = " << file.fileName();
    if (!opened)
        return false;
    const QDomDocument &document = file.document();
    // No more profiles than the slot has programs: a larger count would write
    // the later profiles over program 0.
    const int profileCount = std::clamp<int>(
        CalderProgramFile::firstChildText(CalderProgramFile::first(document, "MaxNumberOfProfiles")).toInt(), 0,
        getMaxProgramCount());
    CalderProfileMapping(*this).apply(document, CalderProgramFile::first(document, "profiles"), profileCount);
    configATCafterGetParamConfig(true);
    const QDomNodeList device = CalderProgramFile::first(document, "deviceconfig").elementsByTagName("param");
    for (int i = 0; i < device.size(); ++i) {
        const QDomElement param = device.item(i).toElement();
        for (const DeviceRow &row : deviceRows) {
            if (param.attribute("name") != QLatin1String(row.name))
                continue;
            if (row.form == Form::Flag)
                set_a_config_short(row.parameter, isTrue(param.attribute("value")) ? 1 : 0);
            else
                set_a_config(row.parameter, param.attribute("value"));
        }
    }
    set_a_config("startup_delay", valueOfParam(CalderProgramFile::first(document, "globalprofiledata"), 1));
    const QDomElement group =
        CalderProgramFile::nth(CalderProgramFile::first(document, "extraparametergroups"), "parametergroup", 1);
    if (isTrue(valueOfParam(group, 0))) {
        set_a_config_short("DataLog_enable", 1);
        set_a_config_short("user_control_mode", 3);
    }
    set_a_config("rocker_long_threshold", valueOfParam(group, 1));
    set_a_config("rocker_mode", valueOfParam(group, 2));
    Set_Config(0);
    Set_Params();
    return true;
}

void GenericAmp::CalderQuickReconnect()
{
    ampCalder.close();
    ampCalder.initialize();
    ampCalder.connect();
    holdMute = true;
    DetectInfo info;
    if (ampCalder.detect(&info) != 0) {
        Log("Calder.log", 4) << "CalderQuickReconnect(): ERROR...The detect for the rewrite didn't work.";
        // Left set, the flag would keep the store's gain checks and the automatic
        // writes off for the rest of the session.
        holdMute = false;
        return;
    }
    Log("Calder.log", 4) << "CalderQuickReconnect(): Amptype = " << ampType();
    Read(0);
    holdMute = false;
}
