/*
 * Drives the Velion16 COM objects from end to end: a test creates an object by class identifier,
 * calls its members by name through com::invoke, and checks both the returned code and what the
 * simulated instrument or the HI-PRO box noted. The helpers of the fixture turn a failed creation
 * or invocation into a test failure, so the test bodies read as plain call sequences. Box,
 * simulator, clock and class registration are shared by the whole process, so SetUp and TearDown
 * put them into a known state. The last test looks at the same class through GenericAmp, whose
 * slot depends on the registration.
 */
#include <gtest/gtest.h>

#include "bridge/paramsdictionary.h"
#include "bridge/singlecollection.h"
#include "bridge/stringcollection.h"
#include "chipcore/errorcode.h"
#include "instrument/genericamp.h"
#include "platform/clock.h"
#include "platform/com/classtable.h"
#include "platform/com/comptr.h"
#include "platform/com/dispatch.h"
#include "platform/hipro/hiprobox.h"
#include "platform/simulator/instrumentsimulator.h"
#include "platform/velion16com/genericvelion16server.h"
#include "platform/velion16sim/velion16instrument.h"

namespace
{

// The family's COM classes as the fitting program reaches them: created by
// class identifier from the class table and called by member name, over a
// simulated Velion16 instrument on the left channel of the HI-PRO stand-in.
class Velion16ComTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Box and simulator are reset before the instrument goes in, so nothing left by an earlier
        // test meets the new one.
        platform::hiproBox().reset();
        platform::instrumentSimulator().reset();
        platform::setClock(&clock);
        // From the fourth word on, two 16-bit values share a word, low half first: 0x00020001
        // holds 1 and 2, and so on up to 0x002B0009, which holds 9 and 0x2B. The tenth value is
        // therefore 0x2B, which the detection test expects as MANF_reserve_10; the 24 in front
        // comes back as Platform_ID.
        const uint32_t identity[8] = { 24, 0x00020103, 0x12341005, 0x00020001, 0x00040003,
            0x00060005, 0x00080007, 0x002B0009 };
        instrument.install();
        instrument.setIdentity(identity);
    }
    void TearDown() override
    {
        // Runs after a failed test too, so a test that stops while the class is switched off does
        // not spoil the next one.
        GenericVelion16::setRegistered(true);
        // The clock is a member of the fixture; the platform must let go of its address before the
        // fixture is destroyed.
        platform::setClock(nullptr);
    }

    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a
    // failure the pointer stays null, which the caller can assert.
    static com::Ptr<com::Object> create(const QUuid &classId)
    {
        com::Object *object = nullptr;
        EXPECT_EQ(com::ClassTable::createInstance(classId, &object), com::Status::Ok);
        return com::Ptr<com::Object>::adopt(object);
    }
    // An empty QVariant converts to 0, so only the check of the outcome tells a failed call from a
    // genuine 0.
    static int call(QObject *target, const char *member, const QVariantList &arguments = {})
    {
        const com::Outcome outcome = com::invoke(target, member, arguments);
        EXPECT_TRUE(outcome.ok()) << member << ": " << outcome.description.toStdString();
        return outcome.value.toInt();
    }
    // For members that return an object, which call() would flatten to an int.
    template <typename T>
    static com::Ptr<T> object(
        QObject *target, const char *member, const QVariantList &arguments = {})
    {
        const com::Outcome outcome = com::invoke(target, member, arguments);
        EXPECT_TRUE(outcome.ok()) << member << ": " << outcome.description.toStdString();
        return com::adoptResult<T>(outcome.value);
    }

    platform::ManualClock clock;
    platform::Velion16Instrument instrument { 0 };
};

// Follows one session in order: interface, channel, detection, read, then the read-outs. The
// fields of the instrument are checked beside the codes, because vxOK alone would not show that a
// call reached the device.
TEST_F(Velion16ComTest, DetectsASimulatedInstrumentThroughTheBridgeAndTheChipDriver)
{
    const auto velion16 = create(GenericVelion16::velion16ClassId);
    ASSERT_TRUE(velion16);
    EXPECT_EQ(call(velion16.get(), "SetInterfaceType", { 0 }), vxOK);
    EXPECT_EQ(call(velion16.get(), "SetRLChannel", { 0 }), vxOK);
    EXPECT_EQ(call(velion16.get(), "Detect"), vxOK);
    const auto info = object<ParamsDictionary>(velion16.get(), "GetDetectionInfo");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->Item("Platform_ID"), 24);
    EXPECT_EQ(info->Item("MANF_reserve_10"), 0x2B);
    EXPECT_EQ(call(velion16.get(), "Read"), vxOK);
    EXPECT_EQ(call(velion16.get(), "GetRLChannel"), 0);

    const auto response = object<SingleCollection>(velion16.get(), "GetFrequencyResponse", { 65 });
    ASSERT_TRUE(response);
    EXPECT_EQ(response->Count(), 65);
    const auto status = object<ParamsDictionary>(velion16.get(), "GetStatus");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->Contains("VC_Pos"), 1);
    EXPECT_EQ(call(velion16.get(), "ReadDataLog"), vxOK);
    const auto dataLog = object<ParamsDictionary>(velion16.get(), "GetDataLog");
    ASSERT_TRUE(dataLog);
    EXPECT_GT(dataLog->Count(), 0);
    EXPECT_EQ(call(velion16.get(), "ResetDataLog"), vxOK);
    EXPECT_EQ(instrument.dataLogResets, 1);
    EXPECT_EQ(call(velion16.get(), "SetValidationMode", { 1 }), vxOK);
    EXPECT_EQ(instrument.validationMode, 1u);
    EXPECT_EQ(call(velion16.get(), "PlayTone", { 3, 10, 500 }), vxOK);
    EXPECT_EQ(instrument.lastTone.frequency, 3u);
    EXPECT_EQ(call(velion16.get(), "GetEepromData"), vxOK);
    // Still 1 after the whole session, so Detect and Read must not read the EEPROM through this
    // path themselves.
    EXPECT_EQ(instrument.eepromReads, 1);
}

