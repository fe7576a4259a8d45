/*
 * Covers two ways of looking up a class identifier: through the class table, which knows a library
 * only between add and remove, and directly in a type library described by Qt meta-objects.
 */
#include <gtest/gtest.h>

#include "platform/com/classtable.h"
#include "platform/com/comptr.h"
#include "platform/com/typelibrary.h"
#include "sampleobject.h"

namespace
{

// The reference the new object starts with passes to the caller of this factory.
com::Object *makeSample()
{
    return new SampleObject;
}

const QUuid sampleId("{0a6f0c59-2b53-4c58-9a57-6d3b2f4a0001}");
const QUuid baseId("{0a6f0c59-2b53-4c58-9a57-6d3b2f4a0002}");

TEST(ClassTableTest, CreatesEnteredClassesByIdentifier)
{
    // The null factory makes the second entry a known class that cannot be created, so it fails
    // with NotCreatable instead of ClassNotRegistered.
    const com::TypeLibrary library("Samples", 1, 0,
        { { &SampleObject::staticMetaObject, sampleId, makeSample },
            { &com::Object::staticMetaObject, baseId, nullptr } },
        &SampleObject::staticMetaObject);
    com::Object *object = nullptr;
    EXPECT_EQ(com::ClassTable::createInstance(sampleId, &object), com::Status::ClassNotRegistered);

    // The table hands back this very address, so the library must be removed again before it goes
    // out of scope.
    com::ClassTable::add(&library);
    EXPECT_EQ(com::ClassTable::typeLibrary("Samples"), &library);
    ASSERT_EQ(com::ClassTable::createInstance(sampleId, &object), com::Status::Ok);
    // Adopting takes over the created reference without adding one, so the count stays at 1.
    auto sample = com::Ptr<com::Object>::adopt(object);
    EXPECT_NE(qobject_cast<SampleObject *>(object), nullptr);
    EXPECT_EQ(object->referenceCount(), 1);
    // The out pointer still names the sample here, and the failed creation has to clear it. The
    // object itself lives on through sample.
    EXPECT_EQ(com::ClassTable::createInstance(baseId, &object), com::Status::NotCreatable);
    EXPECT_EQ(object, nullptr);
    EXPECT_EQ(com::ClassTable::createInstance(sampleId, nullptr), com::Status::NullObject);

    com::ClassTable::remove(&library);
    EXPECT_EQ(com::ClassTable::typeLibrary("Samples"), nullptr);
    EXPECT_EQ(com::ClassTable::createInstance(sampleId, &object), com::Status::ClassNotRegistered);
}

TEST(TypeLibraryTest, DescribesClassesAndEnumerations)
{
    const com::TypeLibrary library("Samples", 1, 0,
        { { &SampleObject::staticMetaObject, sampleId, makeSample } },
        &SampleObject::staticMetaObject);
    ASSERT_NE(library.findClass(sampleId), nullptr);
    EXPECT_EQ(library.findClass(sampleId)->interfaceName(), QString("_SampleObject"));
    EXPECT_EQ(library.findClass(baseId), nullptr);
    EXPECT_EQ(library.enumerationNames(), QStringList { "Mode" });
    const QMetaEnum mode = library.enumeration("Mode");
    ASSERT_TRUE(mode.isValid());
    EXPECT_EQ(mode.keyToValue("ModeOn"), 7);
    EXPECT_FALSE(library.enumeration("Other").isValid());
}

} // namespace
