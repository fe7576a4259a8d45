// A Calder program file's values on their way: from the file into the slot,
// from the slot into the instrument, and back from the instrument into a slot
// that has forgotten them.
#include <QMap>

#include <cstdio>

#include "tests/files/calderfixture.h"
#include "tests/support/slotextremes.h"

namespace
{

// The texts a file may carry as values; none is a number.
QStringList hostileTexts()
{
    return { QString::fromUtf8("Größe ÆØÅ 音量"), "say \"loud\" and 'soft'", "a;b;c", "1,5",
        "line\nfeed", QString(20000, QChar('x')) };
}

// One stored value the file gives, under the param that carries it.
struct FileValue {
    QString param;
    QString text;
    QString key;
    int stored;
};

// The extremes of a key: the minimum, one step above it, one step below the
// maximum and the maximum.
int extreme(int lowest, int highest, int which)
{
    const int values[] = { lowest, lowest + 1, highest - 1, highest };
    return values[which % 4];
}

constexpr int wordLowest = -32768;
constexpr int wordHighest = 32767;

// A profile whose every value the record carries is at one of its extremes;
// which one turns with the key, the profile and the case, so that every key
// meets each extreme in one case or another.
QVector<FileValue> profileValues(int profile, int turn)
{
    QVector<FileValue> values;
    int k = profile + turn;
    const auto word = [&](const QString &param, const QString &key) {
        const int value = extreme(wordLowest, wordHighest, k++);
        values.append({ param, QString::number(value), key, value });
    };
    const auto flag = [&](const QString &param, const QString &key) {
        const bool on = (k++ % 2) != 0;
        values.append({ param, on ? "true" : "false", key, on ? 1 : 0 });
    };
    for (const auto &[param, key] : std::initializer_list<std::pair<const char *, const char *>> {
             { "SimplifiedWDRC_ChannelConfig", "Num_Channels" },
             { "SimplifiedWDRC_CompressionTimeConstantConfig", "WDRC_MODE" },
             { "DDM_DDMThreshold", "OMNI_THRES" }, { "DDM_DDMCutoffFrequency", "CUTOFF_FREQ" },
             { "ENRSimplified_ENRConfig", "ENR_Config" },
             { "WNR_SuppressionStrength", "WNR_Config" },
             { "BiquadFilter_InputFilter", "Input_BiQuad" },
             { "BiquadFilter_OutputFilter", "Output_BiQuad" },
             { "BiquadNoiseGen_Level", "Noise_Gen_Level" },
             { "BiquadNoiseGen_FilterResponse", "Noise_Gen_Response" } })
        word(param, key);
    for (const auto &[param, key] : std::initializer_list<std::pair<const char *, const char *>> {
             { "SimplifiedWDRC_OutputLimitingEnabled", "MPO_Enable" },
             { "DDM_EnableOpenEarMode", "OPEN_EARMODE" }, { "ENRSimplified_Enabled", "ENR_Enable" },
             { "DFBC2Simplified_Enabled", "FBC_ENABLED" }, { "ISS_Enabled", "INR_Enable" },
             { "WNR_Enabled", "WNR_Enable" }, { "WNR_DualMicModeIsEnabled", "Dual_Mic_Mode" },
             { "BiquadFilter_Enabled", "BiQuad_Filter_Enable" },
             { "BiquadNoiseGen_Enabled", "Noise_Gen_Enable" },
             { "BiquadNoiseGen_ExternalAudioMuted", "NG_Only" } })
        flag(param, key);
    const std::pair<int, int> thresholds[] = { { 65, 4 }, { 72, 3 }, { 80, 2 }, { 85, 1 } };
    const auto &[threshold, config] = thresholds[(profile + turn) % 4];
    values.append({ "ISS_ThresholdDb", QString::number(threshold), "INR_Config", config });
    for (int band = 0; band < 32; ++band) {
        const int gain = extreme(-50, 80, k++);
        values.append({ QString("SimplifiedWDRC_BinGains_%1").arg(band), QString::number(gain),
            QString("BEQ[%1]").arg(band), gain });
    }
    for (int edge = 0; edge < 7; ++edge) {
        const int frequency = extreme(200, 8000, k++);
        values.append({ QString("SimplifiedWDRC_EdgeFrequencies_%1").arg(edge),
            QString::number(frequency), QString("XFREQUE[%1]").arg(edge), frequency });
    }
    const std::pair<const char *, const char *> channelWords[]
        = { { "Kneepoint1Config", "CT1" }, { "Kneepoint2Config", "CT2" },
              { "MPOConfig", "MPO_Level" }, { "ExpansionRatioConfig", "Exp_Ratio" },
              { "CompressionRatio1Config", "CR1" }, { "CompressionRatio2Config", "CR2" } };
    for (int channel = 0; channel < 8; ++channel) {
        for (const auto &[word, key] : channelWords) {
            const int value = extreme(wordLowest, wordHighest, k++);
            values.append({ QString("SimplifiedWDRC_Channels_%1_%2").arg(channel).arg(word),
                QString::number(value), QString("%1[%2]").arg(key).arg(channel), value });
        }
    }
    // The input: one of the four single inputs, or the mixed mode with its ratio
    // and the rear microphone on or off.
    const char *const inputs[] = { "FRONTMICONLY_Enabled", "TCOILONLY_Enabled",
        "FRONTANDREARMIC_Enabled", "DAIONLY_Enabled" };
    const int input = (profile + turn) % 6;
    if (input < 4) {
        values.append({ inputs[input], "true", "Input_Mode", input == 3 ? 3 : input });
    } else {
        const int ratio = extreme(wordLowest, wordHighest, k++);
        values.append({ "MixedModePlus_Enabled", "true", "Input_Mode", input == 4 ? 4 : 5 });
        values.append({ "mixing ratio", QString::number(ratio), "Mixing_Ratio", ratio });
        values.append({ "rear microphone", input == 4 ? "1" : "0", QString(), 0 });
    }
    return values;
}

// The profile's beep and volume range values: the slot keeps them with the
// program, while the instrument's record has them in its configuration only.
QVector<FileValue> profileOnlyValues(int profile, int turn)
{
    QVector<FileValue> values;
    int k = profile + turn;
    for (const auto &[param, key] : std::initializer_list<std::pair<const char *, const char *>> {
             { "BEEPS_BeepFreq", "sw_beep_freq" }, { "BEEPS_BeepLevel", "sw_beep_level" },
             { "BEEPS_BatteryFlatBeepFreq", "warning_beep_freq" },
             { "BEEPS_BatteryFlatBeepLevel", "warning_beep_level" } }) {
        const int value = extreme(wordLowest, wordHighest, k++);
        values.append({ param, QString::number(value), key, value });
    }
    const int volume = extreme(-16384, 16383, k);
    values.append({ "VC_VolumeHi", QString::number(volume), "vc_Range", 2 * volume });
    return values;
}

// The device settings, the start-up delay and the parameter groups at one
// extreme each.
QVector<FileValue> configurationValues(int turn)
{
    QVector<FileValue> values;
    int k = turn;
    for (const auto &[param, key] : std::initializer_list<std::pair<const char *, const char *>> {
             { "BatteryCheckInterval", "batt_check_interval" },
             { "BatteryFlatBeepLength", "low_batt_beep_duration" },
             { "BatteryFlatKillVoltage", "batt_kill_thres" },
             { "BatteryFlatNumBeeps", "warning_beep_number" },
             { "BatteryFlatThresholdCount", "low_batt_thres_count" },
             { "BatteryFlatThresholdVoltage", "low_batt_thres" },
             { "NumShutdownBeeps", "shut_down_beep_number" },
             { "ProfileBeepLength", "sw_beep_duration" }, { "SwitchingMode", "sw_mode" },
             { "VolumeControlMode", "user_control_mode" },
             { "DigitalVCStepSize", "vc_step_size" } }) {
        const int value = extreme(wordLowest, wordHighest, k++);
        values.append({ param, QString::number(value), key, value });
    }
    for (const auto &[param, key] : std::initializer_list<std::pair<const char *, const char *>> {
             { "ProfileBeepsEnabled", "sw_beep_enable" },
             { "ProfileMaskingMode", "sw_beep_audio_disable" },
             { "SingleProfileBeep", "sw_beep_single" },
             { "VolumeBeepEnabled", "vc_enable_beeps" } }) {
        const bool on = (k++ % 2) != 0;
        values.append({ param, on ? "true" : "false", key, on ? 1 : 0 });
    }
    return values;
}

QString profileXml(const QVector<FileValue> &values)
{
    ParamList params;
    for (const FileValue &value : values)
        params.push_back({ value.param, value.text.toHtmlEscaped() });
    return "<profile>" + paramsXml(params) + "</profile>";
}

} // namespace

