// The display tables of the tuning screens: per family, the labels of the index
// values of the output limit, compression ratio and threshold and band gain, the
// band frequencies with their points on the 65-point frequency axis, and the
// labels of those 65 points.
#include "app/tuningtables.h"

#include <iterator>

#include "app/quilldata.h"
#include "instrument/genericamp.h"

namespace
{

// AmpTypeCode of the families that have tables.
enum Family {
    VO1 = 2,
    DO2 = 5,
    VX3 = 6,
    Brisko = 7,
    Halcyra450 = 8,
    Tarn = 9,
    Cadmo = 10,
    TarnNR = 16,
    Halcyra = 18,
    VarnellEG = 19,
    Miravo = 20,
    Velion4 = 21,
    Velion8 = 23,
    Velion16 = 24,
    Calder = 100,
    DO2Special = 1000,
    Velion6 = 1001,
};

// One band: its frequency and its index into frequencyAxisLabels, so axisPoint has to stay within
// 0 to 64. The point is stored with the band because hertz alone does not decide it: 6500 is at 61
// in vo1Bands and at 60 in velion16Bands.
struct BandPair {
    int hertz;
    int axisPoint;
};

constexpr BandPair vo1Bands[] = { { 1000, 26 }, { 1500, 35 }, { 2000, 40 }, { 2500, 44 },
    { 3000, 47 }, { 3500, 50 }, { 4000, 52 }, { 4500, 54 }, { 5000, 56 }, { 6500, 61 } };
// The first band has 0 for its frequency and sits at point 0, the low end of the axis.
constexpr BandPair twelveBands[]
    = { { 0, 0 }, { 500, 16 }, { 1000, 28 }, { 1500, 35 }, { 2000, 40 }, { 2500, 44 }, { 3000, 47 },
          { 3500, 50 }, { 4250, 53 }, { 5250, 57 }, { 6250, 60 }, { 7250, 62 } };
// clang-format off
constexpr BandPair velion16Bands[] = {{200, 0},    {500, 16},  {1000, 28}, {1500, 35},
                                      {2000, 40},  {2500, 44}, {3000, 47}, {3500, 50},
                                      {4000, 52},  {4500, 54}, {5000, 56}, {5500, 58},
                                      {6000, 59},  {6500, 60}, {7000, 62}, {7500, 63}};
constexpr BandPair calderBands[] = {{250, 4},    {500, 16},  {750, 23},  {1000, 28},
                                    {1250, 32},  {1500, 35}, {1750, 38}, {2000, 40},
                                    {2250, 42},  {2750, 46}, {3250, 49}, {3750, 51},
                                    {4750, 55},  {5750, 58}, {6750, 61}, {7750, 63}};
// clang-format on

// clang-format off
constexpr const char *frequencyAxisLabels[] = {
    "200",   "210",   "223",   "236",   "250",   "265",   "281",   "297",   "315",   "334",
    "354",   "375",   "397",   "420",   "445",   "472",   "500",   "530",   "561",   "595",
    "630",   "667",   "707",   "750",   "794",   "841",   "891",   "944",   "1k",    "1.06k",
    "1.12k", "1.19k", "1.26k", "1.34k", "1.41k", "1.5k",  "1.58k", "1.68k", "1.78k", "1.89k",
    "2k",    "2.12k", "2.25k", "2.38k", "2.52k", "2.67k", "2.83k", "3k",    "3.18k", "3.36k",
    "3.56k", "3.78k", "4k",    "4.24k", "4.5k",  "4.76k", "5k",    "5.34k", "5.66k", "6k",
    "6.35k", "6.73k", "7.13k", "7.55k", "8k"};
// clang-format on

// Decimal texts from first to last (inclusive) in the given step.
QStringList series(int first, int last, int step)
{
    // The sign of step picks the comparison, so a falling series needs a negative step: series(-2,
    // -20, -2) gives ten labels. Step must not be 0, or the loop would not end when first is at or
    // above last. A last value that the steps do not hit is left out.
    QStringList labels;
    for (int value = first; step > 0 ? value <= last : value >= last; value += step)
        labels.append(QString::number(value));
    return labels;
}

// A label's place in the list is the index value it stands for, so inserting or reordering labels
// changes the meaning of existing indexes. The same text can have different indexes: "-4" is 2
// where the list starts with "Off" and 1 where it starts with "Max".
QStringList mpoLabels(int family)
{
    switch (family) {
    case VO1:
    case DO2:
    case DO2Special:
    case VX3:
        return { "Off", "Max", "-4", "-8", "-12", "-16", "-20" };
    case Halcyra450:
    case Tarn:
    case TarnNR:
    case Halcyra:
    case VarnellEG:
    case Velion4:
        return { "Max", "-4", "-8", "-12", "-16", "-20", "-24" };
    case Brisko:
    case Velion16:
    case Velion6:
        // Two words and ten numbers, so the indexes run from 0 to 11.
        return QStringList { "Off", "Max" } + series(-2, -20, -2);
    case Cadmo:
    case Miravo:
    case Velion8:
        // Fourteen numbers follow the two words here, which makes 16 labels.
        return QStringList { "Off", "Max" } + series(-2, -28, -2);
    case Calder:
        // Absolute levels without "Off" or "Max": 41 labels, where index i reads 70 + 2i.
        return series(70, 150, 2);
    default:
        return {};
    }
}

QStringList ratioLabels(int family)
{
    switch (family) {
    case VO1:
    case Halcyra450:
    case Tarn:
    case TarnNR:
    case Halcyra:
    case VarnellEG:
        return { "1.0", "1.14", "1.33", "1.6", "2.0", "2.65", "4.0" };
    case Velion4:
        return { "1.0", "1.14", "1.33", "1.6", "2.0", "2.56", "4.0" };
    case DO2:
    case DO2Special:
    case VX3:
    case Brisko:
    case Cadmo:
    case Miravo:
    case Velion8:
    case Calder:
    case Velion6:
        // These are 1 / (1 - 0.05 i), rounded: index 10 gives 1 / 0.5 = 2.0 and index 15 gives 1 /
        // 0.25 = 4.0.
        return { "1.0", "1.05", "1.11", "1.18", "1.25", "1.33", "1.43", "1.54", "1.67", "1.82",
            "2.0", "2.22", "2.5", "2.86", "3.33", "4.0" };
    // Steps half as wide as in the 16-label list, so a ratio at index i there is at 2i here: 2.0
    // is at 10 there and at 20 here. The list goes on to index 35.
    case Velion16:
        // 1 / (1 - 0.025 i), two decimals.
        return { "1.0", "1.03", "1.05", "1.08", "1.11", "1.14", "1.18", "1.21", "1.25", "1.29",
            "1.33", "1.38", "1.43", "1.48", "1.54", "1.60", "1.67", "1.74", "1.82", "1.90", "2.00",
            "2.11", "2.22", "2.35", "2.50", "2.67", "2.86", "3.08", "3.33", "3.64", "4.00", "4.44",
            "5.00", "5.71", "6.67", "8.00" };
    default:
        return {};
    }
}

// The start and the step both differ between families, so a threshold index means nothing without
// its family: index 2 is 50, 55, 38 or 24.
QStringList thresholdLabels(int family)
{
    switch (family) {
    case VO1:
    case DO2:
    case DO2Special:
    case VX3:
    case Halcyra450:
    case Velion4:
    case Calder:
        return series(40, 70, 5);
    case Brisko:
    case Tarn:
    case TarnNR:
    case Halcyra:
    case VarnellEG:
        return series(45, 75, 5);
    case Cadmo:
    case Miravo:
    case Velion8:
        return series(40, 75, 5);
    case Velion6:
        return series(34, 64, 2);
    case Velion16:
        return series(20, 82, 2);
    default:
        return {};
    }
}

QStringList bandGainLabels(int family)
{
    switch (family) {
    case VO1:
        return { "-10.0", "-7.5", "-5.0", "-2.5", "0.0", "2.5", "5.0" };
    case DO2:
    case DO2Special:
    case VX3:
        // The steps narrow from 4 to 3 to 2 as the gain rises, so a label cannot be calculated
        // from its index with one step width.
        return { "-33", "-29", "-25", "-21", "-18", "-15", "-12", "-10", "-8", "-6", "-4", "-2",
            "0", "2", "4", "6" };
    case Halcyra450:
    case Tarn:
    case TarnNR:
    case Halcyra:
    case VarnellEG:
    case Velion4:
        // "Max" comes last here, at index 15 after fifteen numbers, while the output limit lists
        // have it at the front.
        return series(-30, -2, 2) << "Max";
    case Brisko:
    case Cadmo:
    case Miravo:
    case Velion8:
    case Velion16:
    case Velion6:
        // Twenty numbers come first, so "Max" is at index 20.
        return series(-40, -2, 2) << "Max";
    case Calder:
        // 131 labels, one for each whole number; 0 is at index 50.
        return series(-50, 80, 1);
    default:
        return {};
    }
}

// N is deduced from the array itself, so a band added to a table needs no count changed. It takes
// a real array, not a pointer.
template <int N> QVector<BandPair> bandsOf(const BandPair (&bands)[N])
{
    return QVector<BandPair>(std::begin(bands), std::end(bands));
}

// The number of bands follows the family: 10 for VO1, 16 for Velion16 and Calder, 12 for the
// others listed.
QVector<BandPair> bandPairs(int family)
{
    switch (family) {
    case VO1:
        return bandsOf(vo1Bands);
    case DO2:
    case DO2Special:
    case VX3:
    case Brisko:
    case Halcyra450:
    case Tarn:
    case Cadmo:
    case TarnNR:
    case Halcyra:
    case VarnellEG:
    case Miravo:
    case Velion4:
    case Velion8:
    case Velion6:
        return bandsOf(twelveBands);
    case Velion16:
        return bandsOf(velion16Bands);
    case Calder:
        return bandsOf(calderBands);
    default:
        return {};
    }
}

} // namespace

