/*
 * Exercises the lookups that find a catalogue record by family and key and derive something from
 * it: labels, label positions, range bounds and values rounded to the step. Where no record
 * matches, each has its own neutral answer, such as a null pointer, an empty string, -1, the
 * caller's default or the value itself. Array maxima are the exception, as they come from glb_data
 * by model name and ignore the family. The table keeps source texts, and translation happens at
 * the time of the call, which one test shows with a translator installed for part of its run.
 */
#include <gtest/gtest.h>

#include <QTranslator>

#include "app/quilldata.h"
#include "catalogue/ampparameters.h"
#include "catalogue/ampparamlookups.h"
#include "families.h"
#include "tests/support/qttestsupport.h"

namespace
{

// Turns a lookup result into its table position by pointer subtraction. That is valid only for a
// pointer into ampParameters itself, not for one to a copied record; null gives -1.
int positionOf(const AmpParameter *record)
{
    return record ? int(record - ampParameters.data()) : -1;
}

} // namespace

TEST(FindAmpParameter, KeysBelongToTheirFamilyAndCompareExactly)
{
    EXPECT_EQ(findAmpParameter(brisko, "Matrix_Gain"), nullptr);
    ASSERT_NE(findAmpParameter(brisko, "matrix_gain"), nullptr);
    EXPECT_EQ(findAmpParameter(brisko, "matrix_gain")->max, 47);
    ASSERT_NE(findAmpParameter(velion16, "Matrix_Gain"), nullptr);
    EXPECT_EQ(findAmpParameter(velion16, "Matrix_Gain")->ampType, velion16);

    // This family has two keys that differ only in case. Both must be found, as two separate
    // records.
    const AmpParameter *lower = findAmpParameter(halcyra, "threshold");
    const AmpParameter *upper = findAmpParameter(halcyra, "Threshold");
    ASSERT_NE(lower, nullptr);
    ASSERT_NE(upper, nullptr);
    EXPECT_NE(lower, upper);
    EXPECT_EQ(upper->step, 5);

    // Keys with a blank and with an underscore are different rows.
    EXPECT_NE(
        findAmpParameter(brisko, "Noise Reduction"), findAmpParameter(brisko, "Noise_Reduction"));
}

TEST(FindAmpParameter, TheFirstOfTwoRowsWithOneKeyWins)
{
    const AmpParameter *coil = findAmpParameter(tarnNR, "CoilPGM");
    // Both rows have the same family and key. The search must return position 560 with maximum 4,
    // not 617 with maximum 6.
    EXPECT_EQ(positionOf(coil), 560);
    ASSERT_NE(coil, nullptr);
    EXPECT_EQ(coil->max, 4);
    // Confirms that the second row is really there; without it the checks above would say nothing
    // about order.
    EXPECT_EQ(ampParameters[617].key, "CoilPGM");
    EXPECT_EQ(ampParameters[617].max, 6);
}

TEST(FindAmpParameter, FamiliesWithoutRowsFindNothing)
{
    // Calder has no rows, -1 is the ampType of the end record, and 17 is the code of no family in
    // the table. The -1 case makes sure that a search does not take the end record for data.
    for (int type : { calder, -1, 17 }) {
        SCOPED_TRACE(type);
        EXPECT_EQ(findAmpParameter(type, "input_mux"), nullptr);
        EXPECT_EQ(ampParamDisplayName(type, "input_mux"), QString());
        EXPECT_EQ(ampParamValueLabel(type, "input_mux", 0), QString());
        EXPECT_EQ(ampParamLabelIndex(type, "input_mux", "Telecoil"), -1);
        EXPECT_EQ(ampParamTrLabelIndex(type, "input_mux", "Telecoil"), -1);
        EXPECT_EQ(ampParamRoundToStep(type, "input_mux", 3), 3);
    }
    // The end record's null key is no match either.
    EXPECT_EQ(findAmpParameter(-1, QString()), nullptr);
}