class CalderRoundTripTest : public CalderTest
{
public:
    // Compares every value the file gives with the slot's; returns how many
    // were compared.
    int compare(const QVector<QVector<FileValue>> &profiles, const QVector<FileValue> &device,
        const QMap<QString, int> &otherConfig, const char *where)
    {
        int compared = 0;
        for (int p = 0; p < profiles.size(); ++p) {
            const QMap<QString, int> stored = programOf(p);
            for (const FileValue &value : profiles[p]) {
                if (value.key.isEmpty())
                    continue;
                EXPECT_EQ(stored.value(value.key, -99999), value.stored)
                    << where << ", program " << p << ": " << qPrintable(value.param) << " "
                    << qPrintable(value.text.left(40));
                ++compared;
            }
        }
        const QMap<QString, int> configuration = config();
        for (const FileValue &value : device) {
            EXPECT_EQ(configuration.value(value.key, -99999), value.stored)
                << where << ": " << qPrintable(value.param);
            ++compared;
        }
        for (auto it = otherConfig.cbegin(); it != otherConfig.cend(); ++it) {
            EXPECT_EQ(configuration.value(it.key(), -99999), it.value())
                << where << ": " << qPrintable(it.key());
            ++compared;
        }
        return compared;
    }
};

// Four profiles and the device settings, every key at each of its extremes in
// one of the four cases: what the file gives is stored, written to the
// instrument and read back from it unchanged. A text that is no number leaves a
// band as the file found it.
TEST_F(CalderRoundTripTest, EveryValueOfTheFileReachesTheInstrumentAndComesBack)
{
    int compared = 0;
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE("case " + std::to_string(turn));
        makeSlot(100);
        amp->modelId = 12;
        makeLive();
        QVector<QVector<FileValue>> profiles;
        QVector<QVector<FileValue>> profileOnly;
        QString profilesXmlText;
        for (int p = 0; p < 4; ++p) {
            profiles << profileValues(p, turn);
            profileOnly << profileOnlyValues(p, turn);
            QVector<FileValue> withTexts = profiles.last() + profileOnly.last();
            // The hostile texts, given again for a band that already has its
            // value, are refused and leave it.
            for (const QString &text : hostileTexts())
                withTexts.append({ "SimplifiedWDRC_BinGains_3", text, QString(), 0 });
            profilesXmlText += profileXml(withTexts);
        }
        const QVector<FileValue> device = configurationValues(turn);
        ParamList deviceParams;
        for (const FileValue &value : device)
            deviceParams.push_back({ value.param, value.text });
        const int delay = extreme(wordLowest, wordHighest, turn);
        const int rockerThreshold = extreme(wordLowest, wordHighest, turn + 1);
        const int rockerMode = extreme(wordLowest, wordHighest, turn + 2);
        const bool dataLog = turn % 2 != 0;
        QMap<QString, int> otherConfig { { "startup_delay", delay },
            { "rocker_long_threshold", rockerThreshold }, { "rocker_mode", rockerMode } };
        if (dataLog) {
            otherConfig.insert("DataLog_enable", 1);
            // Data logging takes the volume control mode of its own.
            for (const FileValue &value : device) {
                if (value.key == "user_control_mode")
                    otherConfig.insert("user_control_mode", 3);
            }
        }
        QVector<FileValue> deviceCompared;
        for (const FileValue &value : device) {
            if (!(dataLog && value.key == "user_control_mode"))
                deviceCompared << value;
        }
        writeProgramFile("<MaxNumberOfProfiles>4</MaxNumberOfProfiles><profiles>" + profilesXmlText
            + "</profiles>" + deviceXml(deviceParams) + "<globalprofiledata>"
            + paramsXml({ { "TCoilProfile", "-1" }, { "delay", QString::number(delay) } })
            + "</globalprofiledata>"
            + groupsXml({ {},
                { { "log", dataLog ? "true" : "false" },
                    { "threshold", QString::number(rockerThreshold) },
                    { "mode", QString::number(rockerMode) } } }));
        ASSERT_EQ(amp->loadCalderProgramFile(12), 0);
        compared += compare(profiles, deviceCompared, otherConfig, "stored");
        compared += compare(profileOnly, {}, {}, "stored");
        amp->programMaps = mapVars();
        amp->configMap = configMapVars();
        ASSERT_EQ(amp->Read(0), 0);
        compared += compare(profiles, deviceCompared, otherConfig, "read back");
        // The difference left: the record carries no per-program beep or volume
        // range, so the instrument never receives the profiles' own values and a
        // read gives the programs none.
        for (int p = 0; p < 4; ++p) {
            for (const FileValue &value : profileOnly[p]) {
                EXPECT_FALSE(programOf(p).contains(value.key)) << qPrintable(value.key);
                ++compared;
            }
        }
    }
    RecordProperty("valuesCompared", compared);
    std::printf("values compared: %d\n", compared);
}