// Whichever ear is selected, Close logs both ears out of the HI-PRO box: the
// object touches the box no more when it goes.
TEST_F(Velion16ComTest, CloseReleasesTheProgrammerOfBothEars)
{
    auto velion16 = create(GenericVelion16::velion16ClassId);
    ASSERT_EQ(call(velion16.get(), "SetInterfaceType", { 0 }), vxOK);
    EXPECT_TRUE(platform::hiproBox().loggedIn());
    // Selects the other ear first, so that Close has to release one that is not the current one.
    EXPECT_EQ(call(velion16.get(), "SetRLChannel", { 1 }), vxOK);
    EXPECT_EQ(call(velion16.get(), "Close"), vxOK);
    EXPECT_FALSE(platform::hiproBox().loggedIn());
    // Forgets the calls made up to Close; what the box lists afterwards can come only from
    // dropping the object in the next line.
    platform::hiproBox().clearCalls();
    velion16 = {};
    EXPECT_EQ(platform::hiproBox().calls(), std::vector<std::string>());
}

// The collections of a target are live, not copies: 12.5 added through one sng50 handle is read
// back through a second, and the CR value added through a temporary handle is counted later.
TEST_F(Velion16ComTest, TheFactoryMakesTargetsThatTheFitsTake)
{
    const auto velion16 = create(GenericVelion16::velion16ClassId);
    const auto factory = create(GenericVelion16::targetFactoryClassId);
    ASSERT_TRUE(factory);
    const auto target = object<com::Object>(factory.get(), "createTarget");
    const auto nl2 = object<com::Object>(factory.get(), "createTargetNl2");
    ASSERT_TRUE(target);
    ASSERT_TRUE(nl2);
    const auto sng50 = object<SingleCollection>(target.get(), "sng50");
    ASSERT_TRUE(sng50);
    call(sng50.get(), "Add", { 12.5 });
    EXPECT_FLOAT_EQ(object<SingleCollection>(target.get(), "sng50")->Item(0), 12.5f);
    call(target.get(), "SetMPO", { 110 });
    EXPECT_EQ(call(target.get(), "MPO"), 110);
    call(object<SingleCollection>(nl2.get(), "CR").get(), "Add", { 1.5 });
    call(nl2.get(), "SetUseCr", { 1 });
    EXPECT_EQ(call(nl2.get(), "UseCr"), 1);
    EXPECT_EQ(object<SingleCollection>(nl2.get(), "CR")->Count(), 1);
    // The chip driver offers no fit of its own for the family.
    EXPECT_EQ(call(velion16.get(), "AutoFit", { 24, 0, QVariant::fromValue(target.get()) }),
        vxswIncompleteMethod);
    // call() also demands that the invocation succeeds, so the refusal is an ordinary result code
    // and the target was accepted as an argument.
    EXPECT_EQ(call(velion16.get(), "AutoFitNl2", { 1, QVariant::fromValue(nl2.get()) }),
        vxswIncompleteMethod);
}

TEST_F(Velion16ComTest, SwitchedOffTheClassIsNotRegisteredAndTheSlotCallsNothing)
{
    // Must come before the amp is built, since the slot is already checked right after
    // construction.
    GenericVelion16::setRegistered(false);
    com::Object *object = nullptr;
    EXPECT_EQ(com::ClassTable::createInstance(GenericVelion16::velion16ClassId, &object),
        com::Status::ClassNotRegistered);
    EXPECT_EQ(object, nullptr);
    GenericAmp amp;
    EXPECT_EQ(amp.velion16Com, nullptr);
    amp.currentAmpType = 24;
    // A marker: the 7 must survive, because a call that answers -2 may not write its out value.
    short value = 7;
    EXPECT_EQ(amp.Get_Interface_Type(&value), -2);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(amp.Set_Platform_ID(24), -2);

    GenericVelion16::setRegistered(true);
    // A second amp, built with the class registered again, so that its slot is filled.
    GenericAmp registered;
    ASSERT_NE(registered.velion16Com, nullptr);
    registered.currentAmpType = 24;
    EXPECT_EQ(registered.Get_Interface_Type(&value), 0);
    EXPECT_EQ(value, -1); // no interface chosen yet
}

} // namespace
