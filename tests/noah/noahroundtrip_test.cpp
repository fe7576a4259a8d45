// The private fitting document of every family code, from what the program
// writes for a slot to what the copy of the read session puts into another
// slot, value by value, at the ends of each key's range.
#include "tests/noah/noahfixture.h"

#include <QDomDocument>
#include <QSet>

#include "app/quilldata.h"
#include "catalogue/ampparameters.h"
#include "catalogue/ampparamlookups.h"
#include "database/familytables.h"
#include "instrument/genericamp.h"
#include "noah/noahparameterlists.h"
#include "tests/support/rangeends.h"
#include "tests/support/slotextremes.h"

namespace
{

const int familyCodes[] = { 2, 5, 1000, 6, 7, 8, 9, 10, 20, 16, 18, 19, 21, 23, 24, 100, 1001 };

// The ends of the key's range and one step inside each, taken in turn by key
// and program; a key the catalogue does not know spans -9 to 9.
int extremeValue(int ampType, const QString &key, int turn)
{
    const AmpParameter *parameter = findAmpParameter(ampType, key);
    return parameter ? rangeEnd(parameter->min, parameter->max, parameter->step, turn)
                     : rangeEnd(-9, 9, 1, turn);
}

// Every key the slot may hold for the family: the catalogue's, the session
// database's and the document's lists (as the slot spells them), by class.
void slotKeys(int ampType, QStringList &config, QStringList &program)
{
    QSet<QString> configSet;
    QSet<QString> programSet { "EnvMod" };
    for (const AmpParameter &parameter : ampParameters) {
        if (parameter.ampType == ampType)
            (parameter.paramClass == 1 ? programSet : configSet).insert(parameter.key);
    }
    if (const FamilyTables *family = familyTablesOf(ampType)) {
        for (const FamilyColumn &column : family->config)
            if (column.route != ColumnRoute::Unfilled)
                configSet.insert(column.key);
        for (const FamilyColumn &column : family->fitting)
            if (column.route != ColumnRoute::Unfilled)
                programSet.insert(column.key);
    }
    for (const QString &name : NoahParameterLists::configNames(ampType))
        configSet.insert(NoahParameterLists::slotKey(ampType, name));
    for (const QString &name : NoahParameterLists::programNames(ampType))
        programSet.insert(NoahParameterLists::slotKey(ampType, name));
    config = configSet.values();
    program = programSet.values();
    config.sort();
    program.sort();
}

void prepareSlot(GenericAmp &amp, int ampType, int side)
{
    amp.setAmpType(ampType);
    amp.setSide(side);
    amp.noLiveInstrument = true;
    amp.holdMute = true;
    amp.tipVentType = 5;
    amp.tubingType = 2;
    for (auto &program : amp.programMaps)
        program.clear();
    amp.configMap.clear();
}

QStringList elementNames(const QDomElement &parent)
{
    QStringList names;
    for (QDomElement child = parent.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

// Whether the session database keeps the key for the family.
bool databaseKeeps(int ampType, const QString &key, bool config)
{
    const FamilyTables *family = familyTablesOf(ampType);
    if (!family)
        return false;
    for (const FamilyColumn &column : config ? family->config : family->fitting)
        if (column.key == key && column.route != ColumnRoute::Unfilled)
            return true;
    return false;
}

// Keys the session database keeps that the document's lists have no place for;
// the lists are NOAH's and stay as they stand: Brisko's names no start-up
// volume.
bool outsideTheLists(int ampType, const QString &key)
{
    return ampType == 7 && key == "VC_Startup";
}

// The slot keeps these by its own rules whatever a document says: the
// preamplifier gains at the model's own gains, the start-up volume on the
// control's steps.
bool keptBySlotRules(const QString &key)
{
    return key == "preamp_gain" || key == "preamp_gain0" || key == "preamp_gain1"
        || key == "VC_Startup";
}

} // namespace

// Written from slot 0 (the right ear), read back and copied into slot 1 of the
// same family: every key of the document's Config and programs arrives as it
// left, and no key the session database keeps is missing from it but the
// manufacturer items, which go to the Device for NOAH and are never read back.
// Keys only the catalogue names are in no list and no store.
TEST_F(NoahTest, EveryFamilysFittingComesBackWholeThroughItsDocument)
{
    connectedNoah();
    int compared = 0;
    for (const int code : familyCodes) {
        SCOPED_TRACE(code);
        GenericAmp &source = glb_data.ha1;
        GenericAmp &target = glb_data.ha2;
        prepareSlot(source, code, 1);
        prepareSlot(target, code, 0);
        QStringList configKeys;
        QStringList programKeys;
        slotKeys(code, configKeys, programKeys);
        for (int k = 0; k < configKeys.size(); ++k)
            source.configMap[code][configKeys[k]] = extremeValue(code, configKeys[k], k);
        for (int program = 0; program < 5; ++program)
            for (int k = 0; k < programKeys.size(); ++k)
                source.programMaps[size_t(program)][code][programKeys[k]]
                    = extremeValue(code, programKeys[k], k + program);
        // No automatic telecoil program: its count is the document's own rule.
        for (const char *atc : { "ATC", "Auto_Telecoil_Enable", "Auto_Tcoil" })
            if (source.configMap[code].contains(atc))
                source.configMap[code][atc] = 0;
        for (auto &program : source.programMaps)
            if (program[code].contains("Auto_SW"))
                program[code]["Auto_SW"] = 0;

        const QString text = noah->createPrivateFittingXml(source);
        QDomDocument document;
        ASSERT_TRUE(document.setContent(text)) << "the document is well-formed XML";
        noah->resetState();
        ASSERT_EQ(noah->readPrivateFittingXml(text), 0);
        // The document is of the right ear, which slot 0 serves.
        const LaunchedSession &session = noah->launchedSession[0];
        ASSERT_TRUE(session.inUse());
        EXPECT_EQ(session.ampId, code);
        ASSERT_EQ(noah->copySessionParamsToAmp(session, &target), 0);

        for (const QString &key : configKeys) {
            if (!session.configParams.contains(key)) {
                EXPECT_TRUE(!databaseKeeps(code, key, true) || key.startsWith("MANF_reserve_")
                    || outsideTheLists(code, key))
                    << "lost: " << key.toStdString();
            } else if (!keptBySlotRules(key)) {
                EXPECT_EQ(target.get_a_config(key), source.get_a_config(key)) << key.toStdString();
                ++compared;
            }
        }
        for (const QString &key : programKeys) {
            if (!session.programParams.value(0).contains(key)) {
                EXPECT_FALSE(databaseKeeps(code, key, false)) << "lost: " << key.toStdString();
                continue;
            }
            if (keptBySlotRules(key))
                continue;
            for (int program = 0; program < 5; ++program) {
                EXPECT_EQ(target.get_a_param(program, key), source.get_a_param(program, key))
                    << key.toStdString() << " program " << program;
                ++compared;
            }
        }
        // Every element the document holds in its Config was read.
        const QDomElement fitting = document.documentElement().firstChildElement("FittingData");
        QStringList configNames = elementNames(fitting.firstChildElement("Config"));
        configNames.removeDuplicates();
        EXPECT_EQ(configNames.size(), session.configParams.size());
    }
    RecordProperty("ValuesCompared", compared);
}

// The patient's name as NOAH gives it reaches the document whole, whatever
// letters, marks and length it holds.
TEST_F(NoahTest, ThePatientsNameReachesTheDocumentWhole)
{
    const QString names[] = {
        QString::fromUtf8("Jürgen Øster-Šimić 山田"),
        "O'Brien \"Jack\" <jr> & co",
        "Doe; Jane, Dr.",
        "first line\nsecond line",
        QString(20000, QChar('x')),
    };
    for (const QString &name : names) {
        SCOPED_TRACE(name.left(40).toStdString());
        connectedNoah();
        setNoah("patient/name", name);
        prepareSlot(glb_data.ha1, 10, 1);
        QDomDocument document;
        ASSERT_TRUE(document.setContent(noah->createPrivateFittingXml(glb_data.ha1)));
        EXPECT_EQ(document.documentElement().firstChildElement("PatientName").text(), name);
    }
}

// A value beyond the 16-bit word the slot keeps, in the document's Config or
// its tip type: held at the word's end and then checked as any value, never cut
// to its low bits. The program count's catalogue range ends at 4; the algorithm
// version is no catalogue key and stays at 32767; a tip code the model does not
// offer becomes the model's replacement, as any unknown code.
TEST_F(NoahTest, AValueBeyondTheWordIsHeldAtItsEnd)
{
    connectedNoah();
    for (const char *text : { "65537", "40000", "32768", "2147483647" }) {
        SCOPED_TRACE(text);
        GenericAmp &source = glb_data.ha1;
        GenericAmp &target = glb_data.ha2;
        prepareSlot(source, 10, 1);
        prepareSlot(target, 10, 0);
        source.restoreDefaults(QString());
        source.set_a_config_short("ATC", 0);
        source.set_a_config_short("AlgVer_Major", 2);
        QDomDocument document;
        ASSERT_TRUE(document.setContent(noah->createPrivateFittingXml(source)));
        const QDomElement root = document.documentElement();
        const QDomElement config
            = root.firstChildElement("FittingData").firstChildElement("Config");
        for (const char *key : { "number_of_programs", "AlgVer_Major" }) {
            QDomElement element = config.firstChildElement(key);
            ASSERT_FALSE(element.isNull()) << key;
            element.firstChild().setNodeValue(text);
        }
        QDomElement tip = root.firstChildElement("Device").firstChildElement("TipType");
        ASSERT_FALSE(tip.isNull());
        // 65541 cut to its low bits is the tip code 5.
        tip.firstChild().setNodeValue("65541");
        noah->resetState();
        ASSERT_EQ(noah->readPrivateFittingXml(document.toString()), 0);
        ASSERT_EQ(noah->copySessionParamsToAmp(noah->launchedSession[0], &target), 0);
        EXPECT_EQ(target.get_a_config("number_of_programs"), 4);
        EXPECT_EQ(target.get_a_config("AlgVer_Major"), 32767);
        EXPECT_EQ(target.getTipVentTypeKrtSide(), target.validateTipTypeKrtSide(32767));
        EXPECT_NE(target.getTipVentTypeKrtSide(), 5);
    }
}

namespace
{

// Keys of a slot that NOAH's lists for the family have no entry for. The
// lists are the peer's: they stay as they are.
const KeyGap listGaps[] = {
    { 2, false, "switch_mode" },
    { 2, true, "FBC_Enable" },
    { 5, false, "aux1" },
    { 5, true, "Mic_Cal" },
    { 6, true, "Mic_Cal" },
    { 7, false, "VC_Startup" },
    { 7, true, "MPO1_level" },
    { 7, true, "MPO2_level" },
    { 7, true, "MPO3_level" },
    { 7, true, "MPO4_level" },
    { 7, true, "MPO5_level" },
    { 7, true, "MPO6_level" },
    { 7, true, "MPO7_level" },
    { 7, true, "Preamplifier" },
    { 8, true, "TimeConstants" },
    { 9, false, "Dir_Spacing" },
    { 9, false, "Threshold" },
    { 9, true, "TimeConstants" },
    { 10, true, "Mic_Cal" },
    { 16, false, "Dir_Spacing" },
    { 16, false, "Threshold" },
    { 16, true, "TimeConstants" },
    { 18, false, "Dir_Spacing" },
    { 18, false, "Threshold" },
    { 18, true, "TimeConstants" },
    { 19, true, "Cal_Input" },
    { 20, true, "Mic_Cal" },
    { 21, true, "Time_Constants" },
    { 1000, true, "Mic_Cal" },
};

// The manufacturer words of a family: NOAH's lists lack those past the first
// four of the VO1 and DO2, and the document gives the others to its Device
// item for NOAH, which the reader does not read back.
int manufacturerWords(int ampType)
{
    switch (ampType) {
    case 2:
        return 4;
    case 5:
        return 10;
    case 19:
    case 21:
    case 24:
    case 100:
    case 1000:
    case 1001:
        return 0;
    default:
        return 10;
    }
}

KeysNotCarried noahNotCarried(int ampType)
{
    KeysNotCarried keys;
    addGaps(keys, listGaps, ampType, "NOAH's lists have no entry");
    for (int word = 1; word <= manufacturerWords(ampType); ++word)
        keys.config[QString("MANF_reserve_%1").arg(word)] = "a manufacturer word";
    return keys;
}

} // namespace

// The whole slot: what the program holds for every family code, every key at
// each end of its range in one turn or another, written as the private
// fitting document, read back and copied into a slot of other values; every
// key both hold compared, in the configuration and in every program.
TEST_F(NoahTest, TheWholeSlotComesBackButTheKeysTheListsLack)
{
    connectedNoah();
    int compared = 0;
    for (const int code : familyCodes) {
        QStringList configKeys;
        QStringList programKeys;
        slotKeys(code, configKeys, programKeys);
        for (int turn = 0; turn < 4; ++turn) {
            SCOPED_TRACE(std::to_string(code) + " turn " + std::to_string(turn));
            GenericAmp &source = glb_data.ha1;
            GenericAmp &target = glb_data.ha2;
            prepareSlot(source, code, 1);
            fillSlotAtExtremes(source, code, turn, configKeys, programKeys);
            prepareSlot(target, code, 0);
            fillSlotAtExtremes(target, code, turn + 2, configKeys, programKeys);
            const QString text = noah->createPrivateFittingXml(source);
            noah->resetState();
            ASSERT_EQ(noah->readPrivateFittingXml(text), 0);
            ASSERT_EQ(noah->copySessionParamsToAmp(noah->launchedSession[0], &target), 0);
            compared += compareWholeSlot(source, target, noahNotCarried(code));
        }
    }
    RecordProperty("ValuesCompared", compared);
}
