// The volume control, the channel crossover and the channel widths in physical
// units, each derived from the current family's parameters at the call.
#include "instrument/genericamp.h"

#include "app/log.h"
#include "instrument/amptypecode.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"
#include "platform/com/dispatch.h"

using namespace AmpTypeCode;

namespace {

// The code tables that several families share; a code outside a table gives 0.
float rangeTableDb(int code)
{
    static const float table[] = {50, 40, 30, 20, 10};
    return code >= 0 && code < 5 ? table[code] : 0.0f;
}

float stepsTable(int code)
{
    static const float table[] = {5, 10, 15, 20, 25, 30};
    return code >= 0 && code < 6 ? table[code] : 0.0f;
}

float stepTableDb(int code)
{
    static const float table[] = {1, 2, 3, 4, 5, 6};
    return code >= 0 && code < 6 ? table[code] : 0.0f;
}

float rangePer31(float rangeDb)
{
    return static_cast<float>(static_cast<long double>(rangeDb) / 31);
}

bool versionBetween(short major, short minor, short wantedMajor, short lowest, short highest)
{
    return major == wantedMajor && minor >= lowest && minor <= highest;
}

// Tarn's digital control: "VC_Range" 0 to 4.
float tarnDigitalRangeDb(int code)
{
    static const float table[] = {42, 30, 30, 20, 10};
    return code >= 0 && code < 5 ? table[code] : 0.0f;
}

float cadmoRangeDb(int code)
{
    static const float table[] = {45, 30, 20, 15, 10};
    return code >= 0 && code < 5 ? table[code] : 0.0f;
}

// The keys of the families whose "VC_Mode" 0 is an analog control of a coded
// range and any other mode a digital one of coded steps and step size.
struct ModedKeys {
    const char *analogRange;
    const char *digitalSteps;
    const char *digitalStepSize;
};

const ModedKeys *modedKeys(int ampType)
{
    static const ModedKeys varnellEG{"VC_Stepsize", "VC_NumSteps", "VC_Stepsize"};
    static const ModedKeys velion46{"VC_AnalogRange", "VC_DigitalNumSteps", "VC_DigitalStepSize"};
    static const ModedKeys velion8{"VC_Analog_Range", "VC_Digital_Numsteps", "VC_Digital_Stepsize"};
    static const ModedKeys velion16{"VC_Analog_Range", "VC_Num_Steps", "VC_Step_Size"};
    switch (ampType) {
    case typeVarnellEg: return &varnellEG;
    case typeVelion4: case typeVelion6: return &velion46;
    case typeVelion8: return &velion8;
    case typeVelion16: return &velion16;
    default: return nullptr;
    }
}

// The point counts per band 0 to 8 of the families that have a row.
const int *bandPointRow(int ampType)
{
    static const int calder[9] = {2, 2, 2, 2, 4, 4, 7, 9, 32};
    static const int eightChannels[9] = {1, 1, 1, 1, 2, 2, 2, 2, 12};
    static const int vo1[9] = {2, 2, 3, 3, 10, 0, 0, 0, 10};
    static const int fourChannels[9] = {2, 2, 4, 4, 12, 0, 0, 0, 12};
    static const int velion6[9] = {2, 2, 2, 2, 2, 2, 12, 0, 12};
    switch (ampType) {
    case typeCalder: return calder;
    case typeCadmo: case typeCadmo4: case typeVelion8: return eightChannels;
    case typeVO1: return vo1;
    case typeDO2: case typeVX3: case typeBrisko: case typeHalcyra450: case typeTarn: case typeTarnNr: case typeHalcyra:
    case typeVarnellEg: case typeVelion4: case typeDO2_Special: return fourChannels;
    case typeVelion6: return velion6;
    default: return nullptr;
    }
}

// The Velion16 status value of the instrument, through the slot's COM object.
int velion16StatusValue(com::Object *device, const QString &key)
{
    if (!device)
        return 0;
    const com::Outcome status = com::invoke(device, "GetStatus");
    if (!status.ok())
        return 0;
    const com::Ptr<com::Object> dictionary = com::adoptResult<com::Object>(status.value);
    if (!dictionary)
        return 0;
    const com::Outcome item = com::invoke(dictionary.get(), "Item", {key});
    return item.ok() ? item.value.toInt() : 0;
}

} // namespace

bool GenericAmp::isDigitalVC() const
{
    if (noLiveInstrument)
        return true;
    const short major = short(algVerMajor);
    const short minor = short(algVerMinor);
    switch (currentAmpType) {
    case typeVelion4: case typeVelion8: case typeVelion16: case typeVelion6:
        return true;
    case typeTarn:
        return versionBetween(major, minor, 1, 10, 20);
    case typeTarnNr:
        return versionBetween(major, minor, 1, 9, 20);
    case typeCadmo:
        return major >= 2 && minor >= 0;
    case typeVX3:
        return versionBetween(major, minor, 4, 20, 30);
    default:
        return false;
    }
}

