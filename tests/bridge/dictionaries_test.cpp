/*
 * Exercises the four dictionary classes partly through their C++ methods and partly by member
 * name, as a client would call them. The tests fix how duplicate, null and absent keys are
 * answered, which differs between the classes, and that copies are independent of their source.
 * Much of the code concerns ownership: lists, enumerators and stored objects come back with a
 * reference that the receiver must release, so they are adopted into a com::Ptr at once.
 */
#include <gtest/gtest.h>

#include "bridge/biquaddictionary.h"
#include "bridge/paramsdictionary.h"
#include "bridge/programsdictionary.h"
#include "bridge/stringpairdictionary.h"
#include "platform/com/comptr.h"
#include "platform/com/dispatch.h"

namespace
{

// Takes over the reference that a raw pointer already carries, without adding one, so a temporary
// such as adopt(dictionary->Keys()) releases its list at the end of the statement.
template <typename T> com::Ptr<T> adopt(T *object)
{
    return com::Ptr<T>::adopt(object);
}

TEST(ParamsDictionaryTest, StoresOneValuePerExactKey)
{
    auto dictionary = adopt(new ParamsDictionary);
    EXPECT_EQ(dictionary->Count(), 0);
    EXPECT_EQ(adopt(dictionary->Keys())->Count(), 0);
    EXPECT_EQ(adopt(dictionary->Values())->Count(), 0);

    ASSERT_TRUE(com::invoke(dictionary.get(), "Add", { QString("C1_TK"), 5 }).ok());
    EXPECT_EQ(com::invoke(dictionary.get(), "", { QString("C1_TK") }).value.toInt(), 5);
    EXPECT_EQ(com::invoke(dictionary.get(), "Contains", { QString("c1_tk") }).value.toUInt(), 0u);
    EXPECT_EQ(dictionary->Contains("C1_TK"), 1);
    // Add refuses a key that is present, while Item with a value overwrites it (C1_TK becomes 7)
    // or inserts a new one (C2_TK).
    EXPECT_FALSE(com::invoke(dictionary.get(), "Add", { QString("C1_TK"), 6 }).ok());
    ASSERT_TRUE(com::invoke(dictionary.get(), "Item", { QString("C1_TK"), 7 }).ok());
    ASSERT_TRUE(com::invoke(dictionary.get(), "Item", { QString("C2_TK"), 8 }).ok());
    EXPECT_EQ(dictionary->Item("C1_TK"), 7);
    EXPECT_EQ(dictionary->Count(), 2);

    EXPECT_FALSE(com::invoke(dictionary.get(), "Item", { QString("missing") }).ok());
    // A null key is refused by both ways of storing, whereas removing an absent key succeeds and
    // leaves the count at 2.
    EXPECT_FALSE(com::invoke(dictionary.get(), "Add", { QString(), 1 }).ok());
    EXPECT_FALSE(com::invoke(dictionary.get(), "Item", { QString(), 1 }).ok());
    EXPECT_TRUE(com::invoke(dictionary.get(), "Remove", { QString("missing") }).ok());
    EXPECT_EQ(dictionary->Count(), 2);
    dictionary->Clear();
    dictionary->Clear();
    EXPECT_EQ(dictionary->Count(), 0);
}

TEST(ParamsDictionaryTest, KeysAndValuesCorrespondByPosition)
{
    auto dictionary = adopt(new ParamsDictionary);
    // QMap sorts its keys, so the entries are added as BEQ3_gain, C1_TK, VC_MAP. The checks below
    // assume no order for the dictionary: they look up the key at position i and expect its value
    // at position i of the other list.
    const QMap<QString, int> entries { { "VC_MAP", 1 }, { "C1_TK", 2 }, { "BEQ3_gain", 3 } };
    for (auto entry = entries.begin(); entry != entries.end(); ++entry)
        dictionary->Add(entry.key(), entry.value());
    auto keys = com::adoptResult<StringCollection>(com::invoke(dictionary.get(), "Keys").value);
    auto values = com::adoptResult<IntCollection>(com::invoke(dictionary.get(), "Values").value);
    ASSERT_TRUE(keys && values);
    ASSERT_EQ(keys->Count(), 3);
    ASSERT_EQ(values->Count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(entries.value(keys->Item(i)), values->Item(i)) << i;
    EXPECT_EQ(dictionary->toSortedDictionary(), entries);

    keys->Clear();
    EXPECT_EQ(adopt(dictionary->Keys())->Count(), 3) << "each list is new";
}

TEST(ParamsDictionaryTest, CopyToAndTheEnumeratorGiveKeyValueEntries)
{
    auto dictionary = adopt(new ParamsDictionary);
    dictionary->Add("A", 1);
    dictionary->Add("B", 2);
    // Three slots and the start index 1: the two entries go to slots 1 and 2, and slot 0 keeps its
    // 0. The call goes by reference so that the filled array comes back in arguments.
    QVariantList arguments { QVariant(QVariantList { 0, 0, 0 }), 1 };
    ASSERT_TRUE(com::invokeByReference(dictionary.get(), "CopyTo", arguments).ok());
    const QVariantList array = arguments.at(0).toList();
    EXPECT_EQ(array.at(0).toInt(), 0);
    QMap<QString, int> copied;
    for (int i = 1; i < 3; ++i)
        copied.insert(array.at(i).toList().at(0).toString(), array.at(i).toList().at(1).toInt());
    EXPECT_EQ(copied, dictionary->toSortedDictionary());

    // From index 1 there is room for one entry but two are needed. The call must fail before it
    // writes, so the array is compared as a whole.
    QVariantList tooSmall { QVariant(QVariantList { 0, 0 }), 1 };
    EXPECT_FALSE(com::invokeByReference(dictionary.get(), "CopyTo", tooSmall).ok());
    EXPECT_EQ(tooSmall.at(0).toList(), (QVariantList { 0, 0 }));

    auto enumerator = adopt(dictionary->GetEnumerator());
    EXPECT_EQ(enumerator->Next(3).size(), 2);
}

TEST(ParamsDictionaryTest, ACopyIsIndependent)
{
    auto source = adopt(new ParamsDictionary);
    source->Add("C1_TK", 5);
    // Independence is tested both ways: the copy's new value must not reach the source, and the
    // key added to the source later must not reach the copy, whose count stays 1.
    auto copy = adopt(new ParamsDictionary(*source.get()));
    copy->Item("C1_TK", 6);
    source->Add("C2_TK", 1);
    EXPECT_EQ(source->Item("C1_TK"), 5);
    EXPECT_EQ(copy->Count(), 1);
}

TEST(StringPairDictionaryTest, AnAbsentKeyReadsAsNull)
{
    auto dictionary = adopt(new StringPairDictionary);
    dictionary->Add("Firmware", "3.10");
    EXPECT_EQ(com::invoke(dictionary.get(), "Item", { QString("Firmware") }).value.toString(),
        QString("3.10"));
    // An absent key is no failure here, unlike in ParamsDictionary. The check is for a null
    // string, because an empty one would not tell absence from a stored empty value.
    const com::Outcome absent = com::invoke(dictionary.get(), "Item", { QString("Serial") });
    ASSERT_TRUE(absent.ok());
    EXPECT_TRUE(absent.value.toString().isNull());
    EXPECT_EQ(adopt(dictionary->Values())->Item(0), QString("3.10"));
}

TEST(BiquadDictionaryTest, HoldsFourByteRealsAndRefusesAbsentKeys)
{
    auto dictionary = adopt(new BiquadDictionary);
    dictionary->Add("b0", 0.25f);
    EXPECT_FLOAT_EQ(dictionary->Item("b0"), 0.25f);
    EXPECT_FLOAT_EQ(adopt(dictionary->Values())->Item(0), 0.25f);
    EXPECT_FALSE(com::invoke(dictionary.get(), "Item", { QString("a1") }).ok());
}

TEST(ProgramsDictionaryTest, SharesItsProgramsAndAnswersNullForAbsentOnes)
{
    auto programs = adopt(new ProgramsDictionary);
    auto program = adopt(new ParamsDictionary);
    program->Add("C1_TK", 5);
    ASSERT_TRUE(com::invoke(programs.get(), "Add", { 0, QVariant::fromValue(program.get()) }).ok());
    // One reference belongs to the local pointer and one to the dictionary.
    EXPECT_EQ(program->referenceCount(), 2);

    // The same object comes back, not a copy, with a further reference that adoptResult takes
    // over. A change made through stored is therefore visible through program.
    auto stored = com::adoptResult<ParamsDictionary>(com::invoke(programs.get(), "", { 0 }).value);
    EXPECT_EQ(stored.get(), program.get());
    stored->Item("C1_TK", 9);
    EXPECT_EQ(program->Item("C1_TK"), 9);

    const com::Outcome absent = com::invoke(programs.get(), "Item", { 3 });
    ASSERT_TRUE(absent.ok());
    EXPECT_EQ(com::objectOf(absent.value), nullptr);
    // Key 0 is already in use here. Under a free key a null program is accepted, as the copy test
    // below does with key 1.
    EXPECT_FALSE(com::invoke(programs.get(), "Add", { 0, QVariant() }).ok());
    EXPECT_FALSE(
        com::invoke(programs.get(), "Add", { 1, QVariant::fromValue(programs.get()) }).ok())
        << "only parameter dictionaries are programs";

    auto keys = com::adoptResult<IntCollection>(com::invoke(programs.get(), "Keys").value);
    ASSERT_TRUE(keys);
    EXPECT_EQ(keys->Item(0), 0);
    EXPECT_EQ(com::invoke(programs.get(), "Values").status, com::Status::NoSuchMember);

    // Before this call there are three references: program, stored and the dictionary's own.
    // Removing the entry must give back exactly one.
    programs->Remove(0);
    EXPECT_EQ(program->referenceCount(), 2) << "stored and program";
}

TEST(ProgramsDictionaryTest, ACopyHasItsOwnPrograms)
{
    auto programs = adopt(new ProgramsDictionary);
    auto program = adopt(new ParamsDictionary);
    program->Add("C1_TK", 5);
    programs->Add(0, program.get());
    programs->Add(1, nullptr);
    auto copy = adopt(new ProgramsDictionary(*programs.get()));
    // The copy is deep: its program 0 is another object, so setting 6 there leaves the source at
    // 5. Item hands out a reference, hence the adopt around it.
    adopt(copy->Item(0))->Item("C1_TK", 6);
    EXPECT_EQ(program->Item("C1_TK"), 5);
    EXPECT_EQ(copy->Item(1), nullptr);
    // The null program under key 1 stays null in the copy and appears as an empty map in the
    // sorted form.
    const QMap<int, QMap<QString, int>> expected { { 0, { { "C1_TK", 6 } } }, { 1, {} } };
    EXPECT_EQ(copy->toSortedDictionary(), expected);

    QVariantList arguments { QVariant(QVariantList { 0, 0 }), 0 };
    ASSERT_TRUE(com::invokeByReference(programs.get(), "CopyTo", arguments).ok());
    EXPECT_EQ(program->referenceCount(), 3) << "the caller's array holds a reference";
    // The variants hold plain object pointers, so the reference taken for the array has to be
    // given back explicitly.
    com::releaseObjects(arguments.at(0));
}

} // namespace
