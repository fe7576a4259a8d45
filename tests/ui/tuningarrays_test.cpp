/*
 * Checks how amplifier parameters travel by name between a program's map and the fixed slots of
 * the four tuning arrays. A test selects an instrument family in the global data, loads the arrays
 * of one side and reads the slots; several tests then store the arrays and read the map again. The
 * rows pin down which slot belongs to a name and how many slots a family owns, while other tests
 * cover shared slots, clamping and the choice of side and program. All of them work on glb_data,
 * so its state has to be reset between runs.
 */
#include <QtTest>

#include "app/quilldata.h"
#include "catalogue/ampparamlookups.h"
#include "instrument/genericamp.h"
#include "ui/tuning/tuning.h"

namespace
{

using Array = QVector<int> TuningArrays::*;

// The result is a pointer to member, so it can be applied to the arrays of either side. A name
// other than the three compared here selects bandGain, so a data row must spell those three
// exactly.
Array arrayNamed(const QString &name)
{
    if (name == "mpo")
        return &TuningArrays::mpo;
    if (name == "ratio")
        return &TuningArrays::ratio;
    if (name == "threshold")
        return &TuningArrays::threshold;
    return &TuningArrays::bandGain;
}

// Put into the arrays before a load to tell skipped slots from written ones, so it has to differ
// from the -2 that marks a missing parameter.
constexpr int untouched = 7777;

GenericAmp &amp()
{
    return glb_data.ha1;
}

TuningArrays &arrays()
{
    return glb_data.tuningArrays[0];
}

// Reads program 0 whatever the active program is, which agrees with useFamily because that makes
// program 0 active. The result is a reference, so an assignment through it changes what the next
// load finds.
QMap<QString, int> &program()
{
    return amp().programMaps[0][amp().ampType()];
}

// QVector::fill without a size keeps the length of each vector, so the total number of slots does
// not change.
void fillArrays(int value)
{
    for (Array array : { &TuningArrays::mpo, &TuningArrays::ratio, &TuningArrays::threshold,
             &TuningArrays::bandGain })
        (arrays().*array).fill(value);
}

int countOf(int value)
{
    int count = 0;
    for (Array array : { &TuningArrays::mpo, &TuningArrays::ratio, &TuningArrays::threshold,
             &TuningArrays::bandGain })
        count += (arrays().*array).count(value);
    return count;
}

// A slot of the family with an empty current program 0.
void useFamily(int code)
{
    amp().currentAmpType = code;
    amp().activeProgram = 0;
    amp().programMaps[0][code].clear();
}

} // namespace

class TuningArraysTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // Parameters stay in the maps of families used earlier; useFamily empties program 0 of a
        // family when it is selected.
        useFamily(-1);
        fillArrays(0);
    }

    // Slots count from 0 while numbered names count from 1, so BEQ12_gain belongs in slot 11;
    // letters run the same way, with CD_ratio in slot 3. Names in brackets carry the slot itself,
    // as in BEQ[31].
    void eachParameterHasItsSlot_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("array");
        QTest::addColumn<int>("slot");
        const QString mpo = "mpo";
        const QString ratio = "ratio";
        const QString threshold = "threshold";
        const QString band = "bandGain";
        QTest::newRow("Halcyra450 limit") << 8 << "MPO_level" << mpo << 0;
        QTest::newRow("Halcyra450 ratio D") << 8 << "CD_ratio" << ratio << 3;
        QTest::newRow("Velion4 ratio 4") << 21 << "C4_ratio" << ratio << 3;
        QTest::newRow("Velion4 band 12") << 21 << "BEQ12_gain" << band << 11;
        QTest::newRow("VarnellEG ratio 2") << 19 << "CR2" << ratio << 1;
        QTest::newRow("Tarn high ratio") << 9 << "CRH" << ratio << 1;
        QTest::newRow("TarnNR band 5") << 16 << "BEQ5_gain" << band << 4;
        QTest::newRow("Halcyra threshold") << 18 << "threshold" << threshold << 0;
        QTest::newRow("VO1 6.5 kHz band") << 2 << "EQ6500_gain" << band << 9;
        QTest::newRow("VO1 high threshold") << 2 << "HC_threshold" << threshold << 1;
        QTest::newRow("DO2 threshold D") << 5 << "CD_threshold" << threshold << 3;
        QTest::newRow("DO2 special band 9") << 1000 << "BEQ9_gain" << band << 8;
        QTest::newRow("VX3 ratio B") << 6 << "CB_ratio" << ratio << 1;
        QTest::newRow("Brisko band 12") << 7 << "BEQ12_gain" << band << 11;
        QTest::newRow("Cadmo limit 8") << 10 << "C8_MPO" << mpo << 7;
        QTest::newRow("Cadmo band 12 of channel 8") << 10 << "BEQ12_gain" << band << 11;
        QTest::newRow("Miravo threshold 3") << 20 << "C3_TK" << threshold << 2;
        QTest::newRow("Velion8 ratio 8") << 23 << "C8_Ratio" << ratio << 7;
        QTest::newRow("Velion6 threshold 6") << 1001 << "C6_TK" << threshold << 5;
        QTest::newRow("Velion16 band 16") << 24 << "BEQ_Gain_16" << band << 15;
        QTest::newRow("Velion16 threshold 1") << 24 << "Comp_Threshold_1" << threshold << 0;
        QTest::newRow("Calder first band") << 100 << "BEQ[0]" << band << 0;
        QTest::newRow("Calder band 32") << 100 << "BEQ[31]" << band << 31;
        QTest::newRow("Calder limit 8") << 100 << "MPO_Level[7]" << mpo << 7;
    }
    void eachParameterHasItsSlot()
    {
        QFETCH(int, code);
        QFETCH(QString, name);
        QFETCH(QString, array);
        QFETCH(int, slot);
        useFamily(code);
        program()[name] = 1;
        Tuning::loadTuningArrays(0);
        QCOMPARE((arrays().*arrayNamed(array))[slot], 1);
        (arrays().*arrayNamed(array))[slot] = 0;
        Tuning::storeTuningArrays(0);
        QCOMPARE(program().value(name), 0);
        // QMap::value also gives 0 for a missing key, so this size is what shows that the entry
        // still exists and that the store added no other.
        QCOMPARE(program().size(), 1);
    }

    void aFamilyFillsExactlyItsSlots_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("slotCount");
        QTest::newRow("Halcyra450") << 8 << 19;
        QTest::newRow("Velion4") << 21 << 19;
        QTest::newRow("VarnellEG") << 19 << 19;
        QTest::newRow("Tarn") << 9 << 17;
        QTest::newRow("TarnNR") << 16 << 17;
        QTest::newRow("Halcyra") << 18 << 17;
        QTest::newRow("VO1") << 2 << 15;
        QTest::newRow("DO2") << 5 << 21;
        QTest::newRow("VX3") << 6 << 21;
        QTest::newRow("Brisko") << 7 << 21;
        QTest::newRow("DO2 special") << 1000 << 21;
        QTest::newRow("Cadmo") << 10 << 36;
        QTest::newRow("Miravo") << 20 << 36;
        QTest::newRow("Velion8") << 23 << 36;
        QTest::newRow("Velion6") << 1001 << 30;
        QTest::newRow("Velion16") << 24 << 64;
        QTest::newRow("Calder") << 100 << 56;
        QTest::newRow("no instrument") << -1 << 0;
        QTest::newRow("family 17") << 17 << 0;
        QTest::newRow("family 22") << 22 << 0;
    }
    // A program without any of the names loads "not found" into every slot of
    // the family's table; the other slots keep what they held.
    void aFamilyFillsExactlyItsSlots()
    {
        QFETCH(int, code);
        QFETCH(int, slotCount);
        useFamily(code);
        fillArrays(untouched);
        Tuning::loadTuningArrays(0);
        QCOMPARE(countOf(-2), slotCount);
        // The four arrays have 400 slots together. Velion16 owns 64 of them, so 336 must still
        // hold 7777; resizing an array changes this total.
        QCOMPARE(countOf(untouched), 400 - slotCount);
        Tuning::storeTuningArrays(0);
        QVERIFY2(program().isEmpty(), "a store creates no parameter the program lacks");
    }

    // Family 8 has one threshold for two slots. A load copies it into both; a store takes slot 0
    // and sets slot 1 back to it, so the 9 is dropped and 5 remains.
    void aSingleThresholdFillsBothThresholdSlots()
    {
        useFamily(8);
        program()["threshold"] = 5;
        Tuning::loadTuningArrays(0);
        QCOMPARE(arrays().threshold[0], 5);
        QCOMPARE(arrays().threshold[1], 5);
        arrays().threshold[1] = 9;
        Tuning::storeTuningArrays(0);
        QCOMPARE(program().value("threshold"), 5);
        QCOMPARE(arrays().threshold[1], 5);
    }

    void theFourDo2ThresholdsStayApart()
    {
        useFamily(5);
        program()["CA_threshold"] = 1;
        program()["CB_threshold"] = 2;
        Tuning::loadTuningArrays(0);
        QCOMPARE(arrays().threshold[0], 1);
        QCOMPARE(arrays().threshold[1], 2);
    }

    void valuesOutsideTheRangeComeBackClamped()
    {
        useFamily(21);
        const int maximum = ampParamMax(21, "MPO_level", -1);
        // With a maximum of 0 the zeroed slot would match even if the load did nothing.
        QVERIFY(maximum > 0);
        program()["MPO_level"] = maximum + 50;
        Tuning::loadTuningArrays(0);
        QCOMPARE(arrays().mpo[0], maximum);
        Tuning::storeTuningArrays(0);
        QCOMPARE(program().value("MPO_level"), maximum);
        // A store clamps what it writes to the map but leaves the slot itself alone, unlike a
        // load, which puts the clamped value in the slot.
        arrays().mpo[0] = maximum + 3;
        Tuning::storeTuningArrays(0);
        QCOMPARE(program().value("MPO_level"), maximum);
        QCOMPARE(arrays().mpo[0], maximum + 3);
    }

    // Program 2 holds 4 and program 0 holds 1, so a load that ignored the active program would
    // show 1.
    void theTransferWorksOnTheSelectedProgramOfTheSide()
    {
        GenericAmp &right = glb_data.ha2;
        right.currentAmpType = 21;
        right.activeProgram = 2;
        right.programMaps[2][21]["BEQ3_gain"] = 4;
        right.programMaps[0][21]["BEQ3_gain"] = 1;
        Tuning::loadTuningArrays(1);
        QCOMPARE(glb_data.tuningArrays[1].bandGain[2], 4);
        QCOMPARE(arrays().bandGain[2], 0);
        // The common cleanup resets the left side, so this test has to put the right one back
        // itself.
        right.currentAmpType = -1;
        right.activeProgram = 0;
        glb_data.tuningArrays[1].bandGain.fill(0);
    }
};

QTEST_MAIN(TuningArraysTest)
#include "tuningarrays_test.moc"