QMap<QString, QStringList> tuningTablesOf(int family)
{
    QStringList frequencies;
    QStringList axisPoints;
    // Both lists grow in the same pass, so entry i of the frequencies and entry i of the axis
    // points belong to the same band.
    for (const BandPair &band : bandPairs(family)) {
        frequencies.append(QString::number(band.hertz));
        axisPoints.append(QString::number(band.axisPoint));
    }
    // All six keys are present even for an unknown family, which is what lets buildTuningTables
    // replace every table of an earlier family.
    return { { "MPO", mpoLabels(family) }, { "CR", ratioLabels(family) },
        { "TK", thresholdLabels(family) }, { "BEQx", bandGainLabels(family) },
        { "XFREQUE", frequencies }, { "XFREQUEINDEX", axisPoints } };
}

void QuillData::buildTuningTables()
{
    // One family serves both instruments: ha1 decides, and ha2 is asked only when ha1 has type -1.
    // When both are -1, the switches fall to their defaults and the six tables are stored empty.
    const int family = ha1.ampType() != -1 ? ha1.ampType() : ha2.ampType();
    const QMap<QString, QStringList> tables = tuningTablesOf(family);
    for (auto it = tables.cbegin(); it != tables.cend(); ++it)
        tuningTables[it.key()] = it.value();
}

void QuillData::buildFrequencyLabels()
{
    // The count comes from the array, so the loop writes points 0 to 64 and follows any change to
    // the label list.
    for (int point = 0; point < int(std::size(frequencyAxisLabels)); ++point)
        frequencyLabels[point] = frequencyAxisLabels[point];
}
