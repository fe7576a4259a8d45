#include "files/calderprofilemapping.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include "app/log.h"
#include "files/calderprogramfile.h"

namespace
{

enum class Form {
    Decimal, // the value text's decimal value
    Flag, // 1 for exactly "true", else 0
    Constant, // the row's constant; the value is not read
};

struct PlainRow {
    const char *param;
    const char *parameter;
    Form form;
    int constant;
};

const PlainRow plainRows[] = {
    { "SimplifiedWDRC_ChannelConfig", "Num_Channels", Form::Decimal, 0 },
    { "SimplifiedWDRC_CompressionTimeConstantConfig", "WDRC_MODE", Form::Decimal, 0 },
    { "SimplifiedWDRC_OutputLimitingEnabled", "MPO_Enable", Form::Flag, 0 },
    { "BEEPS_BeepFreq", "sw_beep_freq", Form::Decimal, 0 },
    { "BEEPS_BeepLevel", "sw_beep_level", Form::Decimal, 0 },
    { "BEEPS_BatteryFlatBeepFreq", "warning_beep_freq", Form::Decimal, 0 },
    { "BEEPS_BatteryFlatBeepLevel", "warning_beep_level", Form::Decimal, 0 },
    { "DDM_DDMThreshold", "OMNI_THRES", Form::Decimal, 0 },
    { "DDM_DDMCutoffFrequency", "CUTOFF_FREQ", Form::Decimal, 0 },
    { "DDM_EnableOpenEarMode", "OPEN_EARMODE", Form::Flag, 0 },
    { "TCOILONLY_Enabled", "Input_Mode", Form::Constant, 1 },
    { "DAIONLY_Enabled", "Input_Mode", Form::Constant, 3 },
    { "FRONTANDREARMIC_Enabled", "Input_Mode", Form::Constant, 2 },
    { "FRONTMICONLY_Enabled", "Input_Mode", Form::Constant, 0 },
    { "ENRSimplified_Enabled", "ENR_Enable", Form::Flag, 0 },
    { "ENRSimplified_ENRConfig", "ENR_Config", Form::Decimal, 0 },
    { "DFBC2Simplified_Enabled", "FBC_ENABLED", Form::Flag, 0 },
    { "ISS_Enabled", "INR_Enable", Form::Flag, 0 },
    { "WNR_Enabled", "WNR_Enable", Form::Flag, 0 },
    { "WNR_SuppressionStrength", "WNR_Config", Form::Decimal, 0 },
    { "WNR_DualMicModeIsEnabled", "Dual_Mic_Mode", Form::Flag, 0 },
    { "BiquadFilter_Enabled", "BiQuad_Filter_Enable", Form::Flag, 0 },
    { "BiquadFilter_InputFilter", "Input_BiQuad", Form::Decimal, 0 },
    { "BiquadFilter_OutputFilter", "Output_BiQuad", Form::Decimal, 0 },
    { "BiquadNoiseGen_Enabled", "Noise_Gen_Enable", Form::Flag, 0 },
    { "BiquadNoiseGen_ExternalAudioMuted", "NG_Only", Form::Flag, 0 },
    { "BiquadNoiseGen_Level", "Noise_Gen_Level", Form::Decimal, 0 },
    { "BiquadNoiseGen_FilterResponse", "Noise_Gen_Response", Form::Decimal, 0 },
};

// The words of a Channels name, each with the parameter family it fills.
const std::pair<const char *, const char *> channelWords[] = {
    { "Kneepoint1Config", "CT1[%1]" },
    { "Kneepoint2Config", "CT2[%1]" },
    { "MPOConfig", "MPO_Level[%1]" },
    { "ExpansionRatioConfig", "Exp_Ratio[%1]" },
    { "CompressionRatio1Config", "CR1[%1]" },
    { "CompressionRatio2Config", "CR2[%1]" },
};

// The ranges of the bands' values in whole steps: the band gains in dB, the
// edges between the channels in Hz on the fitting's frequency axis.
constexpr std::pair<int, int> bandGainRange { -50, 80 };
constexpr std::pair<int, int> edgeFrequencyRange { 200, 8000 };

// The INR configuration of the suppression thresholds in dB.
int inrConfigOf(int thresholdDb)
{
    switch (thresholdDb) {
    case 65:
        return 4;
    case 72:
        return 3;
    case 80:
        return 2;
    case 85:
        return 1;
    default:
        return 0;
    }
}

bool isTrue(const QString &value)
{
    return value == QLatin1String("true");
}

QString attributeOf(const QDomNodeList &params, int i, const char *attribute)
{
    return params.item(i).toElement().attribute(attribute);
}

// The value of the profile's first param of the name; empty without one.
QString valueNamed(const QDomNodeList &params, const char *name)
{
    for (int i = 0; i < params.size(); ++i) {
        if (attributeOf(params, i, "name") == QLatin1String(name))
            return attributeOf(params, i, "value");
    }
    return QString();
}

// The index that a name of an indexed family carries; -1 when it is none of the
// family. An index beyond the int range reads as 0.
int familyIndex(const QRegularExpression &pattern, const QString &name)
{
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

} // namespace

CalderProfileMapping::CalderProfileMapping(
    const QDomDocument &document, const QDomElement &profiles, int profileCount)
    : atcProgram(profileCount + 2)
{
    Log("Calder.log", 4) << "numberOfPrograms: " << profileCount;
    Log("Calder.log", 4) << "tempATCprogram: " << atcProgram;
    // The global profile data names the automatic telecoil profile; a file
    // without it, or with a value that is no number, names the first profile.
    const QDomElement global = CalderProgramFile::first(document, "globalprofiledata");
    const int atcProfile = CalderProgramFile::first(global, "param").attribute("value").toInt();
    const QDomNodeList profileList = profiles.elementsByTagName("profile");
    for (int p = 0; p < profileCount; ++p) {
        const short program = short(p);
        const QDomNodeList params = profileList.item(p).toElement().elementsByTagName("param");
        for (int i = 0; i < params.size(); ++i)
            mapParam(program, params, i);
        settleDirectionalMode(program, params);
        const bool atc = atcProfile == p;
        store(program, "Auto_SW", atc ? 1 : 0);
        if (atc)
            atcProgram = p + 1;
    }
}

void CalderProfileMapping::mapParam(short program, const QDomNodeList &params, int i)
{
    const QString name = attributeOf(params, i, "name");
    const QString value = attributeOf(params, i, "value");
    if (name == QLatin1String("MixedModePlus_Enabled")) {
        if (isTrue(value))
            mapMixedMode(program, params, i);
        return;
    }
    if (!mapPlainName(program, name, value))
        mapIndexedName(program, name, value);
}

bool CalderProfileMapping::mapPlainName(short program, const QString &name, const QString &value)
{
    if (name == QLatin1String("VC_VolumeHi")) {
        store(program, "vc_Range", 2 * CalderProgramFile::shortOf(value));
        return true;
    }
    if (name == QLatin1String("ISS_ThresholdDb")) {
        store(program, "INR_Config", inrConfigOf(value.toInt()));
        return true;
    }
    for (const PlainRow &row : plainRows) {
        if (name != QLatin1String(row.param))
            continue;
        switch (row.form) {
        case Form::Decimal:
            storeText(program, row.parameter, value);
            break;
        case Form::Flag:
            store(program, row.parameter, isTrue(value) ? 1 : 0);
            break;
        case Form::Constant:
            store(program, row.parameter, row.constant);
            break;
        }
        return true;
    }
    return false;
}

void CalderProfileMapping::mapIndexedName(short program, const QString &name, const QString &value)
{
    static const QRegularExpression binGains("SimplifiedWDRC_BinGains_([0-9]{1,})");
    static const QRegularExpression edgeFrequencies("SimplifiedWDRC_EdgeFrequencies_([0-9]{1,})");
    static const QRegularExpression channels("SimplifiedWDRC_Channels_([0-9]{1,})");
    int index = familyIndex(binGains, name);
    if (index >= 0)
        storeBandValue(program, name, QString("BEQ[%1]").arg(index), value, bandGainRange);
    index = familyIndex(edgeFrequencies, name);
    if (index >= 0)
        storeBandValue(program, name, QString("XFREQUE[%1]").arg(index), value, edgeFrequencyRange);
    index = familyIndex(channels, name);
    if (index < 0)
        return;
    for (const auto &word : channelWords) {
        if (name.contains(QLatin1String(word.first)))
            storeText(program, QString(word.second).arg(index), value);
    }
}

// A mixed-mode profile: the param two on gives the input mode, the next one the
// mixing ratio.
void CalderProfileMapping::mapMixedMode(short program, const QDomNodeList &params, int i)
{
    bool numbered = false;
    const int rear = attributeOf(params, i + 2, "value").toInt(&numbered);
    store(program, "Input_Mode", numbered && rear != 0 ? 4 : 5);
    storeText(program, "Mixing_Ratio", attributeOf(params, i + 1, "value"));
}

// A directional profile overrides the input mode with its microphone pattern.
// The four params are taken by their names.
void CalderProfileMapping::settleDirectionalMode(short program, const QDomNodeList &params)
{
    if (!isTrue(valueNamed(params, "DDM_Enabled")))
        return;
    const short pattern = CalderProgramFile::shortOf(valueNamed(params, "DDM_FixedPolarPattern"));
    int mode;
    if (isTrue(valueNamed(params, "DDM_AdaptionEnabled")))
        mode = 6;
    else if (isTrue(valueNamed(params, "DDM_DDMThresholdIsAppliedToFDM")))
        mode = pattern == 2 ? 8 : pattern == 3 ? 9 : 7;
    else
        mode = pattern == 2 ? 11 : pattern == 3 ? 12 : pattern == 0 ? 13 : 10;
    store(program, "Input_Mode", mode);
}

// A band's value is a decimal number, fractions and exponents included: it is
// rounded to the nearest whole step and held within the band's range. A text
// that is no number stores nothing and is refused under the file's own name.
void CalderProfileMapping::storeBandValue(short program, const QString &name,
    const QString &parameter, const QString &value, std::pair<int, int> range)
{
    bool isNumber = false;
    const double number = value.toDouble(&isNumber);
    if (!isNumber || std::isnan(number)) {
        refusals
            << QString("%1 of profile %2: \"%3\" is no number").arg(name).arg(program).arg(value);
        return;
    }
    const double held = std::clamp(number, double(range.first), double(range.second));
    store(program, parameter, int(std::lround(held)));
}

void CalderProfileMapping::store(short program, const QString &parameter, int value)
{
    mapped << ParameterValue::paramNumber(program, parameter, value);
}

void CalderProfileMapping::storeText(short program, const QString &parameter, const QString &value)
{
    mapped << ParameterValue::paramText(program, parameter, value);
}
