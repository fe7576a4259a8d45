/*
 * Exercises calls by name: a member name and a list of QVariants go to invoke, which finds the
 * fitting method or property, converts the arguments and returns an Outcome with status, value and
 * description. The fixture starts with the values 4, 5 and 6, and reading that list afterwards
 * shows what a call changed. Objects returned by a call carry a reference that the caller takes
 * over with adoptResult.
 */
#include <gtest/gtest.h>

#include "platform/com/comptr.h"
#include "platform/com/dispatch.h"
#include "sampleobject.h"

namespace
{

class DispatchTest : public ::testing::Test
{
protected:
    DispatchTest()
    {
        // Makes Mode known to Qt's meta-type system before Twice and CurrentMode are invoked.
        qRegisterMetaType<SampleObject::Mode>();
        sample->values = { 4, 5, 6 };
    }
    com::Ptr<SampleObject> sample = com::Ptr<SampleObject>::adopt(new SampleObject);
};

TEST_F(DispatchTest, CallsMembersPropertiesAndTheDefaultMemberByName)
{
    EXPECT_EQ(com::invoke(sample.get(), "Item", { 1 }).value.toInt(), 5);
    // An empty name leads to the class's DefaultMember, which SampleObject sets to Item, so index
    // 2 gives 6.
    EXPECT_EQ(com::invoke(sample.get(), "", { 2 }).value.toInt(), 6);
    EXPECT_EQ(com::invoke(sample.get(), "Count").value.toInt(), 3);

    // The second argument selects the Item overload that writes, which turns 4, 5, 6 into 40, 5,
    // 6.
    EXPECT_TRUE(com::invoke(sample.get(), "Item", { 0, 40 }).ok());
    EXPECT_TRUE(com::invoke(sample.get(), "Add", { QString("12") }).ok());
    EXPECT_TRUE(com::invoke(sample.get(), "Add", { -32768 }).ok());
    EXPECT_TRUE(com::invoke(sample.get(), "Add", { 32767.4 }).ok());
    EXPECT_EQ(sample->values, (QVector<int> { 40, 5, 6, 12, -32768, 32767 }));
}

TEST_F(DispatchTest, FailsCallsThatDoNotFitTheMember)
{
    struct Case {
        const char *member;
        QVariantList arguments;
        com::Status status;
    };
    // TypeMismatch stops values that would otherwise wrap into plausible ones: 65536 cut to 16
    // bits is 0, and so is 1 << 32 cut to the 32 bits of Item's index. Item with 7 and Fail do
    // run, and the exceptions they throw come back as Failed.
    const Case cases[] = {
        { "Missing", {}, com::Status::NoSuchMember },
        { "Item", { 1, 2, 3 }, com::Status::WrongArgumentCount },
        { "Count", { 1 }, com::Status::WrongArgumentCount },
        { "Item", { QString("one") }, com::Status::TypeMismatch },
        { "Add", { 65536 }, com::Status::TypeMismatch },
        { "Add", { -32769 }, com::Status::TypeMismatch },
        { "Add", { 1e6 }, com::Status::TypeMismatch },
        { "Add", { QString("40000") }, com::Status::TypeMismatch },
        { "Item", { qlonglong(1) << 32 }, com::Status::TypeMismatch },
        { "IsNull", { 5 }, com::Status::TypeMismatch },
        { "Item", { 7 }, com::Status::Failed },
        { "Fail", {}, com::Status::Failed },
    };
    for (const Case &c : cases) {
        const com::Outcome outcome = com::invoke(sample.get(), c.member, c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.member;
        // A failed call returns no value but has to explain itself; the successful call after the
        // loop has an empty description.
        EXPECT_FALSE(outcome.value.isValid()) << c.member;
        EXPECT_FALSE(outcome.description.isEmpty()) << c.member;
    }
    EXPECT_EQ(com::invoke(nullptr, "Count").status, com::Status::NullObject);
    EXPECT_EQ(com::invoke(sample.get(), "Item", { 1 }).description, QString());
}

TEST_F(DispatchTest, PassesObjectsArraysEnumerationsAndReferences)
{
    auto other = com::Ptr<SampleObject>::adopt(new SampleObject);
    EXPECT_EQ(
        com::invoke(sample.get(), "IsNull", { QVariant::fromValue(other.get()) }).value.toUInt(),
        0u);
    // An invalid QVariant arrives as a null object pointer.
    EXPECT_EQ(com::invoke(sample.get(), "IsNull", { QVariant() }).value.toUInt(), 1u);
    // Stored as a plain QObject pointer, the argument no longer names its class, so the call must
    // find the SampleObject behind it at run time.
    const QVariant plainObject = QVariant::fromValue(static_cast<QObject *>(other.get()));
    EXPECT_EQ(com::invoke(sample.get(), "IsNull", { plainObject }).value.toUInt(), 0u);

    const QVector<float> numbers { 1.5f, 2.25f };
    EXPECT_FLOAT_EQ(
        com::invoke(sample.get(), "Sum", { QVariant::fromValue(numbers) }).value.toFloat(), 3.75f);

    // The integer 7 is accepted as ModeOn, and twice that is 14.
    EXPECT_EQ(com::invoke(sample.get(), "Twice", { 7 }).value.toInt(), 14);
    EXPECT_EQ(com::invoke(sample.get(), "CurrentMode").value.toInt(), 7);

    // Fill writes the first of the sample's values, 4, at index 1. invokeByReference puts the
    // changed array back into arguments, where the test reads it.
    QVariantList arguments { QVariant(QVariantList { 0, 0 }), 1 };
    ASSERT_TRUE(com::invokeByReference(sample.get(), "Fill", arguments).ok());
    EXPECT_EQ(arguments.at(0).toList(), (QVariantList { 0, 4 }));
}

TEST_F(DispatchTest, ObjectResultsBelongToTheCaller)
{
    const com::Outcome outcome = com::invoke(sample.get(), "Make");
    auto made = com::adoptResult<SampleObject>(outcome.value);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->referenceCount(), 1);
}

TEST_F(DispatchTest, PassesObjectsOfClassesWithoutARegisteredMetaType)
{
    auto walk = com::adoptResult<com::Enumerator>(com::invoke(sample.get(), "Walk").value);
    ASSERT_TRUE(walk);
    // The enumerator from Walk holds one entry, so Next(9) inside Length returns a list of size 1.
    EXPECT_EQ(com::invoke(sample.get(), "Length", { QVariant::fromValue<QObject *>(walk.get()) })
                  .value.toInt(),
        1);
    EXPECT_EQ(com::invoke(sample.get(), "Length", { QVariant::fromValue(sample.get()) }).status,
        com::Status::TypeMismatch);
}

} // namespace
