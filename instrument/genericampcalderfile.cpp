// The Calder program file of the slot's model applied to the slot: the
// calibration to the driver, the profiles and device settings to the maps and
// the driver, then a write. A model without a usable file changes nothing and
// sends nothing: going on with an empty file would write a calibration of zeros
// over the instrument's own, so the instrument keeps its calibration and settings.
#include <algorithm>

#include "app/log.h"
#include "files/calderprofilemapping.h"
#include "files/calderprogramfile.h"
#include "instrument/calder.h"
#include "instrument/genericamp.h"
#include "instrument/parametervaluestore.h"

namespace
{

// The result of an application of the file when there is no usable file (the
// drivers' "invalid data").
constexpr short unusableFile = 3;

void calibrationRecord(const char *list, int j, short value)
{
    Log("Calder.log", 4) << "setCalderCalibrationFromFile: sCal." << list << "[" << j
                         << "] = " << value;
}

Calder_Calibration calibrationOf(const CalderProgramFile &file)
{
    const CalderProgramFile::Calibration calibration = file.calibration();
    Calder_Calibration record {};
    for (int j = 0; j < 32; ++j) {
        record.InputCal[j] = calibration.inputCal[j];
        calibrationRecord("InputCal", j, record.InputCal[j]);
    }
    for (int j = 0; j < 32; ++j) {
        record.OutputCal[j] = calibration.outputCal[j];
        calibrationRecord("OutputCal", j, record.OutputCal[j]);
    }
    std::copy(std::begin(calibration.words), std::end(calibration.words), std::begin(record.words));
    return record;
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
        Log("Calder.log", 4) << "setCalderCalibrationFromFile: error = " << file.errorText()
                             << file.fileName() << "modelId:" << modelId;
        return false;
    }
    Calder_Calibration record = calibrationOf(file);
    // True: the file was read. The wrapper logs a calibration the library refuses.
    static_cast<void>(ampCalder.Set_Calibration(&record));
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
    const CalderProfileMapping profiles(document, CalderProgramFile::first(document, "profiles"),
        file.profileCount(getMaxProgramCount()));
    parametervaluestore::store(*this, profiles.values());
    for (const QString &refusal : profiles.refused())
        Log("Calder.log", 4) << "setCalderParamsFromFile: refused " << refusal;
    programCount = profiles.telecoilProgram();
    configATCafterGetParamConfig(true);
    parametervaluestore::store(*this, file.configuration());
    // Not looked at: a record the driver refused is logged with the maps it
    // failed on.
    static_cast<void>(Set_Config(0));
    static_cast<void>(Set_Params());
    return true;
}

void GenericAmp::CalderQuickReconnect()
{
    // Whatever the close, initialisation and connection answer, the detection
    // that follows tells whether the instrument is there again.
    static_cast<void>(ampCalder.close());
    static_cast<void>(ampCalder.initialize());
    static_cast<void>(ampCalder.connect());
    holdMute = true;
    inQuickReconnect = true;
    DetectInfo info;
    if (ampCalder.detect(&info) != 0) {
        Log("Calder.log", 4)
            << "CalderQuickReconnect(): ERROR...The detect for the rewrite didn't work.";
        // Left set, the flags would keep the store's gain checks and the automatic
        // writes off, and every later read would store EnvMod, for the rest of the
        // session.
        holdMute = false;
        inQuickReconnect = false;
        return;
    }
    Log("Calder.log", 4) << "CalderQuickReconnect(): Amptype = " << ampType();
    // A read that failed is logged and leaves the slot as it was.
    static_cast<void>(Read(0));
    inQuickReconnect = false;
    holdMute = false;
}