// The index is (value - min) / step in integer arithmetic, which truncates towards zero. With min
// -20 and step 2, value -18 gives 2 / 2 = 1, while -21 gives -1 / 2 = 0 and so still gets the
// first label. An index below zero or past the list gives an empty text.
TEST(AmpParamValueLabel, LabelIndexIsValueMinusMinOverStepTruncated)
{
    struct Case {
        int type;
        const char *key;
        int value;
        const char *label;
    };
    const Case cases[] = {
        { halcyra, "EnvMod", -1, "" }, // index 0, an empty label
        { halcyra, "EnvMod", 0, "AutoFit" },
        { halcyra, "EnvMod", 7, "Nature" }, // index 8, the last label
        { halcyra, "EnvMod", -2, "" }, // index -1
        { halcyra, "EnvMod", 8, "" }, // beyond the list
        { brisko, "MPO Level", -20, "No limiting" },
        { brisko, "MPO Level", -21, "No limiting" }, // -1 / 2 truncates to 0
        { brisko, "MPO Level", -22, "" }, // index -1
        { brisko, "MPO Level", -18, "MUO" },
        { brisko, "MPO Level", 0, "-18" }, // twelve labels for eleven values
        { brisko, "VC_Startup", 0, "NOT ACTIVE" }, // range 0..31 with one label
        { brisko, "VC_Startup", 1, "" }, { brisko, "VC_Startup", 31, "" },
        { brisko, "Noise_Reduction", 0, "Off " }, { brisko, "test", 0, " 0 " },
        { brisko, "matrix_gain", 47, "-47" }, { brisko, "no_such_key", 0, "" },
        { 10, "Switch_Tone", 1, "On" }, // the first of Cadmo's two rows
        { velion16, "Comp_Threshold_7", 3, "26 dB" }, { velion16, "Comp_Threshold_7", 31, "82 dB" },
        { 19, "TKCal", 16, "0" }, { 19, "TKCal", 17, "-1" },
        { 23, "VC_pos", 0, "" }, // a null label
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        // The expected "" also matches a null label, since QString treats null and empty as equal.
        // With no translator installed, the raw and the translated lookup must agree.
        EXPECT_EQ(ampParamValueLabelRaw(c.type, c.key, c.value), QString(c.label));
        EXPECT_EQ(ampParamValueLabel(c.type, c.key, c.value), QString(c.label));
    }
}

