/*
 * Checks how ModelLibrary::load turns an XML library into maps, some in the library object and
 * some in the shared glb_data. Models are filed under a key made of family and model name, and
 * look-ups by model id go through the same entries. The fixture writes and loads a full library
 * before each test; tests that need another text write it and load it into the same object, which
 * also shows that old entries go. The last two tests call the static key and style functions
 * directly.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include "app/log.h"
#include "app/quilldata.h"
#include "instrument/modellibrary.h"
#include "tests/support/caseworkfolder.h"
#include "tests/support/hostilexml.h"

namespace
{

// "<p>Fjord ü</p>" in Base64.
const char fjordPage[] = "PHA+RmpvcmQgw7w8L3A+";

// A library of two families with every element a model can carry, a repeated
// model, odd names and the three response lists.
const char libraryText[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<root>
  <HA-library>
    <family name="Velion4">
      <model name="  V4 Mini  ">
        <amp-type> 21 </amp-type>
        <model-id>
          210
        </model-id>
        <style> RIC </style>
        <serialNumberStyle> ###### = 6 Digits </serialNumberStyle>
        <mic> Omni A </mic>
        <receiver> R-12 </receiver>
        <receiver-thin-tube> R-TT </receiver-thin-tube>
        <telecoil> T1 </telecoil>
        <preamp-gain> 12 </preamp-gain>
        <telecoil-preamp-gain> 6 </telecoil-preamp-gain>
        <specification-description>PAGE</specification-description>
        <matrix-gain-ceiling> 40 </matrix-gain-ceiling>
        <telecoil-matrix-gain-ceiling> 30 </telecoil-matrix-gain-ceiling>
        <cover-range>20  40 60</cover-range>
        <cover-range-thintube></cover-range-thintube>
        <multiple-receiver-models>1 x</multiple-receiver-models>
        <gain-ceiling-array>10 12</gain-ceiling-array>
        <ModelLink> link A </ModelLink>
        <ship-program-file> v4.xml </ship-program-file>
        <unknown-element>ignored</unknown-element>
      </model>
      <!-- a comment between models -->
      <other name="not a model"/>
      <model name="V4 Mini">
        <model-id>211</model-id>
        <style>BTE</style>
        <specification-description>&lt;p&gt;plain&lt;/p&gt;</specification-description>
      </model>
      <model name="V4 Power">
        <model-id>0x20</model-id>
        <amp-type>abc</amp-type>
        <specification-description></specification-description>
      </model>
    </family>
    <!-- a comment between families -->
    <family name=" Spaced ">
      <model><style>BTE</style><model-id>300</model-id></model>
    </family>
    <family>
      <model name="Orphan"><model-id>301</model-id></model>
      <model><model-id>302</model-id><mic>Both empty</mic></model>
    </family>
  </HA-library>
  <microphones>
    <mic name="Omni A">1  2 3</mic>
    <!-- counted as a nameless response -->
    <mic name="Empty"></mic>
  </microphones>
  <receivers><any name=" R-12 ">4 5</any></receivers>
  <telecoils><t name="T1">7</t></telecoils>
</root>
)";

class ModelLibraryTest : public ::testing::Test
{
protected:
    // PAGE is a placeholder in the library text, filled here with the Base64 page so that the
    // first model has a description that decodes.
    void SetUp() override { write(QString(libraryText).replace("PAGE", fjordPage)); }
    // glb_data outlives the fixture, so the load of a file that is not there is used to drop what
    // the test left in it.
    void TearDown() override { library.load("absent.xml", glb_data); }

    // Replaces the file and loads it again into the same library. A failed ASSERT_TRUE leaves only
    // this helper, not the test that called it.
    void write(const QString &text)
    {
        QFile file("krt-conf.xml");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
        // Closing first puts buffered bytes on disk before load reads the file by its name.
        file.close();
        library.load("krt-conf.xml", glb_data);
    }

    // Declared before the library, so it is built first and destroyed last.
    CaseWorkFolder folder;
    ModelLibrary library;
};

// The first model is written with blanks around its name and the second without; both get this key
// because model names are trimmed.
const QString v4Mini = "Velion4 -> V4 Mini";

TEST_F(ModelLibraryTest, KeysFollowTheDocumentAndKeepEveryRepeat)
{
    // Six model elements give six keys, repeats included, while the element named other gives
    // none. Family names keep their blanks, a missing name leaves its side of the arrow empty, and
    // with both missing the key is empty as well.
    EXPECT_EQ(library.modelKeys,
        (QStringList { v4Mini, v4Mini, "Velion4 -> V4 Power", " Spaced  -> ", " -> Orphan", "" }));
    EXPECT_EQ(library.familyByKey.value(" Spaced  -> "), " Spaced ");
    EXPECT_EQ(library.familyByKey.value(" -> Orphan"), "");
    EXPECT_TRUE(library.familyByKey.contains(""));
    EXPECT_EQ(library.micByKey.value(""), "Both empty") << "the empty key stores its properties";
}

TEST_F(ModelLibraryTest, TheLaterOfTwoSameModelsWinsWhereBothHaveTheProperty)
{
    // The second V4 Mini has only an id, a style and a description. Those replace the first
    // model's values, and everything else under the key stays as the first model set it.
    EXPECT_EQ(library.modelIdByKey.value(v4Mini), 211);
    EXPECT_EQ(library.styleByKey.value(v4Mini), "BTE");
    EXPECT_EQ(library.ampTypeByKey.value(v4Mini), 21) << "only the earlier model has it";
    EXPECT_EQ(library.micByKey.value(v4Mini), "Omni A");
}

TEST_F(ModelLibraryTest, EachElementIsStoredWithItsConversion)
{
    // Numbers are turned into text, so that one table can hold every kind of property.
    struct Case {
        const char *what;
        QString value;
        QString expected;
    };
    // Most texts lose their outer blanks; the two rows that say so keep them. The default of -5
    // proves that the amp-type "abc" was stored as 0 and is not merely absent.
    const Case cases[] = {
        { "mic", library.micByKey.value(v4Mini), "Omni A" },
        { "receiver", library.receiverByKey.value(v4Mini), "R-12" },
        { "receiver-thin-tube", library.receiverThinTubeByKey.value(v4Mini), "R-TT" },
        { "telecoil", library.telecoilByKey.value(v4Mini), "T1" },
        { "preamp-gain", library.preampGainByKey.value(v4Mini), "12" },
        { "telecoil-preamp-gain", library.telecoilPreampGainByKey.value(v4Mini), "6" },
        { "ModelLink keeps its blanks", library.modelLinkByKey.value(v4Mini), " link A " },
        { "ship-program-file keeps its blanks", library.shipProgramFileByKey.value(v4Mini),
            " v4.xml " },
        { "matrix-gain-ceiling", glb_data.matrixGainCeilings.value(v4Mini), "40" },
        { "telecoil-matrix-gain-ceiling", glb_data.telecoilMatrixGainCeilings.value(v4Mini), "30" },
        { "serialNumberStyle", QString::number(library.serialStyleByKey.value(v4Mini)), "1" },
        { "a model-id in hexadecimal",
            QString::number(library.modelIdByKey.value("Velion4 -> V4 Power")), "0" },
        { "an amp-type of letters",
            QString::number(library.ampTypeByKey.value("Velion4 -> V4 Power", -5)), "0" },
        { "style of the nameless model", library.styleByKey.value(" Spaced  -> "), "BTE" },
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.value, c.expected) << c.what;
}

TEST_F(ModelLibraryTest, ListsKeepEmptyPartsAndResponsesDropThem)
{
    // A cover range is split at each single blank, so the two blanks between 20 and 40 leave an
    // empty part. An empty element gives a list with one empty part, not an empty list.
    EXPECT_EQ(glb_data.coverRanges.value(v4Mini), (QStringList { "20", "", "40", "60" }));
    EXPECT_EQ(glb_data.coverRangesThinTube.value(v4Mini), QStringList { "" });
    EXPECT_EQ(glb_data.multipleReceiverModels.value(v4Mini), (QStringList { "1", "x" }));
    EXPECT_EQ(glb_data.gainCeilingArrays.value(v4Mini), (QStringList { "10", "12" }));
    EXPECT_EQ(glb_data.gainCeilingArraysParsed, glb_data.gainCeilingArrays);

    // The same double blank in a response leaves nothing behind, and an empty response gives an
    // empty list.
    EXPECT_EQ(library.microphoneResponse("Omni A"), (QStringList { "1", "2", "3" }));
    EXPECT_EQ(library.microphoneResponse("Empty"), QStringList());
    EXPECT_TRUE(library.microphoneResponses.contains("")) << "the comment is a response too";
    EXPECT_EQ(library.receiverResponse(" R-12 "), (QStringList { "4", "5" }))
        << "response names are not trimmed";
    // The model's receiver text is trimmed to "R-12" while the response is filed under " R-12 ",
    // so the trimmed name finds nothing.
    EXPECT_EQ(library.receiverResponse("R-12"), QStringList());
    EXPECT_EQ(library.telecoilResponse("T1"), QStringList { "7" });
}

TEST_F(ModelLibraryTest, SpecificationPagesAreDecodedOrSayThereIsNone)
{
    const QString none = "<center> <i>(No Description Provided)</i> </center>";
    // An element that is present but empty stores this notice; a model without the element, such
    // as Orphan, gets no entry at all.
    EXPECT_EQ(library.specificationByKey.value("Velion4 -> V4 Power"), none);
    EXPECT_FALSE(library.specificationByKey.contains(" -> Orphan"));
    // Plain HTML is no Base64: what decodes is not the page.
    EXPECT_NE(library.specificationByKey.value(v4Mini), "<p>plain</p>");

    // The second model's description is removed, not just emptied: an empty one would store the
    // notice over the first model's page. With it gone, the page of the first model stands.
    write(QString(libraryText)
              .replace("PAGE", fjordPage)
              .replace(
                  "<specification-description>&lt;p&gt;plain&lt;/p&gt;</specification-description>",
                  ""));
    EXPECT_EQ(library.specificationByKey.value(v4Mini), QString::fromUtf8("<p>Fjord \xc3\xbc</p>"));
}

TEST_F(ModelLibraryTest, LookUpsByModelId)
{
    EXPECT_TRUE(library.isModelIdKnown(211));
    // Both models share one key and a key holds one id, so 210 is gone once 211 is stored.
    EXPECT_FALSE(library.isModelIdKnown(210)) << "the later model replaced the id";
    EXPECT_TRUE(library.isModelIdKnown(0)) << "a model-id that is no number reads as 0";
    EXPECT_EQ(library.modelNameForId(211), v4Mini);
    // The id comes from the second V4 Mini and the type 21 from the first, because the look-up
    // joins them through the key.
    EXPECT_EQ(library.ampTypeForId(211), 21);
    EXPECT_EQ(library.ampTypeForId(301), -1) << "no amp-type";
    EXPECT_EQ(library.ampTypeForId(999), -1) << "unknown id";
    EXPECT_EQ(library.microphoneNameForId(211), "Omni A");
    EXPECT_EQ(library.receiverNameForId(211), "R-12");
    // A null and an empty QString compare equal, so this does not tell the two apart.
    EXPECT_EQ(library.modelNameForId(999), QString());
    EXPECT_EQ(library.microphoneNameForId(999), QString());
}

TEST_F(ModelLibraryTest, AFileThatCannotBeReadGivesAnEmptyLibrary)
{
    // An empty file, a text cut off inside the first model, and a well-formed file without
    // HA-library. The second has already shown a model-id when it breaks off, yet nothing of it
    // may be kept.
    const QString cases[] = {
        QString(),
        QString(libraryText).left(400),
        "<root><microphones><m name=\"M\">1 2</m></microphones></root>",
    };
    for (const QString &text : cases) {
        // The full library was loaded before the first pass, so the empty maps below show that a
        // failed load also clears the earlier content.
        write(text);
        EXPECT_TRUE(library.modelKeys.isEmpty());
        EXPECT_TRUE(glb_data.coverRanges.isEmpty());
        EXPECT_TRUE(glb_data.gainCeilingArrays.isEmpty());
        // Id 0 was known before through V4 Power, whose id is no number.
        EXPECT_FALSE(library.isModelIdKnown(0));
    }
    // Looks at the state left by the last text in the list, so the one with the microphones has to
    // stay last.
    EXPECT_EQ(library.microphoneResponse("M"), (QStringList { "1", "2" }))
        << "no HA-library, responses still read";
}

TEST_F(ModelLibraryTest, AHostileFileGivesAnEmptyLibraryAndSaysWhy)
{
    // The temporary QFile creates an empty qqq. The log's switch is reset once the file exists and
    // again after its removal, so that no state carries over to other tests.
    QFile("qqq").open(QIODevice::WriteOnly);
    Log::resetSwitchForTest();
    // Holds a model, a cover range and a response, one for each map checked below. The local name
    // hides the fixture's library, hence this->library in the loop.
    const QByteArray library
        = "<HA-library><family name=\"F\"><model name=\"M\"><model-id>7</model-id>"
          "<cover-range>1 2</cover-range></model></family></HA-library>"
          "<microphones><m name=\"M\">1 2</m></microphones>";
    for (const HostileXml::Case &c : HostileXml::cases("root", library)) {
        QFile file("krt-conf.xml");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        // With the old log gone, the message found below must come from this load.
        QFile::remove("instrument.log");
        this->library.load("krt-conf.xml", glb_data);
        EXPECT_TRUE(this->library.modelKeys.isEmpty()) << c.what;
        EXPECT_TRUE(glb_data.coverRanges.isEmpty()) << c.what;
        // A refused file yields no responses either, unlike the readable file without HA-library
        // in the test above.
        EXPECT_TRUE(this->library.microphoneResponse("M").isEmpty()) << c.what;
        QFile log("instrument.log");
        ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << c.what;
        EXPECT_TRUE(log.readAll().contains("model library not read from krt-conf.xml: ")) << c.what;
    }
    QFile::remove("qqq");
    Log::resetSwitchForTest();
}

TEST(ModelLibraryKey, SerialStyleCodes)
{
    // The whole text must match, down to case and blanks: "6 digits" and a double blank both miss.
    // Anything unmatched gets 0, which is also the code of the seven-digit standard style.
    const std::pair<const char *, int> cases[] = {
        { "####### = 7 Digits (STANDARD)", 0 },
        { "###### = 6 Digits", 1 },
        { "# to ####### = 1 to 7 Digits", 2 },
        { "A##### = 1 Cap Letter + 5 Digits", 3 },
        { "A#### = 1 Cap Letter + 4 Digits", 4 },
        { "CCCCCCCCCC = 10 digit combination (alpha numeric)", 5 },
        { "###### = 6 digits", 0 },
        { "######  = 6 Digits", 0 },
        { "", 0 },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ModelLibrary::serialStyleCode(c.first), c.second) << c.first;
}

TEST(ModelLibraryKey, KeysJoinFamilyAndModel)
{
    EXPECT_EQ(ModelLibrary::modelKey("Brisko", "B1"), "Brisko -> B1");
    EXPECT_EQ(ModelLibrary::modelKey("Brisko", ""), "Brisko -> ");
    EXPECT_EQ(ModelLibrary::modelKey("", "B1"), " -> B1");
    // Without any name the arrow is dropped too, so such models share the empty key.
    EXPECT_EQ(ModelLibrary::modelKey("", ""), QString());
}

} // namespace
