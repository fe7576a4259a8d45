/*
 * Drives G_Common through a TestPair by member name and checks the outcome on the two test drivers
 * behind it. A call goes to the selected ear, the left one at the start, and SetRLChannel changes
 * that selection; opening an interface concerns both ears. Errors show up in two ways that the
 * tests keep apart: result() expects the call itself to succeed and returns its numeric code,
 * while call() exposes a call that fails as a whole. Collections travel in both directions as
 * counted objects, so results are adopted.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>

#include "bridge/programsdictionary.h"
#include "pairtest.h"
#include "platform/com/comptr.h"
#include "platform/com/dispatch.h"
#include "platform/com/disposable.h"
#include "platform/hipro/hiprobox.h"
#include "testpair.h"

namespace
{

class G_CommonTest : public PairTest<TestPair>
{
protected:
    void SetUp() override
    {
        PairTest::SetUp();
        // The box is reached through a global function, so calls and planned failures from an
        // earlier test would otherwise carry over into this one.
        platform::hiproBox().reset();
    }

    // Converts the driver's queue for comparison. Tests that read it twice in a row depend on a
    // read not emptying it, so they leave the clear behaviour alone.
    QStringList errorQueue(BridgeTestDriver &driver)
    {
        QStringList entries;
        for (const std::string &entry : driver.getErrorQueue())
            entries << QString::fromStdString(entry);
        return entries;
    }
};

// Builds count fields where field i is i + 0.5, with separators between fields but not at the end:
// a count of 3 gives "0.5 1.5 2.5".
QString responseText(int count, const QString &separator = " ")
{
    QStringList fields;
    for (int i = 0; i < count; ++i)
        fields << QString::number(i) + ".5";
    return fields.join(separator);
}

TEST_F(G_CommonTest, SimulationOpensBothEarsAndEachEarAnswersForItself)
{
    EXPECT_EQ(result("SetInterfaceType", { 2 }), 0);
    EXPECT_EQ(result("SetRLChannel", { 0 }), 0);
    EXPECT_EQ(result("GetInterfaceType"), 2);
    EXPECT_EQ(result("GetRLChannel"), 0);
    EXPECT_EQ(result("SetRLChannel", { 1 }), 0);
    // The right ear reports type 2 although the type was set while the left ear was selected,
    // which shows that one call opened both.
    EXPECT_EQ(result("GetInterfaceType"), 2);
    EXPECT_EQ(result("GetRLChannel"), 1);

    EXPECT_EQ(result("SetInterfaceType_2", { 2 }), 0);
    EXPECT_EQ(result("Detect"), 0);
    EXPECT_EQ(result("GetAmpTypeDetected"), 24);
    EXPECT_EQ(result("GetAmpTypeObject"), 24);
    EXPECT_EQ(result("SetProgram", { 3 }), 0);
    EXPECT_EQ(result("GetActiveProgram"), 3);
    EXPECT_EQ(pair->left().getActiveProgram(), 0) << "only the selected ear changes";
    // Each member reaches its own operation, on the selected ear only.
    // clang-format off
    const struct {
        // The member name as a client calls it, its arguments, and the exact text the test driver
        // records, which includes the argument for AudioOn and TestTone.
        const char *member;
        QVariantList arguments;
        const char *operation;
    } members[] = {
        {"Connected", {}, "connected"},     {"Read", {}, "read"}, {"Load", {}, "load"},
        {"Lock", {}, "lock"},               {"LoadUpdates", {}, "loadUpdates"},
        {"Mute", {}, "mute"},               {"GetEepromData", {}, "getEEPROMData"},
        {"AudioOn", {1}, "setAudioOn(1)"},  {"TestTone", {2}, "testTone(2)"},
    };
    // clang-format on
    for (const auto &m : members) {
        // Both records are emptied first, so the comparison with a one-element vector shows that
        // the member caused this operation and no other recorded one.
        pair->left().operations.clear();
        pair->right().operations.clear();
        EXPECT_EQ(result(m.member, m.arguments), 0) << m.member;
        EXPECT_EQ(pair->right().operations, std::vector<std::string> { m.operation }) << m.member;
        EXPECT_TRUE(pair->left().operations.empty()) << m.member;
    }
    EXPECT_EQ(result("Close"), 0);
}

TEST_F(G_CommonTest, AnotherChannelIsRefusedAndQueuedOnTheActiveEar)
{
    ASSERT_EQ(result("SetRLChannel", { 1 }), 0);
    // Entries from earlier calls are dropped so that the size of 1 below counts just the refused
    // channel.
    pair->right().clearErrorQueue();
    // The call succeeds and the refusal is in its result, 3, which is vxBadArgument. The selection
    // stays on the right ear, and the error is queued there.
    EXPECT_EQ(result("SetRLChannel", { 2 }), 3);
    EXPECT_EQ(result("GetRLChannel"), 1);
    EXPECT_EQ(errorQueue(pair->right()).size(), 1);
    EXPECT_TRUE(
        errorQueue(pair->right()).first().startsWith("Bridgeware::G_Common::SetRLChannel(): "));
    EXPECT_EQ(result("SetRLChannel", { 0 }), 0);
    EXPECT_EQ(result("GetRLChannel"), 0);

    // A channel that does not fit 16 bits is not cut down to 0 or 1.
    for (const int channel : { 65536, 65537, -65535 })
        EXPECT_FALSE(call("SetRLChannel", { channel }).ok()) << channel;
    // 65536 cut to 16 bits would be 0 and select the left ear. Starting from the right ear makes
    // such a change visible.
    ASSERT_EQ(result("SetRLChannel", { 1 }), 0);
    EXPECT_FALSE(call("SetRLChannel", { 65536 }).ok());
    EXPECT_EQ(result("GetRLChannel"), 1);
}

TEST_F(G_CommonTest, AnInterfaceTypeThatOneEarCannotOpenIsAFailure)
{
    // The left ear opens first and finds the box refusing its log-in; the
    // right ear then opens the box.
    platform::hiproBox().failNextCall(
        "Login", platform::HiproBox::failed, platform::HiproBox::errorNotLoggedIn);
    // The result is 1, vxNoProgrammer, even though the right ear opened: success needs both ears.
    // The queues show which one failed.
    EXPECT_EQ(result("SetInterfaceType", { 0 }), 1);
    EXPECT_FALSE(errorQueue(pair->left()).isEmpty());
    EXPECT_TRUE(errorQueue(pair->right()).isEmpty());

    // The planned failure applied to a single log-in, so a second attempt opens both ears.
    EXPECT_EQ(result("SetInterfaceType", { 0 }), 0);
    // 7 is not a number in interface_type, so it is answered as a bad argument.
    EXPECT_EQ(result("SetInterfaceType", { 7 }), 3);
}

TEST_F(G_CommonTest, CloseClosesOnlyTheActiveEar)
{
    ASSERT_EQ(result("SetInterfaceType", { 0 }), 0);
    // Forgets the calls made while opening. What remains is due to Close, and a single Logout()
    // shows that the other ear stayed open.
    platform::hiproBox().clearCalls();
    EXPECT_EQ(result("Close"), 0);
    EXPECT_EQ(platform::hiproBox().calls(), std::vector<std::string> { "Logout()" });
}

TEST_F(G_CommonTest, ConfigurationAndParametersRoundTripByName)
{
    ASSERT_EQ(result("SetInterfaceType", { 2 }), 0);
    auto config = object<ParamsDictionary>("GetConfig");
    ASSERT_TRUE(config);
    EXPECT_EQ(config->Item("VC_MAP"), 2);
    config->Item("VC_MAP", 3);
    EXPECT_EQ(result("SetConfig", { QVariant::fromValue(config.get()) }), 0);
    EXPECT_EQ(pair->left().getConfig().at("VC_MAP"), 3);
    EXPECT_EQ(object<ParamsDictionary>("GetConfig")->Item("VC_MAP"), 3);

    // The test driver's limit for VC_MAP is 3, so 3 was accepted above and 9 gives 91,
    // vxConfigParameterOutOfRange.
    config->Item("VC_MAP", 9);
    EXPECT_EQ(result("SetConfig", { QVariant::fromValue(config.get()) }), 91);
    // Names are case-sensitive: with vc_map in place of VC_MAP one name is missing and another is
    // unknown. Either is reason enough to refuse, so the test asks for any error code.
    config->Remove("VC_MAP");
    config->Add("vc_map", 1);
    EXPECT_NE(result("SetConfig", { QVariant::fromValue(config.get()) }), 0);

    auto programs = object<ProgramsDictionary>("GetParams");
    ASSERT_TRUE(programs);
    ASSERT_EQ(programs->Count(), 5);
    for (int program = 0; program < 5; ++program) {
        // Item returns a reference of its own for each program, which the pointer releases at the
        // end of the pass.
        auto parameters = com::Ptr<ParamsDictionary>::adopt(programs->Item(program));
        ASSERT_TRUE(parameters) << program;
        EXPECT_EQ(parameters->Item("C1_TK"), program);
        EXPECT_EQ(parameters->Item("BEQ12_gain"), 12);
        // Thirteen are C1_TK, which the test driver stores by name, and twelve more, BEQ12_gain
        // among them.
        EXPECT_EQ(parameters->Count(), 13);
    }
    // The dictionary shares its programs, so changing the object that Item returns changes what
    // SetParams receives; no second Add is needed.
    com::Ptr<ParamsDictionary>::adopt(programs->Item(4))->Item("C1_TK", 11);
    EXPECT_EQ(result("SetParams", { QVariant::fromValue(programs.get()) }), 0);
    EXPECT_EQ(pair->left().getParams().at(4).at("C1_TK"), 11);
    EXPECT_EQ(pair->right().getParams().at(4).at("C1_TK"), 4) << "the other ear is untouched";
}

TEST_F(G_CommonTest, ProgramsMustBeKeyedFromZero)
{
    auto programs = com::Ptr<ProgramsDictionary>::adopt(new ProgramsDictionary);
    auto parameters = com::Ptr<ParamsDictionary>::adopt(new ParamsDictionary);
    // The count of five is right but the keys run from 1 to 5, so program 0 is absent.
    for (int program = 1; program <= 5; ++program)
        programs->Add(program, parameters.get());
    const com::Outcome outcome = call("SetParams", { QVariant::fromValue(programs.get()) });
    EXPECT_FALSE(outcome.ok());
    EXPECT_FALSE(outcome.value.isValid());
    // The bad keys are caught before the driver's validateParams runs, which is what this counter
    // counts.
    EXPECT_EQ(pair->left().setParamsCalls, 0);

    // A null object has a status of its own, distinct from the general failure, and it too stops
    // the call before validation.
    EXPECT_EQ(call("SetParams", { QVariant() }).status, com::Status::NullObject);
    EXPECT_EQ(call("SetConfig", { QVariant() }).status, com::Status::NullObject);
    EXPECT_EQ(pair->left().setParamsCalls, 0);
}

TEST_F(G_CommonTest, ResponseArraysNeed65Values)
{
    QVector<float> values;
    // Makes 66 values, one more than needed, to show that a longer array is accepted. Value 64 is
    // 64 / 4 = 16.
    for (int i = 0; i < 66; ++i)
        values << float(i) / 4;
    EXPECT_EQ(result("SetMicResponse", { QVariant::fromValue(values) }), 0);
    EXPECT_FLOAT_EQ(pair->left().micResponse()[64], 16.0f);

    // With 64 values the array is one short: the call fails and the stored response keeps its
    // zeros.
    values.resize(64);
    EXPECT_FALSE(call("SetRecResponse", { QVariant::fromValue(values) }).ok());
    EXPECT_FLOAT_EQ(pair->left().recResponse()[0], 0.0f);
}

TEST_F(G_CommonTest, ResponseTextNeedsExactly65Fields)
{
    EXPECT_EQ(result("SetMicResponse_SDF", { responseText(65) }), 0);
    EXPECT_FLOAT_EQ(pair->left().micResponse()[0], 0.5f);
    EXPECT_FLOAT_EQ(pair->left().micResponse()[64], 64.5f);

    // One field short, one too many, a trailing space that adds an empty field, doubled spaces,
    // and no text. The replace matches after 3.5, 13.5 and so on up to 53.5, six places, so that
    // text has 70 fields with empty ones counted and 64 without them.
    const QString refused[] = { responseText(64), responseText(66), responseText(65) + " ",
        responseText(64).replace("3.5 ", "3.5  "), QString() };
    pair->left().clearErrorQueue();
    for (const QString &text : refused) {
        EXPECT_EQ(result("SetRecResponse_SDF", { text }), 3) << text.toStdString();
        EXPECT_FLOAT_EQ(pair->left().recResponse()[1], 0.0f);
    }
    // Each of the five refused texts queues one entry, counted from the clearing before the loop.
    EXPECT_EQ(errorQueue(pair->left()).size(), 5);
    EXPECT_TRUE(errorQueue(pair->left())
                    .first()
                    .startsWith("Bridgeware::G_Common::SetRecResponse_SDF(): "));

    // These texts have the right 65 fields, so they pass the count and fail on the last one. 1e39
    // is beyond the range of a float, and commas, nan and hexadecimal are not accepted. The call
    // itself fails here instead of returning 3.
    const QString notNumbers[]
        = { responseText(64) + " x", responseText(64) + " 1e39", responseText(64) + " nan",
              responseText(64) + " 1,5", responseText(64) + " 1,500", responseText(64) + " 0x10" };
    for (const QString &text : notNumbers) {
        EXPECT_FALSE(call("SetRecResponse_SDF", { text }).ok()) << text.toStdString();
        // Field 1 is a valid 1.5 in these texts, yet the stored value stays 0: nothing may be
        // stored until the whole text has been converted.
        EXPECT_FLOAT_EQ(pair->left().recResponse()[1], 0.0f);
    }
}

TEST_F(G_CommonTest, ResponseTextIgnoresTheRegionalDecimalSeparator)
{
    // A default-constructed QLocale captures the current default. That default is shared by the
    // whole process, so it is put back right after the call, before the checks.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QStringList fields;
    for (int i = 0; i < 65; ++i)
        fields << "-2";
    // In German the comma is the decimal separator and the point groups digits, so reading by the
    // default locale would not give 1.5.
    fields[7] = "1.5";
    // A plus sign and an exponent are allowed: +2.5e1 is 25.
    fields[8] = "+2.5e1";
    EXPECT_EQ(result("SetRecResponse_SDF", { fields.join(" ") }), 0);
    QLocale::setDefault(saved);
    EXPECT_FLOAT_EQ(pair->left().recResponse()[7], 1.5f);
    EXPECT_FLOAT_EQ(pair->left().recResponse()[8], 25.0f);
    EXPECT_FLOAT_EQ(pair->left().recResponse()[0], -2.0f);
}

TEST_F(G_CommonTest, QueuesAndDetectionInfoComeBackAsNewCollections)
{
    ASSERT_EQ(result("SetInterfaceType", { 2 }), 0);
    // Two refused calls leave two entries on the left ear, and the queue must return them in the
    // order of the calls.
    EXPECT_EQ(result("SetRLChannel", { 9 }), 3);
    EXPECT_EQ(result("SetRecSaturation", { 1 }), 3);
    auto queue = object<StringCollection>("GetErrorQueue");
    ASSERT_TRUE(queue);
    ASSERT_EQ(queue->Count(), 2);
    EXPECT_TRUE(queue->Item(0).startsWith("Bridgeware::G_Common::SetRLChannel"));

    // With clearing switched on, the next get still returns both entries and empties the queue
    // behind them, so the get after it finds none.
    EXPECT_TRUE(call("SetErrorQueueClearBehavior", { 2 }).ok());
    EXPECT_EQ(object<StringCollection>("GetErrorQueue")->Count(), 2);
    EXPECT_EQ(object<StringCollection>("GetErrorQueue")->Count(), 0);
    EXPECT_EQ(queue->Count(), 2) << "a result is independent of the driver";

    EXPECT_EQ(result("SetRecSaturation", { 883883 }), 0);
    // 883883 is below 2^24, so a float holds it exactly.
    EXPECT_FLOAT_EQ(call("GetRecSaturation").value.toFloat(), 883883.0f);
    EXPECT_EQ(object<StringCollection>("GetDebugMessageQueue")->Count(), 0);
    // The debug queue follows its own setter: any value but 0 clears on a get.
    for (const int clearOnGet : { 1, 0, 2 }) {
        EXPECT_TRUE(call("SetDebugMessageQueueClearBehavior", { clearOnGet }).ok());
        EXPECT_EQ(pair->left().isClearDebugMessageQueueOnEveryGetActive(), clearOnGet != 0)
            << clearOnGet;
        // In the pass with 0 the probe stays in the queue, so without this the next pass would
        // count two entries instead of one.
        pair->left().clearDebugMessageQueue();
        pair->left().logDebugMessage("probe");
        EXPECT_EQ(object<StringCollection>("GetDebugMessageQueue")->Count(), 1) << clearOnGet;
        EXPECT_EQ(
            object<StringCollection>("GetDebugMessageQueue")->Count(), clearOnGet != 0 ? 0 : 1)
            << clearOnGet;
    }
    EXPECT_TRUE(object<ParamsDictionary>("GetDetectionInfo"));
    EXPECT_TRUE(object<StringPairDictionary>("getProgrammerVersionInformation"));
}

TEST_F(G_CommonTest, SetToTestIgnoresTheManufacturer)
{
    for (int manufacturer : { 0, 1, -5 }) {
        // -1 is put back before each call so that a 21 left by the previous pass cannot satisfy
        // the check.
        pair->left().lastTestPlatform = -1;
        EXPECT_EQ(result("SetToTest", { 21, manufacturer }), 0);
        EXPECT_EQ(pair->left().lastTestPlatform, 21);
    }
}

TEST_F(G_CommonTest, KeysWithoutACodeInTheAnsiPageFailTheCall)
{
    auto config = object<ParamsDictionary>("GetConfig");
    // The second half of this key is a Chinese character. The call must fail as a whole, and the
    // last check makes sure that the key was not stored with the character dropped.
    config->Add(QString::fromUtf8("VC_\u4e2d"), 1);
    EXPECT_EQ(call("SetConfig", { QVariant::fromValue(config.get()) }).status, com::Status::Failed);
    EXPECT_EQ(pair->left().getConfig().count("VC_"), 0u);
}

TEST(G_CommonLifeTest, DisposeRunsTheFamilyCleanUpAndLeavesNoActiveDriver)
{
    auto pair = com::Ptr<TestPair>::adopt(new TestPair);
    // Dispose is reached through the com::Disposable interface here, and by member name at the
    // end, where a repeated call must succeed.
    com::Disposable *disposable = qobject_cast<com::Disposable *>(pair.get());
    ASSERT_NE(disposable, nullptr);
    disposable->Dispose();
    EXPECT_TRUE(pair->disposed());
    // With the drivers gone there is no active one, and members that return a code answer 4,
    // vxNotInitialized. GetConfig returns an object and has no code to give, so its call fails
    // instead.
    EXPECT_EQ(com::invoke(pair.get(), "Read").value.toInt(), 4);
    EXPECT_EQ(com::invoke(pair.get(), "SetInterfaceType", { 2 }).value.toInt(), 4);
    EXPECT_FALSE(com::invoke(pair.get(), "GetConfig").ok());
    EXPECT_TRUE(com::invoke(pair.get(), "Dispose").ok());
}

} // namespace
