/*
 * Writes one slot's instrument settings as a program text, driven by tables rather than by code
 * for each family. createPGM looks up the layout for the instrument's type and walks its rows: the
 * configuration once, then the program rows again for each program. rowLines turns a row into one
 * or more lines, asking the instrument for each value by name. The order of rows in a table is the
 * order of lines in the text, and a type without a layout gives a null string.
 */
#include "cloud/tidewell.h"

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/genericamp.h"

namespace
{

// One line of a layout: the label the family's program files use, the parameter
// it holds and, for a numbered row, how many times it repeats (%1 = 1, 2, ...).
struct PgmLine {
    // The label may differ from the source: VC_StartupVol is read from VC_Startup. Changing a
    // label changes the text, changing a source changes what is asked of the instrument.
    const char *label;
    const char *source;
    // 0 writes the row once with both names untouched; above 0, label and source each need a %1 to
    // take the number.
    int repeat;
};

struct PgmWriterLayout {
    const char *header;
    bool versionLine;
    bool listingOpener; // "Program listing = ",n instead of "Program_n"
    // The rows are pointed to, not copied, so a table must live as long as its layout; the tables
    // here are static.
    const PgmLine *config;
    int configCount;
    const PgmLine *program;
    int programCount;
};

const PgmLine cadmoConfig[] = {
    { "VC_MAP", "VC_MAP", 0 },
    { "VC_pos", "VC_pos", 0 },
    { "VC_Range", "VC_Range", 0 },
    { "VC_StartupVol", "VC_Startup", 0 },
    { "ATC", "ATC", 0 },
    { "AD_Sens", "AD_Sens", 0 },
    { "Cal_Input", "Cal_Input", 0 },
    { "Mic_Cal", "Mic_Cal", 0 },
    { "Switch_Tone", "Switch_Tone", 0 },
    { "Switch_Mode", "Switch_Mode", 0 },
    { "Low_Batt_Warning", "Low_Batt_Warning", 0 },
    { "Tone_Level", "Tone_Level", 0 },
    { "Tone_Frequency", "Tone_Frequency", 0 },
    { "Tone_Reference", "Tone_Reference", 0 },
    { "number_of_programs", "number_of_programs", 0 },
    { "Noise_Level", "Noise_Level", 0 },
    { "POD", "POD", 0 },
    { "POL", "POL", 0 },
    { "AlgVer_Major", "AlgVer_Major", 0 },
    { "AlgVer_Minor", "AlgVer_Minor", 0 },
};

// One program takes 43 lines from these rows: 12 for BEQ, three groups of 8, and 7 single ones.
const PgmLine cadmoProgram[] = {
    { "BEQ%1", "BEQ%1_gain", 12 },
    { "C%1_MPO", "C%1_MPO", 8 },
    { "C%1_Ratio", "C%1_Ratio", 8 },
    { "C%1_TK", "C%1_TK", 8 },
    { "FBC_Enable", "FBC_Enable", 0 },
    { "input_mux", "input_mux", 0 },
    { "matrix_gain", "matrix_gain", 0 },
    { "Noise_Reduction", "Noise_Reduction", 0 },
    { "preamp_gain0", "preamp_gain0", 0 },
    { "preamp_gain1", "preamp_gain1", 0 },
    { "TimeConstants", "TimeConstants", 0 },
};

const PgmLine velion8Config[] = {
    { "AlgVer_Major", "AlgVer_Major", 0 },
    { "AlgVer_Minor", "AlgVer_Minor", 0 },
    { "AutoSave_Enable", "AutoSave_Enable", 0 },
    { "ATC", "ATC", 0 },
    { "EnableHPmode", "EnableHPmode", 0 },
    { "Noise_Level", "Noise_Level", 0 },
    { "POL", "POL", 0 },
    { "POD", "POD", 0 },
    { "AD_Sens", "AD_Sens", 0 },
    { "Cal_Input", "Cal_Input", 0 },
    { "Dir_Spacing", "Dir_Spacing", 0 },
    { "Mic_Cal", "Mic_Cal", 0 },
    { "number_of_programs", "number_of_programs", 0 },
    { "PGM_Startup", "PGM_Startup", 0 },
    { "Switch_Mode", "Switch_Mode", 0 },
    { "Program_Prompt_Mode", "Program_Prompt_Mode", 0 },
    { "Warning_Prompt_Mode", "Warning_Prompt_Mode", 0 },
    { "Tone_Frequency", "Tone_Frequency", 0 },
    { "Tone_Level", "Tone_Level", 0 },
    { "VC_Enable", "VC_Enable", 0 },
    { "VC_Analog_Range", "VC_Analog_Range", 0 },
    { "VC_Digital_Numsteps", "VC_Digital_Numsteps", 0 },
    { "VC_Digital_Startup", "VC_Digital_Startup", 0 },
    { "VC_Digital_Stepsize", "VC_Digital_Stepsize", 0 },
    { "VC_Mode", "VC_Mode", 0 },
    { "VC_pos", "VC_pos", 0 },
    { "VC_Prompt_Mode", "VC_Prompt_Mode", 0 },
};

// The same rows as cadmoProgram in another order, so a parameter added to one is not added to the
// other.
const PgmLine velion8Program[] = {
    { "input_mux", "input_mux", 0 },
    { "preamp_gain0", "preamp_gain0", 0 },
    { "preamp_gain1", "preamp_gain1", 0 },
    { "C%1_Ratio", "C%1_Ratio", 8 },
    { "C%1_TK", "C%1_TK", 8 },
    { "C%1_MPO", "C%1_MPO", 8 },
    { "BEQ%1", "BEQ%1_gain", 12 },
    { "matrix_gain", "matrix_gain", 0 },
    { "Noise_Reduction", "Noise_Reduction", 0 },
    { "FBC_Enable", "FBC_Enable", 0 },
    { "TimeConstants", "TimeConstants", 0 },
};

// Several labels are worded with spaces while the source keeps the parameter's name, such as "Auto
// T-Coil" read from ATC, so the two columns cannot be swapped or merged.
const PgmLine varnellConfig[] = {
    { "number_of_programs", "number_of_programs", 0 },
    { "VC_MAP", "VC_MAP", 0 },
    { "VC_Mode", "VC_Mode", 0 },
    { "VC_NumSteps", "VC_NumSteps", 0 },
    { "VC_Stepsize", "VC_Stepsize", 0 },
    { "VC_pos", "VC_pos", 0 },
    { "OpMode", "OpMode", 0 },
    { "SW_Mode", "SW_Mode", 0 },
    { "Auto T-Coil", "ATC", 0 },
    { "Coil Program", "CoilPGM", 0 },
    { "Switch Tone", "Switch_Tone", 0 },
    { "Low Batt Warning", "Low_Batt_Warning", 0 },
    { "Tone Frequency", "Tone_Frequency", 0 },
    { "Tone Level", "Tone_Level", 0 },
    { "TKCal", "TKCal", 0 },
};

const PgmLine varnellProgram[] = {
    { "input_mux", "input_mux", 0 },
    { "preamp_gain CH0", "preamp_gain0", 0 },
    { "preamp_gain CH1", "preamp_gain1", 0 },
    { "Time Constants", "Time_Constants", 0 },
    { "Channel %1 Ratio", "CR%1", 4 },
    { "Channel threshold", "threshold", 0 },
    { "Low Cut", "Low_Cut", 0 },
    { "High Cut", "High_Cut", 0 },
    { "BEQ%1", "BEQ%1_gain", 12 },
    { "Matrix Gain", "matrix_gain", 0 },
    { "MPO_level", "MPO_level", 0 },
    { "FBC", "FBC_Enable", 0 },
    { "Noise Reduction", "Noise_Reduction", 0 },
};

// The row counts are deduced from the arrays, so a row added to a table is counted without a
// second edit. This needs the arrays themselves; a plain pointer to rows would not match the
// parameters.
template <size_t C, size_t P>
constexpr PgmWriterLayout layout(const char *header, bool versionLine, bool listing,
    const PgmLine (&config)[C], const PgmLine (&program)[P])
{
    return { header, versionLine, listing, config, int(C), program, int(P) };
}

const PgmWriterLayout cadmoLayout
    = layout("Cadmo Parameters", true, false, cadmoConfig, cadmoProgram);
const PgmWriterLayout velion8Layout
    = layout("Velion8 Parameters", true, false, velion8Config, velion8Program);
const PgmWriterLayout varnellLayout
    = layout("VarnellEG Parameters", false, true, varnellConfig, varnellProgram);

// Types 10 and 20 share one layout. Null means that the type has no program text, and the caller
// must test for it before using the result.
const PgmWriterLayout *layoutFor(int ampType)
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

const char *const lineEnd = "\r\n";

// Label and equals sign stand inside the quotes and the number outside: ATC with 1 gives "ATC =
// ",1. A negative value is written as it is, and pgmTokenize counts it as missing when the text is
// read.
QString valueLine(const QString &label, int value)
{
    return "\"" + label + " = \"," + QString::number(value) + lineEnd;
}

// The lines of one table row, repeated for a numbered row; read(name) gives a value.
template <typename Read> QString rowLines(const PgmLine &line, Read read)
{
    if (line.repeat == 0)
        return valueLine(line.label, read(QString(line.source)));
    // Numbers start at 1 and fill both names alike: BEQ%1 with 12 repeats writes BEQ1 from
    // BEQ1_gain up to BEQ12 from BEQ12_gain.
    QString lines;
    for (int i = 1; i <= line.repeat; ++i)
        lines += valueLine(QString(line.label).arg(i), read(QString(line.source).arg(i)));
    return lines;
}

// The leading line end leaves an empty line before each program. Number 2 gives "Program_2", or
// "Program listing = ",2 where the layout has listingOpener set.
QString programOpener(const PgmWriterLayout &layout, int number)
{
    if (layout.listingOpener)
        return QString(lineEnd) + "\"Program listing = \"," + QString::number(number) + lineEnd;
    return QString(lineEnd) + "\"Program_" + QString::number(number) + "\"" + lineEnd;
}

} // namespace

QString Tidewell::createPGM(bool slot0) const
{
    Log("Tidewell.log", 4) << "createPGM()";
    // The choice is by slot, not by ear: which ear ha1 serves depends on isLeftEarFirst().
    const GenericAmp &amp = slot0 ? glb_data.ha1 : glb_data.ha2;
    const PgmWriterLayout *layout = layoutFor(amp.ampType());
    if (!layout)
        return QString();
    QString text = "\"" + QString(layout->header) + "\"" + lineEnd;
    if (layout->versionLine)
        text += QString("\"FileFormatVersion = \",1") + lineEnd;
    for (int row = 0; row < layout->configCount; ++row)
        text += rowLines(
            layout->config[row], [&](const QString &name) { return amp.get_a_config(name); });
    // get_a_param counts programs from 0, the text from 1. Every program repeats the same labels,
    // so only their place after an opener tells which program they belong to. With no programs the
    // text ends after the configuration.
    for (int p = 0; p < amp.getProgramCount(); ++p) {
        text += programOpener(*layout, p + 1);
        for (int row = 0; row < layout->programCount; ++row)
            text += rowLines(layout->program[row],
                [&](const QString &name) { return amp.get_a_param(p, name); });
    }
    return text;
}