// Here the caller supplies the step in place of the record's. Value 12 in steps of 2 comes to
// index 6, past the end of the list, and step 0 has to be caught before the division.
TEST(AmpParamValueLabelOf, UsesTheFeaturesStepAndCurrentValue)
{
    struct Case {
        const char *key;
        int value;
        int step;
        const char *label;
    };
    const Case cases[] = {
        { "VC_Range", 2, 1, "Medium (30 dB)" },
        // The feature's step, not the catalogue's: value 4 in steps of 2 is label 2.
        { "VC_Range", 4, 2, "Medium (30 dB)" },
        { "VC_Range", 12, 2, "" },
        // A feature that carries no step has no label.
        { "VC_Range", 2, 0, "" },
        { "vc_range", 0, 1, "" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(ampParamValueLabelOf(brisko, c.key, c.value, c.step), QString(c.label))
            << c.key << " " << c.value << " / " << c.step;
    // The same value 4 with the record's own step lands on another label, which shows that the
    // step passed in decided the result above.
    EXPECT_EQ(ampParamValueLabelRaw(brisko, "VC_Range", 4), "Minimum (10 dB)");
}

// The result is a position in the label list, not a parameter value, and -1 means no match. Case
// and blanks count: "Off " with its trailing blank is found at 0, while "Off" and "off " are not
// found.
TEST(AmpParamLabelIndex, ComparesStoredLabelsExactly)
{
    struct Case {
        const char *key;
        const char *label;
        short index;
    };
    const Case cases[] = {
        { "Noise_Reduction", "Off ", 0 },
        { "Noise_Reduction", "Off", -1 },
        { "Noise_Reduction", "off ", -1 },
        { "Noise_Reduction", "High (13 dB)", 3 },
        { "test", " 0 ", 0 },
        { "test", "0", -1 },
        { "input_mux", "Telecoil", 0 },
        { "input_mux", "Front Mic + DAI", 14 },
        { "no_such_key", "Telecoil", -1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " '" + c.label + "'");
        EXPECT_EQ(ampParamLabelIndex(brisko, c.key, c.label), c.index);
        EXPECT_EQ(ampParamTrLabelIndex(brisko, c.key, c.label), c.index);
    }
}

namespace
{

// Stands for a translation file that names two catalogue texts in German.
class GermanCatalogue : public QTranslator
{
public:
    // QTranslator counts as empty until it has loaded something, and this one never loads a file,
    // so the override declares that it has texts.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QByteArray(context) != "AmpParameter")
            return QString();
        if (QByteArray(sourceText) == "Front Mic")
            return "Mikrofon vorn";
        if (QByteArray(sourceText) == "Input Mux")
            return "Eingang";
        // A null string tells Qt that this translator has no entry, and the source text is used in
        // the end. That is why "Telecoil" comes back unchanged in the test below.
        return QString();
    }
};

} // namespace

TEST(AmpParamTranslation, LookupsTranslateWhenCalledAndTheTableKeepsSourceTexts)
{
    // Translators are installed on the application object, so one has to exist first.
    ensureApplication();
    GermanCatalogue german;
    QCoreApplication::installTranslator(&german);

    EXPECT_EQ(ampParamDisplayName(brisko, "input_mux"), "Eingang");
    EXPECT_EQ(ampParamValueLabel(brisko, "input_mux", 1), "Mikrofon vorn");
    EXPECT_EQ(ampParamValueLabelRaw(brisko, "input_mux", 1), "Front Mic");
    EXPECT_EQ(ampParamValueLabel(brisko, "input_mux", 0), "Telecoil");
    // This lookup compares against the translated labels, so the German text is found and the
    // source text no longer is. ampParamLabelIndex does the reverse, as it compares the stored
    // labels.
    EXPECT_EQ(ampParamTrLabelIndex(brisko, "input_mux", "Mikrofon vorn"), 1);
    EXPECT_EQ(ampParamTrLabelIndex(brisko, "input_mux", "Front Mic"), -1);
    EXPECT_EQ(ampParamLabelIndex(brisko, "input_mux", "Front Mic"), 1);
    EXPECT_EQ(ampParamLabelIndex(brisko, "input_mux", "Mikrofon vorn"), -1);
    EXPECT_EQ(findAmpParameter(brisko, "input_mux")->displayName, "Input Mux");

    QCoreApplication::removeTranslator(&german);
    // With the translator gone the source text returns, so no translated text was kept from the
    // earlier call.
    EXPECT_EQ(ampParamDisplayName(brisko, "input_mux"), "Input Mux");
}

TEST(AmpParamMinMax, RecordBoundsOrTheCallersDefault)
{
    // The default 99 equals none of the expected bounds, so a result taken from it by mistake
    // would show.
    EXPECT_EQ(ampParamMin(brisko, "matrix_gain", 99), 0);
    EXPECT_EQ(ampParamMax(brisko, "matrix_gain", 99), 47);
    EXPECT_EQ(ampParamMin(halcyra, "EnvMod", 99), -1);
    EXPECT_EQ(ampParamMin(brisko, "MPO Level", 99), -20);
    // The default must come back unchanged, even when it is -1 or at either limit of short, so no
    // value of it can double as a marker for a missing record.
    for (short fallback : { short(-1), short(0), short(5), short(-32768), short(32767) }) {
        SCOPED_TRACE(fallback);
        EXPECT_EQ(ampParamMin(brisko, "Matrix_Gain", fallback), fallback);
        EXPECT_EQ(ampParamMax(calder, "matrix_gain", fallback), fallback);
    }
}

TEST(AmpParamArrayMax, IndexedKeysReadTheModelsGainCeilingArray)
{
    const QString model = "Brisko -> B312";
    glb_data.gainCeilingArrays[model] = QString("10 12 14 16").split(' ');
    // Three kinds of entry: a number, an empty text and a text that is not a number. The last two
    // must read as 0.
    glb_data.gainCeilingArrays["Brisko -> odd"] = QStringList { "10", "", "x" };
    struct Case {
        const char *key;
        const char *model;
        int result;
    };
    // Two different failures have two different answers. A key that does not end in a valid index
    // gives the caller's -7, while a valid index from 0 to 31 without a usable entry gives 0. With
    // the list 10 12 14 16, [3] gives 16, [13] gives 0 and [32] gives -7.
    const Case cases[] = {
        { "BEQ_gain[3]", "Brisko -> B312", 16 }, { "BEQ_gain[0]", "Brisko -> B312", 10 },
        { "BEQ_gain[13]", "Brisko -> B312", 0 }, // entry 13 is beyond the list
        { "BEQ_gain[31]", "Brisko -> B312", 0 },
        { "BEQ_gain[32]", "Brisko -> B312", -7 }, // above 31: not an index
        { "BEQ_gain[03]", "Brisko -> B312", -7 }, // leading zero: not an index
        { "BEQ_gain", "Brisko -> B312", -7 }, { "BEQ_gain[]", "Brisko -> B312", -7 },
        { "BEQ_gain[1]", "Brisko -> odd", 0 }, // empty text
        { "BEQ_gain[2]", "Brisko -> odd", 0 }, // not a number
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(ampParamArrayMax(brisko, c.key, -7, c.model), c.result);
        EXPECT_EQ(ampParamArrayMax(calder, c.key, -7, c.model), c.result); // type is not used
    }

    const QString unknown = "Brisko -> not in the library";
    EXPECT_FALSE(glb_data.gainCeilingArrays.contains(unknown));
    EXPECT_EQ(ampParamArrayMax(brisko, "BEQ_gain[3]", -7, unknown), 0);
    // Asking for an unknown model leaves an empty entry behind in the map. This is asserted before
    // the next line, whose operator[] would create the entry itself.
    ASSERT_TRUE(glb_data.gainCeilingArrays.contains(unknown));
    EXPECT_TRUE(glb_data.gainCeilingArrays[unknown].isEmpty());
}

// Multiples are chosen by distance, with a tie going to the higher one, also below zero. In steps
// of 2, 3 becomes 4 and -3 becomes -2; in steps of 5, -3 becomes -5 and -2 becomes 0. Rounding
// does not clamp: "MPO Level" turns 3 into 4 although its range ends at 0. Without a record the
// value stays as it is.
TEST(AmpParamRoundToStep, NearestMultipleOfTheStepHalvesUp)
{
    struct Case {
        int type;
        const char *key;
        int value;
        int rounded;
    };
    const Case cases[] = {
        { halcyra, "Threshold", 62, 60 },
        { halcyra, "Threshold", 63, 65 },
        { halcyra, "Threshold", 65, 65 },
        { halcyra, "Threshold", -3, -5 },
        { halcyra, "Threshold", -2, 0 },
        { brisko, "MPO Level", 3, 4 },
        { brisko, "MPO Level", -3, -2 },
        { brisko, "MPO Level", -4, -4 },
        { brisko, "Preamplifier", 19, 18 },
        { brisko, "Preamplifier", 20, 21 },
        { brisko, "matrix_gain", 7, 7 },
        { brisko, "no_such_key", 7, 7 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value));
        EXPECT_EQ(ampParamRoundToStep(c.type, c.key, c.value), c.rounded);
    }
}