namespace
{

// The instrument's record has no field for these; the slot keeps its own.
KeysNotCarried calderNotCarried()
{
    KeysNotCarried keys;
    keys.config["low_batt_num_of_beeps"] = "the record has no field for it";
    keys.program["Noise_BiQuad_Response"] = "the record has no field for it";
    keys.program["EnvMod"] = "the record has no environment preset";
    for (const char *key :
        { "sw_beep_freq", "sw_beep_level", "warning_beep_freq", "warning_beep_level", "vc_Range" })
        keys.program[key] = "the record has it in its configuration only";
    return keys;
}

} // namespace

// The whole slot: the program's values for every key at each end of its range
// in one turn or another, a program file loaded over them and written to the
// instrument, then read back into a slot whose every value was another; every
// key both hold compared, in the configuration and in every program.
TEST_F(CalderRoundTripTest, TheWholeSlotComesBackFromTheInstrument)
{
    int compared = 0;
    for (int turn = 0; turn < 4; ++turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        QString profiles;
        for (int p = 0; p < 4; ++p)
            profiles += profileXml(profileValues(p, turn) + profileOnlyValues(p, turn));
        ParamList device;
        for (const FileValue &value : configurationValues(turn))
            device.push_back({ value.param, value.text });
        writeProgramFile("<MaxNumberOfProfiles>4</MaxNumberOfProfiles><profiles>" + profiles
            + "</profiles>" + deviceXml(device));
        makeSlot(100);
        amp->modelId = 12;
        makeLive();
        fillSlotAtExtremes(*amp, 100, turn);
        ASSERT_EQ(amp->loadCalderProgramFile(12), 0);
        GenericAmp written;
        written.currentAmpType = 100;
        written.configMap = amp->configMap;
        written.programMaps = amp->programMaps;
        moveEveryValue(*amp);
        ASSERT_EQ(amp->Read(0), 0);
        compared += compareWholeSlot(written, *amp, calderNotCarried(), written.getProgramCount());
    }
    RecordProperty("valuesCompared", compared);
}
