/*
 * Loads a program text into the instrument of one ear so that a session can be simulated. The text
 * is split into keys and integer values, the instrument's type picks a layout of expected keys,
 * and the first key must equal that layout's header before any parameter is stored. Configuration
 * values go in as one batch, then each program's values one by one. Keys that are not found are
 * collected instead of ending the read, and their number decides the result code, which
 * loadSimulatedSession turns into a message.
 */
#include "cloud/tidewell.h"

#include "app/log.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "files/programkeyindex.h"
#include "files/programtext.h"
#include "instrument/genericamp.h"
#include "instrument/parametervaluestore.h"

namespace
{

// One key the reader looks for: its spelling in texts with "BEQ1_gain" keys and
// in texts without, the parameter it is stored under, how often it repeats
// (%1 = 1, 2, ...) and whether only a simulated instrument takes it.
struct PgmKey {
    const char *underscore;
    const char *spaced;
    const char *parameter;
    // 0 stands for a single key, whose spelling is used as it is with no number put in.
    int repeat;
    bool simulatedOnly;
};

// The counts travel beside the pointers because a pointer to a table's first row no longer tells
// the table's length.
struct PgmReaderLayout {
    const char *header;
    const PgmKey *config;
    int configCount;
    const PgmKey *program;
    int programCount;
};

constexpr PgmKey same(const char *name, int repeat = 0)
{
    return { name, name, name, repeat, false };
}

// Twelve keys: BEQ1_gain to BEQ12_gain in the underscore spelling, BEQ1 to BEQ12 in the other,
// stored in both cases as BEQ1_gain to BEQ12_gain.
constexpr PgmKey bands = { "BEQ%1_gain", "BEQ%1", "BEQ%1_gain", 12, false };
// With a live instrument readLayout passes over this row before any lookup, so it is neither
// stored nor counted as missing.
constexpr PgmKey vcPosition = { "VC_pos", "VC_pos", "VC_pos", 0, true };

const PgmKey cadmoConfig[] = {
    { "VC_StartupVol", "VC_StartupVol", "VC_Startup", 0, false },
    same("VC_MAP"),
    vcPosition,
    same("VC_Range"),
    same("ATC"),
    same("AD_Sens"),
    same("Cal_Input"),
    same("Mic_Cal"),
    same("Switch_Tone"),
    same("Switch_Mode"),
    same("Low_Batt_Warning"),
    same("Tone_Level"),
    same("Tone_Frequency"),
    same("Tone_Reference"),
    same("number_of_programs"),
    same("Noise_Level"),
    same("POD"),
    same("POL"),
    same("AlgVer_Major"),
    same("AlgVer_Minor"),
};

const PgmKey cadmoProgram[] = {
    bands,
    same("C%1_MPO", 8),
    same("C%1_Ratio", 8),
    same("C%1_TK", 8),
    same("FBC_Enable"),
    same("input_mux"),
    same("matrix_gain"),
    same("Noise_Reduction"),
    same("preamp_gain0"),
    same("preamp_gain1"),
    same("TimeConstants"),
};

const PgmKey velion8Config[] = {
    same("AutoSave_Enable"),
    same("ATC"),
    same("EnableHPmode"),
    same("Noise_Level"),
    same("POL"),
    same("POD"),
    same("AD_Sens"),
    same("Cal_Input"),
    same("Dir_Spacing"),
    same("Mic_Cal"),
    same("number_of_programs"),
    same("PGM_Startup"),
    same("Switch_Mode"),
    same("Program_Prompt_Mode"),
    same("Warning_Prompt_Mode"),
    same("Tone_Frequency"),
    same("Tone_Level"),
    same("VC_Enable"),
    same("VC_Analog_Range"),
    same("VC_Digital_Numsteps"),
    same("VC_Digital_Startup"),
    same("VC_Digital_Stepsize"),
    same("VC_Mode"),
    vcPosition,
    same("VC_Prompt_Mode"),
    same("AlgVer_Major"),
    same("AlgVer_Minor"),
};

const PgmKey velion8Program[] = {
    same("input_mux"),
    same("preamp_gain0"),
    same("preamp_gain1"),
    same("C%1_MPO", 8),
    same("C%1_TK", 8),
    same("C%1_Ratio", 8),
    bands,
    same("matrix_gain"),
    same("Noise_Reduction"),
    same("FBC_Enable"),
    same("TimeConstants"),
};

const PgmKey varnellConfig[] = {
    same("number_of_programs"),
    same("VC_MAP"),
    same("VC_Mode"),
    same("VC_NumSteps"),
    same("VC_Stepsize"),
    vcPosition,
    same("OpMode"),
    same("SW_Mode"),
    { "ATC", "Auto T-Coil", "ATC", 0, false },
    { "CoilPGM", "Coil Program", "CoilPGM", 0, false },
    { "Switch_Tone", "Switch Tone", "Switch_Tone", 0, false },
    { "Low_Batt_Warning", "Low Batt Warning", "Low_Batt_Warning", 0, false },
    { "Tone_Frequency", "Tone Frequency", "Tone_Frequency", 0, false },
    { "Tone_Level", "Tone Level", "Tone_Level", 0, false },
    same("TKCal"),
};

const PgmKey varnellProgram[] = {
    bands,
    same("input_mux"),
    { "preamp_gain0", "preamp_gain CH0", "preamp_gain0", 0, false },
    { "preamp_gain1", "preamp_gain CH1", "preamp_gain1", 0, false },
    { "Time_Constants", "Time Constants", "Time_Constants", 0, false },
    { "CR1", "Channel 1 Ratio", "CR1", 0, false },
    { "CR2", "Channel 2 Ratio", "CR2", 0, false },
    { "CR3", "Channel 3 Ratio", "CR3", 0, false },
    { "CR4", "Channel 4 Ratio", "CR4", 0, false },
    { "threshold", "Channel threshold", "threshold", 0, false },
    { "Low_Cut", "Low Cut", "Low_Cut", 0, false },
    { "High_Cut", "High Cut", "High_Cut", 0, false },
    { "matrix_gain", "Matrix Gain", "matrix_gain", 0, false },
    same("MPO_level"),
    { "FBC_Enable", "FBC", "FBC_Enable", 0, false },
    { "Noise_Reduction", "Noise Reduction", "Noise_Reduction", 0, false },
};

// C and P are deduced from the tables, so a row added to a table is read without a count to
// correct by hand.
template <size_t C, size_t P>
constexpr PgmReaderLayout layout(
    const char *header, const PgmKey (&config)[C], const PgmKey (&program)[P])
{
    return { header, config, int(C), program, int(P) };
}

const PgmReaderLayout cadmoLayout = layout("Cadmo Parameters", cadmoConfig, cadmoProgram);
const PgmReaderLayout velion8Layout = layout("Velion8 Parameters", velion8Config, velion8Program);
const PgmReaderLayout varnellLayout = layout("VarnellEG Parameters", varnellConfig, varnellProgram);

// Types 10 and 20 share one layout. Null means that the type has none; the caller then checks no
// header and stores no parameter.
const PgmReaderLayout *layoutFor(int ampType)
{
    switch (ampType) {
    case 10:
    case 20:
        return &cadmoLayout;
    case 23:
        return &velion8Layout;
    case 19:
        return &varnellLayout;
    default:
        return nullptr;
    }
}

// Every key of a row as the text spells it, paired with its parameter name.
QList<QPair<QString, QString>> rowKeys(const PgmKey &key, bool underscoreSpelling)
{
    const QString spelling = underscoreSpelling ? key.underscore : key.spaced;
    if (key.repeat == 0)
        return { { spelling, key.parameter } };
    QList<QPair<QString, QString>> keys;
    // Numbering starts at 1: "C%1_MPO" with a repeat of 8 gives C1_MPO to C8_MPO, and the
    // parameter name takes the same number as the spelling.
    for (int i = 1; i <= key.repeat; ++i)
        keys.append({ spelling.arg(i), QString(key.parameter).arg(i) });
    return keys;
}

// Reads the layout's configuration, then its programs, into the instrument.
void readLayout(GenericAmp &amp, const PgmReaderLayout &layout, const QStringList &textKeys,
    const QList<int> &values, QStringList *missing)
{
    // This one key settles the spelling for the whole text: with it, the last program rows of
    // varnellProgram are looked up as "FBC_Enable" and "Noise_Reduction", without it as "FBC" and
    // "Noise Reduction".
    const bool underscore = textKeys.contains("BEQ1_gain");
    const ProgramKeyIndex keys(textKeys);
    ParameterValues config;
    for (int row = 0; row < layout.configCount; ++row) {
        if (layout.config[row].simulatedOnly && !amp.noLiveInstrument)
            continue;
        for (const auto &key : rowKeys(layout.config[row], underscore))
            config << ParameterValue::configNumber(
                key.second, Tidewell::pgmValue(key.first, keys, values, missing));
    }
    // Looked up in the layout's order; the store takes the start-up volume after
    // the volume control's map and range and holds a value beyond its word.
    parametervaluestore::store(amp, config);
    // Program keys carry no program number. The same key is looked up once for each program of the
    // instrument, and the index p tells the lookups apart.
    for (int p = 0; p < amp.getProgramCount(); ++p) {
        for (int row = 0; row < layout.programCount; ++row) {
            for (const auto &key : rowKeys(layout.program[row], underscore))
                amp.set_a_param(short(p), key.second,
                    Tidewell::pgmValueAt(key.first, p, keys, values, missing));
        }
    }
}

} // namespace

