// A configuration value beyond the 16-bit word the slot keeps, in a program
// text read by each of its readers: held at the word's end and then checked as
// any value, never cut to its low bits; a number too long for any integer is
// counted as missing.
#include "cloud/tidewell.h"

#include "app/quilldata.h"
#include "files/pgmhandle.h"
#include "instrument/genericamp.h"
#include "programtextreaders.h"
#include "tidewellfixture.h"

namespace
{

QString withValue(QString text, const QString &label, const QString &value)
{
    const int start = text.indexOf("\"" + label + " = \",");
    const int end = text.indexOf("\r\n", start);
    return text.replace(start, end - start, "\"" + label + " = \"," + value);
}

struct ReaderResult {
    TextReader reader;
    int result;
};

// Each reader into a fresh slot of the family that held three programs (the
// texts hold five).
QList<ReaderResult> readEverywhere(
    const QString &text, int ampType, QList<int> &numbers, QList<int> &major)
{
    QList<ReaderResult> results;
    GenericAmp &target = glb_data.ha2;
    Tidewell tidewell;
    for (const TextReader reader : textReaders) {
        fitForProgramText(target, ampType, "99ZZ000009", false, 3);
        results << ReaderResult { reader, readProgramText(tidewell, reader, text, target) };
        numbers << target.get_a_config("number_of_programs");
        major << target.get_a_config("AlgVer_Major");
    }
    return results;
}

} // namespace

// The program count's catalogue range ends at 4, so a held value is 4; the
// algorithm version is no catalogue key and only the cloud text carries it, so
// the cloud reader holds it at 32767. The other readers keep the slot's 2.
TEST_F(TidewellTest, EveryReaderHoldsAValueBeyondTheWordAtItsEnd)
{
    const struct {
        const char *text;
        int programs;
        int major;
    } cases[] = {
        { "65537", 4, 32767 },
        { "40000", 4, 32767 },
        { "32768", 4, 32767 },
        { "2147483647", 4, 32767 },
    };
    for (const int ampType : { 10, 20 }) {
        fitForProgramText(glb_data.ha1, ampType, "10AA000001", true, 5);
        const QString written = Tidewell().createPGM(true);
        for (const auto &c : cases) {
            SCOPED_TRACE(std::string(c.text) + " type " + std::to_string(ampType));
            const QString text = withValue(
                withValue(written, "number_of_programs", c.text), "AlgVer_Major", c.text);
            QList<int> programs;
            QList<int> major;
            const QList<ReaderResult> results = readEverywhere(text, ampType, programs, major);
            for (int r = 0; r < results.size(); ++r) {
                SCOPED_TRACE(textReaderName(results[r].reader));
                EXPECT_EQ(results[r].result, 0);
                EXPECT_EQ(programs[r], c.programs);
                EXPECT_EQ(major[r], r == 0 ? c.major : 2);
            }
        }
    }
}

// Beyond any integer the text holds no number: each reader reports the key
// missing (the cloud reader and the factory file store 0 for it, the program
// file keeps the slot's value) and none takes the low bits.
TEST_F(TidewellTest, ANumberBeyondAnyIntegerIsCountedAsMissing)
{
    fitForProgramText(glb_data.ha1, 10, "10AA000001", true, 5);
    const QString text = withValue(Tidewell().createPGM(true), "number_of_programs", "4294967297");
    QList<int> programs;
    QList<int> major;
    const QList<ReaderResult> results = readEverywhere(text, 10, programs, major);
    EXPECT_EQ(results[0].result, -2);
    EXPECT_EQ(results[1].result, PGMHandle::missingConfigs);
    EXPECT_EQ(results[2].result, -2);
    EXPECT_EQ(programs, (QList<int> { 0, 2, 0 }));
}
