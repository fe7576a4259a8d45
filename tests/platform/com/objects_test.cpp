/*
 * Checks the reference counting behind com::Ptr and the enumerator that relies on it. A new object
 * starts with one reference; adopt takes that one over, while a copy or share adds another, and
 * the last release deletes the object.
 */
#include <gtest/gtest.h>

#include "platform/com/comptr.h"
#include "platform/com/dispatch.h"
#include "platform/com/enumerator.h"
#include "sampleobject.h"

namespace
{

TEST(ObjectTest, LastReleaseDeletesTheObject)
{
    auto *object = new SampleObject;
    bool deleted = false;
    // The flag is kept outside the object, which must not be touched once the block below has
    // ended.
    QObject::connect(object, &QObject::destroyed, [&] { deleted = true; });
    EXPECT_EQ(object->referenceCount(), 1);
    {
        com::Ptr<SampleObject> first = com::Ptr<SampleObject>::adopt(object);
        com::Ptr<SampleObject> second = first;
        EXPECT_EQ(object->referenceCount(), 2);
        auto third = com::Ptr<SampleObject>::share(object);
        EXPECT_EQ(object->referenceCount(), 3);
    }
    EXPECT_TRUE(deleted);
}

TEST(EnumeratorTest, WalksItsSnapshotFromACursor)
{
    auto enumerator = com::Ptr<com::Enumerator>::adopt(new com::Enumerator({ 1, 2, 3 }));
    EXPECT_EQ(enumerator->Next(2), (QVariantList { 1, 2 }));
    // The clone takes over the cursor as it stands, after two items, and then moves on its own:
    // the original's Reset and Skip leave it at 3.
    auto clone = com::Ptr<com::Enumerator>::adopt(enumerator->Clone());
    EXPECT_EQ(enumerator->Next(5), (QVariantList { 3 }));
    EXPECT_TRUE(enumerator->Next(1).isEmpty());
    enumerator->Reset();
    EXPECT_TRUE(enumerator->Skip(3));
    EXPECT_FALSE(enumerator->Skip(1));
    EXPECT_EQ(clone->Next(1), (QVariantList { 3 }));
}

TEST(EnumeratorTest, KeepsObjectsAliveAndHandsOutReferences)
{
    auto item = com::Ptr<SampleObject>::adopt(new SampleObject);
    const QVariant entry = QVariantList { QString("key"), QVariant::fromValue(item.get()) };
    auto enumerator = com::Ptr<com::Enumerator>::adopt(new com::Enumerator({ entry }));
    // The object sits in a list inside the entry and is still counted: one reference for item, one
    // for the enumerator.
    EXPECT_EQ(item->referenceCount(), 2);

    const QVariantList next = com::invoke(enumerator.get(), "Next", { 1 }).value.toList();
    EXPECT_EQ(item->referenceCount(), 3);
    // The returned list carries a reference of its own, which has to be given back explicitly. The
    // count then goes from 3 to 2 here, and to 1 when the enumerator goes.
    com::releaseObjects(next);
    enumerator = {};
    EXPECT_EQ(item->referenceCount(), 1);
}

} // namespace