void Tidewell::loadSimulatedSession(QString pgm, short side)
{
    const short result = readPgmForSimulation(pgm, side);
    if (result != 0)
        glb_data.screens().information("KDsessionLoadSimulate", tr("Parameter file read error"),
            simulationPgmErrorText(result), false);
}

// Returns 0 when every key was found, -1 for a header of another type, -2 or -3 for missing keys
// and -5 for a text that is too long or cannot be split. After -2 or -3 the instrument has already
// been written to; nothing is rolled back.
short Tidewell::readPgmForSimulation(QString pgm, short side)
{
    // Tested before the split, so an overlong text is never parsed.
    if (pgm.size() > ProgramText::maximumSize) {
        Log("Tidewell.log", 4) << "program text refused: longer than "
                               << int(ProgramText::maximumSize) << " characters";
        return -5;
    }
    QStringList keys;
    QList<int> values;
    if (pgmTokenize(&pgm, &keys, &values) == -1)
        return -5;
    // Finds the slot that holds this ear. With the left ear first, side 0 is ha1 and side 1 is
    // ha2; with the right ear first, side 1 is ha1 and side 0 is ha2.
    const bool slot0 = glb_data.isLeftEarFirst() ? side == 0 : side != 0;
    GenericAmp &amp = slot0 ? glb_data.ha1 : glb_data.ha2;
    amp.clearFRArrayCache();
    QStringList missing;
    if (const PgmReaderLayout *layout = layoutFor(amp.ampType())) {
        // value(0) gives an empty string when there are no keys, so such a text ends here with -1
        // instead of an access out of range.
        if (keys.value(0) != QLatin1String(layout->header))
            return -1;
        readLayout(amp, *layout, keys, values, &missing);
    }
    glb_data.screens().setCouplerTypesKrtSide(slot0);
    if (!missing.isEmpty())
        Log("Tidewell.log", 4) << "Read data from PGM is missing the following parameters: "
                               << missing.join(", ");
    if (missing.isEmpty())
        return 0;
    // Four missing keys still give -2, five give -3.
    return missing.size() < 5 ? -2 : -3;
}

QString Tidewell::simulationPgmErrorText(int code)
{
    switch (code) {
    case 0:
        return tr("No error");
    case -1:
        return tr("Parameter file is not of the correct amp type");
    case -2:
        return tr("Some instrument parameters not found in parameter file");
    case -3:
        return tr("Many instrument parameters not found in parameter file");
    case -5:
        return tr("Some issue in finding or opening the parameter file");
    default:
        return tr("Unknown error with parameter file.");
    }
}
