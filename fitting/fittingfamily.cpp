// The fitting's one list of families: what each family code fits with, which
// channel layout NAL-NL2 is told, which environment preset and which
// corrections its programs take.
#include "fitting/fittingfamily.h"

#include <vector>

#include "fitting/calderenvironmentpresets.h"
#include "fitting/channelenvironmentpresets.h"
#include "fitting/ratioenvironmentpresets.h"
#include "fitting/tarnenvironmentpresets.h"
#include "fitting/velion6environmentpresets.h"
#include "fitting/vo1environmentcorrection.h"
#include "fitting/vxenvironmentcorrection.h"
#include "instrument/amptypecode.h"

using namespace AmpTypeCode;

namespace
{

// The presets that are made for the whole slot, and the corrections that are
// made for one program.
template <typename Presets, void (Presets::*apply)(int, int)>
void preset(ProgramParameters &parameters, int program, int code)
{
    (Presets(parameters).*apply)(program, code);
}

// Takes the program in the constructor, where preset() passes it to the method. Because the class
// and method are template arguments, each instantiation is an ordinary function whose address fits
// the Preset pointer, and the correction object lives for one call only.
template <typename Correction, void (Correction::*apply)(int)>
void correction(ProgramParameters &parameters, int program, int code)
{
    (Correction(parameters, program).*apply)(code);
}

// Named once because the DO2 and DO2_Special rows both take it.
constexpr auto do2Correction
    = correction<VxEnvironmentCorrection, &VxEnvironmentCorrection::applyEnvCorrectionDO2>;

// The channel layouts that NAL-NL2 is told.
const Nl2ChannelLayout twoChannels { 2, 50, { 1750 }, { 0, 9, 13 } };
// The counts go together: four channels have three frequencies between them, and the last list has
// five entries, one more than the channels.
const Nl2ChannelLayout fourChannels { 4, 50, { 750, 1750, 3750 }, { 0, 6, 9, 13, 15 } };
// The same channels as fourChannels with 45 in place of 50 in the second field; the Velion4 row
// takes it.
const Nl2ChannelLayout fourChannelsAt45 { 4, 45, { 750, 1750, 3750 }, { 0, 6, 9, 13, 15 } };
const Nl2ChannelLayout sixChannels { 6, 50, { 750, 1750, 2750, 3750, 5750 },
    { 0, 6, 9, 13, 11, 15, 17 } };
const Nl2ChannelLayout eightChannels { 8, 55, { 375, 750, 1250, 1750, 2750, 3750, 5750 },
    { 0, 3, 6, 9, 11, 13, 14, 15, 17 } };
// Also eight channels, but divided at other frequencies than eightChannels (875 where that has
// 750, for example), so the two cannot be merged.
const Nl2ChannelLayout calderChannels { 8, 50, { 375, 875, 1375, 1875, 2875, 3875, 5625 },
    { 0, 4, 6, 8, 10, 11, 13, 14, 17 } };
const Nl2ChannelLayout sixteenChannels { 16, 31, { 125, 250, 500, 1000, 2000, 4000, 8000 },
    { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 } };

using Preset = void (*)(ProgramParameters &, int program, int code);

// A family's fit, NAL-NL2 record and layout and environment preset.
FittingFamily row(int ampType, FitEntry fit, int nl2Record, const Nl2ChannelLayout &layout,
    Preset environmentPreset)
{
    // What is not set here keeps the default of FittingFamily until one of the wrappers below sets
    // it. The Calder row goes through no wrapper, so it keeps those defaults.
    FittingFamily f;
    f.ampType = ampType;
    f.fit = fit;
    f.nl2Record = nl2Record;
    f.nl2Layout = layout;
    f.environmentPreset = environmentPreset;
    return f;
}

// The band gains and roll-offs of the corrections after a fit.
FittingFamily corrected(FittingFamily f, BandGainKeys bands, LowRollOff low, HighRollOff high)
{
    // The family comes in by value and goes out changed, so the wrappers can be nested in a single
    // table entry.
    f.bandGains = bands;
    f.lowRollOff = low;
    f.highRollOff = high;
    return f;
}

// A family of the twelve numbered band gains, and its roll-offs.
FittingFamily banded(int ampType, FitEntry fit, int nl2Record, const Nl2ChannelLayout &layout,
    Preset environmentPreset, LowRollOff low, HighRollOff high)
{
    return corrected(row(ampType, fit, nl2Record, layout, environmentPreset),
        BandGainKeys::twelveBands, low, high);
}

// The numbered keys first to last of a pattern such as "C%1_ratio".
QStringList numbered(const char *pattern, int last)
{
    QStringList keys;
    // Counts from 1 up to and including last, without padding: "CR%1" with 4 gives CR1, CR2, CR3
    // and CR4. A last of 0 gives an empty list.
    for (int n = 1; n <= last; ++n)
        keys << QString(pattern).arg(n);
    return keys;
}

// A family whose quick fit is refined over these controls.
FittingFamily refined(FittingFamily f, const QStringList &refinementKeys)
{
    // FitRefinement adds the band gains and the matrix gain to this list itself. Naming one of
    // them here would put it among the controls twice, to be stepped twice and paired with itself.
    f.refinementKeys = refinementKeys;
    return f;
}

// The four-channel families of the VX library and Brisko, with the bottom
// and top band roll-offs.
FittingFamily vxFamily(int ampType, FitEntry fit, Preset environmentPreset)
{
    return banded(ampType, fit, 4, fourChannels, environmentPreset, LowRollOff::bottomBands,
        HighRollOff::topBands);
}

// The families that have NAL-NL2 real-ear targets, which the instruments of
// manufacturer 39 are fitted to.
FittingFamily realEarFamily(FittingFamily f, const char *header)
{
    f.nl2ForManufacturer39 = true;
    f.realEarTargets = true;
    f.realEarHeader = header;
    return f;
}

// The one family here with the equalizer's band gains, the high-pass filter as its low roll-off
// and a program crossover. It shares the VX fitting entry with the DO2 families but has two
// channels where they have four.
FittingFamily vo1()
{
    FittingFamily f = corrected(
        row(typeVO1, FitEntry::vx, 2, twoChannels,
            correction<Vo1EnvironmentCorrection, &Vo1EnvironmentCorrection::applyEnvCorrectionVO1>),
        BandGainKeys::equalizer, LowRollOff::highPassFilter, HighRollOff::equalizerTop);
    f.programCrossover = true;
    return f;
}

FittingFamily do2()
{
    FittingFamily f = vxFamily(typeDO2, FitEntry::vx, do2Correction);
    // Sets DO2 apart from DO2_Special, which has the same fit, layout and correction but keeps the
    // default data version.
    f.dataVersion = typeDO2;
    return f;
}

// No NAL-NL2 record has sixteen channels.
FittingFamily velion16()
{
    FittingFamily f
        = corrected(row(typeVelion16, FitEntry::velion16, 0, sixteenChannels,
                        preset<ChannelEnvironmentPresets,
                            &ChannelEnvironmentPresets::applyEnvironmentPresetsVelion16>),
            BandGainKeys::sixteenBands, LowRollOff::bottomBands, HighRollOff::topBands);
    f.dataVersion = typeVelion16;
    // Set directly and not through realEarFamily(), which would also turn on the real-ear targets
    // and need a header.
    f.nl2ForManufacturer39 = true;
    f.matrixGainKey = "Matrix_Gain";
    f.inputSelectionKey = "Input_Mux";
    return f;
}

// The table is built on the first call and kept until the program ends, so references to its rows
// stay valid.
const std::vector<FittingFamily> &familyTable()
{
    constexpr auto bottom = LowRollOff::bottomBands;
    constexpr auto lowCut = LowRollOff::lowCut;
    constexpr auto top = HighRollOff::topBands;
    using Channel = ChannelEnvironmentPresets;
    using Ratio = RatioEnvironmentPresets;
    using Tarn = TarnEnvironmentPresets;
    using Vx = VxEnvironmentCorrection;
    static const QStringList fourLettered = { "CA_ratio", "CB_ratio", "CC_ratio", "CD_ratio" };
    static const QStringList cuts = { "Low_Cut", "High_Cut" };
    // Shared by TarnNR and Halcyra. It is built from cuts, which therefore has to be declared
    // before it.
    static const QStringList lowHigh = QStringList { "CRL", "CRH", "threshold" } + cuts;
    // Entries read from the inside out: the basic row first, then what each wrapper adds.
    // refined() and realEarFamily() set different fields, so either may be the outer one, as
    // VarnellEG and Velion8 show. Keys must match the program's parameter names to the letter,
    // case included: Velion4 has C1_ratio, Velion8 has C1_Ratio.
    static const std::vector<FittingFamily> rows = {
        vo1(),
        do2(),
        vxFamily(typeDO2_Special, FitEntry::vx, do2Correction),
        vxFamily(typeVX3, FitEntry::vx3, correction<Vx, &Vx::applyEnvCorrectionVX3>),
        refined(
            vxFamily(typeBrisko, FitEntry::brisko, correction<Vx, &Vx::applyEnvCorrectionBrisko>),
            fourLettered
                + QStringList { "CA_threshold", "CB_threshold", "CC_threshold", "CD_threshold" }),
        refined(banded(typeHalcyra450, FitEntry::halcyra450, 4, fourChannels,
                    preset<Ratio, &Ratio::applyEnvironmentPresetsHalcyra450>, lowCut,
                    HighRollOff::none),
            fourLettered + QStringList { "threshold" } + cuts),
        banded(typeTarn, FitEntry::tarn, 2, twoChannels,
            preset<Tarn, &Tarn::applyEnvironmentPresetsTarn>, lowCut, top),
        realEarFamily(banded(typeCadmo, FitEntry::cadmo, 8, eightChannels,
                          preset<Channel, &Channel::applyEnvCorrectionCadmo>, bottom, top),
            "== Cadmo "),
        refined(banded(typeTarnNr, FitEntry::tarnNr, 2, fourChannels,
                    preset<Tarn, &Tarn::applyEnvironmentPresetsTarnNR>, lowCut, top),
            lowHigh),
        refined(banded(typeHalcyra, FitEntry::halcyra, 2, twoChannels,
                    preset<Tarn, &Tarn::applyEnvironmentPresetsHalcyra>, lowCut, top),
            lowHigh),
        refined(
            realEarFamily(banded(typeVarnellEg, FitEntry::varnellEg, 4, fourChannels,
                              preset<Ratio, &Ratio::applyEnvironmentPresetsVarnellEG>, lowCut, top),
                "== Velion8 "),
            numbered("CR%1", 4) + QStringList { "threshold" } + cuts),
        realEarFamily(banded(typeCadmo4, FitEntry::cadmo, 8, eightChannels,
                          preset<Channel, &Channel::applyEnvCorrectionCadmo>, bottom, top),
            "== Miravo "),
        refined(banded(typeVelion4, FitEntry::velion4, 4, fourChannelsAt45,
                    preset<Ratio, &Ratio::applyEnvironmentPresetsVelion4>, lowCut, top),
            numbered("C%1_ratio", 4) + QStringList { "threshold" } + cuts),
        refined(realEarFamily(
                    banded(typeVelion8, FitEntry::velion8, 8, eightChannels,
                        preset<Channel, &Channel::applyEnvironmentPresetsVelion8>, bottom, top),
                    "== Velion8 "),
            numbered("C%1_Ratio", 8) + numbered("C%1_TK", 8)),
        velion16(),
        row(typeCalder, FitEntry::calder, 8, calderChannels,
            preset<CalderEnvironmentPresets,
                &CalderEnvironmentPresets::applyEnvironmentPresetsCalder>),
        refined(banded(typeVelion6, FitEntry::velion6, 6, sixChannels,
                    preset<Velion6EnvironmentPresets,
                        &Velion6EnvironmentPresets::applyEnvironmentPresetsVelion6>,
                    bottom, top),
            numbered("C%1_Ratio", 6) + numbered("C%1_TK", 6)),
    };
    return rows;
}

} // namespace