float GenericAmp::getVCRangeDb() const
{
    switch (currentAmpType) {
    case typeVO1:
        return get_a_config("VC_MAP") <= 1 ? 46.5f : 42.0f;
    case typeDO2: case typeDO2_Special:
        return 46.5f;
    case typeVX3:
        return isDigitalVC() ? 42.0f : 46.5f;
    case typeBrisko: case typeHalcyra450: case typeHalcyra: case typeCadmo4:
        return rangeTableDb(get_a_config("VC_Range"));
    case typeTarn: case typeTarnNr:
        if (isDigitalVC())
            return tarnDigitalRangeDb(get_a_config("VC_Range"));
        return rangeTableDb(get_a_config("VC_Range"));
    case typeCadmo: {
        const int map = get_a_config("VC_MAP");
        if (map == 1 || map == 2)
            return rangeTableDb(get_a_config("VC_Range"));
        return cadmoRangeDb(get_a_config("VC_Range"));
    }
    case typeVarnellEg: case typeVelion4: case typeVelion8: case typeVelion16: case typeVelion6: {
        const ModedKeys &keys = *modedKeys(currentAmpType);
        if (get_a_config("VC_Mode") == 0)
            return rangeTableDb(get_a_config(keys.analogRange));
        return stepsTable(get_a_config(keys.digitalSteps)) * getVCStepSizeDb();
    }
    case typeCalder: {
        const int range = get_a_config("vc_Range");
        return range > 0 && range <= 36 && range % 6 == 0 ? float(range) : 0.0f;
    }
    default:
        return 0.0f;
    }
}

float GenericAmp::getVCStepSizeDb() const
{
    switch (currentAmpType) {
    case typeVO1:
        return get_a_config("VC_MAP") <= 1 ? rangePer31(getVCRangeDb()) : 0.0f;
    case typeDO2: case typeBrisko: case typeHalcyra: case typeDO2_Special:
        return rangePer31(getVCRangeDb());
    case typeVX3:
        return isDigitalVC() ? 3.0f : rangePer31(getVCRangeDb());
    case typeHalcyra450: case typeCadmo4:
        return get_a_config("VC_MAP") == 1 ? rangePer31(getVCRangeDb()) : 0.0f;
    case typeTarn: case typeTarnNr: {
        if (!isDigitalVC())
            return rangePer31(getVCRangeDb());
        const int range = get_a_config("VC_Range");
        if (range == 0 || range == 1)
            return 3.0f;
        return range >= 2 && range <= 4 ? 2.0f : 0.0f;
    }
    case typeCadmo: {
        const int map = get_a_config("VC_MAP");
        if (map == 1 || map == 2)
            return rangePer31(getVCRangeDb());
        if (!isDigitalVC() || map != 3)
            return 0.0f;
        const int range = get_a_config("VC_Range");
        if (range == 0 || range == 1 || range == 3)
            return 3.0f;
        return range == 2 || range == 4 ? 2.0f : 0.0f;
    }
    case typeVarnellEg: case typeVelion4: case typeVelion8: case typeVelion16: case typeVelion6:
        if (get_a_config("VC_Mode") == 0)
            return rangePer31(getVCRangeDb());
        return stepTableDb(get_a_config(modedKeys(currentAmpType)->digitalStepSize));
    case typeCalder:
        if (get_a_config("user_control_mode") == 0)
            return rangePer31(getVCRangeDb());
        return float(get_a_config("vc_step_size"));
    default:
        return 0.0f;
    }
}

int GenericAmp::getVCPositionIndex() const
{
    int position;
    switch (currentAmpType) {
    case typeHalcyra450: case typeVelion4: position = get_a_config("VC_Pos"); break;
    case typeVelion16: position = velion16StatusValue(velion16Com, "VC_Pos"); break;
    case typeCalder: position = 0; break;
    case typeVelion6: position = get_a_param(0, "VcPosition"); break;
    default: position = get_a_config("VC_pos"); break;
    }
    if (position < 0 || position > 100)
        Log("errors.log", 4) << "getVCPositionIndex(): VCPos " << position;
    return position;
}

float GenericAmp::getVCPositionDb()
{
    if (!hasVC())
        return 0.0f;
    return float(getVCPositionIndex()) * getVCStepSizeDb();
}

int GenericAmp::getChannelCrossoverHz(int program) const
{
    static const int hz[] = {1000, 1500, 2000, 2500, 3000, 3500, 7000};
    const int code = get_a_param(program, "channel_crossover");
    return code >= 0 && code <= 6 ? hz[code] : 1500;
}

int GenericAmp::getBandPointCount(int band) const
{
    if (currentAmpType == typeVelion16) {
        // Sixteen single points, all of them for the column over every channel.
        if (band == 16)
            return 16;
        return band >= 0 && band < 16 ? 1 : 0;
    }
    const int *row = bandPointRow(currentAmpType);
    return row && band >= 0 && band <= 8 ? row[band] : 0;
}
