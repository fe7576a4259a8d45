/*
 * Runs the same checks over three list classes by calling their members by name through
 * com::invoke. The typed tests pass integers to whichever list is under test and read results back
 * through toInt, so the conversion of arguments and results is exercised too. A last test looks at
 * the element type itself.
 */
#include <gtest/gtest.h>

#include "bridge/intcollection.h"
#include "bridge/singlecollection.h"
#include "bridge/stringcollection.h"
#include "platform/com/comptr.h"
#include "platform/com/dispatch.h"

namespace
{

// The lists as a client reaches them: by member name, Item as the default member.
template <typename List> class ListTest : public ::testing::Test
{
protected:
    com::Ptr<List> list = com::Ptr<List>::adopt(new List);

    com::Outcome call(const char *member, const QVariantList &arguments = {})
    {
        return com::invoke(list.get(), member, arguments);
    }
};

using Lists = ::testing::Types<IntCollection, StringCollection, SingleCollection>;
TYPED_TEST_SUITE(ListTest, Lists);

// The fixture's members need this-> because its base class depends on the list type.
TYPED_TEST(ListTest, KeepsElementsInInsertionOrder)
{
    for (int value : { 10, 20, 30 })
        ASSERT_TRUE(this->call("Add", { value }).ok());
    EXPECT_EQ(this->call("Count").value.toInt(), 3);
    EXPECT_EQ(this->call("", { 1 }).value.toInt(), 20);
    // A second argument turns Item into a setter: the list becomes 10, 25, 30.
    ASSERT_TRUE(this->call("Item", { 1, 25 }).ok());
    EXPECT_EQ(this->call("Item", { 1 }).value.toInt(), 25);

    ASSERT_TRUE(this->call("RemoveAt", { 0 }).ok());
    EXPECT_EQ(this->call("Count").value.toInt(), 2);
    EXPECT_EQ(this->call("Item", { 0 }).value.toInt(), 25);

    auto enumerator = com::adoptResult<com::Enumerator>(this->call("GetEnumerator").value);
    ASSERT_TRUE(enumerator);
    // Asking for more than is left is no error: 25 and 30 remain, so Next(5) gives two items.
    const QVariantList items = enumerator->Next(5);
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items.at(1).toInt(), 30);

    ASSERT_TRUE(this->call("Clear").ok());
    EXPECT_EQ(this->call("Count").value.toInt(), 0);
    EXPECT_EQ(enumerator->Next(1).size(), 0);
}

TYPED_TEST(ListTest, IndexesOutsideTheListFailAndChangeNothing)
{
    this->call("Add", { 1 });
    struct Case {
        const char *member;
        QVariantList arguments;
    };
    // With one element, index 1 is the first one outside, and giving Item a value there must not
    // append it.
    const Case cases[] = { { "Item", { 1 } }, { "Item", { -1 } }, { "Item", { 1, 5 } },
        { "RemoveAt", { 1 } }, { "RemoveAt", { -1 } } };
    for (const Case &c : cases) {
        const com::Outcome outcome = this->call(c.member, c.arguments);
        EXPECT_EQ(outcome.status, com::Status::Failed) << c.member << c.arguments.size();
    }
    EXPECT_EQ(this->call("Count").value.toInt(), 1);
    EXPECT_EQ(this->call("Item", { 0 }).value.toInt(), 1);
}

TEST(SingleCollectionTest, HoldsFourByteReals)
{
    auto list = com::Ptr<SingleCollection>::adopt(new SingleCollection);
    list->Add(-55.4f);
    EXPECT_EQ(com::invoke(list.get(), "Item", { 0 }).value.userType(), int(QMetaType::Float));
    EXPECT_FLOAT_EQ(list->Item(0), -55.4f);
}

} // namespace