// Searches the table by family code. The caller gets a reference to a shared, constant row and
// must not expect a null for an unknown code.
const FittingFamily &fittingFamily(int ampType)
{
    // The answer for a code without a row: a family with nothing but defaults. It is static so
    // that the reference outlives the call.
    static const FittingFamily none;
    for (const FittingFamily &family : familyTable()) {
        if (family.ampType == ampType)
            return family;
    }
    return none;
}

// The order of the keys matters: FitRefinement::tiltAround() takes the entries before and after a
// band as its neighbours, so the list has to run from the lowest band to the highest.
QStringList bandGainKeys(BandGainKeys bands)
{
    QStringList keys;
    switch (bands) {
    case BandGainKeys::equalizer:
        // The names carry frequencies, not numbers, and the last step is wider, from 5000 to 6500,
        // so numbered() cannot make them.
        keys = QStringList { "EQ1000_gain", "EQ1500_gain", "EQ2000_gain", "EQ2500_gain",
            "EQ3000_gain", "EQ3500_gain", "EQ4000_gain", "EQ4500_gain", "EQ5000_gain",
            "EQ6500_gain" };
        break;
    case BandGainKeys::sixteenBands:
        keys = numbered("BEQ_Gain_%1", 16);
        break;
    case BandGainKeys::twelveBands:
        keys = numbered("BEQ%1_gain", 12);
        break;
    // Leaves the list empty. With every case named and no default label, a compiler that warns
    // about unhandled enumerators can point here when a new kind is added.
    case BandGainKeys::none:
        break;
    }
    return keys;
}
