/*
 * Drives a G_Common object that owns two real Velion16 drivers by member name and compares the
 * answers with the drivers' own state. Calls act on the ear last chosen with SetRLChannel, where 0
 * is left() and 1 is right(), so each test selects an ear before it reads or writes one.
 * Configuration, detection info and programs come back as dictionary objects, which entriesOf
 * flattens into maps that compare directly with what the driver returns.
 */
#include <gtest/gtest.h>

#include "bridge/g_common.h"
#include "chipcore/velion16/velion16.h"
#include "pairtest.h"

namespace
{

// A family class over two real Velion16 drivers, as the family's own COM class
// builds one: it adds no members of its own.
class Velion16Pair : public G_Common
{
public:
    Velion16Pair()
    {
        m_left = new Velion16;
        m_left->setWhichSide(0);
        m_right = new Velion16;
        m_right->setWhichSide(1);
        // amp is an alias of one of the two drivers and owns nothing itself.
        amp = m_left;
    }

    // The cast has no run-time check. It holds because the constructor stores nothing but Velion16
    // objects in both pointers.
    Velion16 &left() const { return static_cast<Velion16 &>(*m_left); }
    Velion16 &right() const { return static_cast<Velion16 &>(*m_right); }

protected:
    void cleanUp(bool disposing) override
    {
        if (!disposing)
            return;
        delete m_left;
        delete m_right;
        // amp is cleared but not deleted, since its driver has just gone through m_left or
        // m_right. With all three null, a second call deletes null pointers, which does nothing.
        m_left = m_right = amp = nullptr;
    }
};

class Velion16PairTest : public PairTest<Velion16Pair>
{
protected:
    // The whole map of a driver's dictionary result, read through Keys and Item.
    static std::map<std::string, int32_t> entriesOf(ParamsDictionary *dictionary)
    {
        std::map<std::string, int32_t> entries;
        const auto keys = com::adoptResult<StringCollection>(com::invoke(dictionary, "Keys").value);
        // An empty member name calls the dictionary's default member, with the key as its
        // argument.
        for (int i = 0; i < keys->Count(); ++i)
            entries[keys->Item(i).toStdString()]
                = com::invoke(dictionary, "", { keys->Item(i) }).value.toInt();
        return entries;
    }
};

TEST_F(Velion16PairTest, BothSimulatedEarsOpenDetectAndRead)
{
    // Set once, before an ear is selected, yet the loop expects 2 from both ears: the interface
    // type has to reach both drivers.
    EXPECT_EQ(result("SetInterfaceType", { 2 }), 0);
    for (int ear : { 0, 1 }) {
        ASSERT_EQ(result("SetRLChannel", { ear }), 0);
        EXPECT_EQ(result("GetRLChannel"), ear);
        EXPECT_EQ(result("GetInterfaceType"), 2) << ear;
        EXPECT_EQ(result("Detect"), 0) << ear;
        EXPECT_EQ(result("GetAmpTypeDetected"), 24) << ear;
        EXPECT_EQ(result("GetPlatformId"), 24) << ear;
        EXPECT_EQ(result("Read"), 0) << ear;
    }
}

TEST_F(Velion16PairTest, ConfigurationAndProgramsRoundTripThroughTheDictionaries)
{
    ASSERT_EQ(result("SetInterfaceType", { 2 }), 0);
    // Ear 1 is the right driver, so the expected values below are read from pair->right().
    ASSERT_EQ(result("SetRLChannel", { 1 }), 0);

    const auto config = object<ParamsDictionary>("GetConfig");
    ASSERT_TRUE(config);
    EXPECT_EQ(entriesOf(config.get()), pair->right().getConfig());
    const auto detection = object<ParamsDictionary>("GetDetectionInfo");
    ASSERT_TRUE(detection);
    EXPECT_EQ(entriesOf(detection.get()), pair->right().getDetectionInfo());

    const auto programs = object<ProgramsDictionary>("GetParams");
    ASSERT_TRUE(programs);
    const ProgramsMap driverPrograms = pair->right().getParams();
    ASSERT_EQ(programs->Count(), int(driverPrograms.size()));
    // With the counts already equal, finding every driver number in the collection shows that both
    // hold the same programs.
    for (const auto &[number, parameters] : driverPrograms) {
        const auto program
            = com::adoptResult<ParamsDictionary>(com::invoke(programs.get(), "", { number }).value);
        ASSERT_TRUE(program) << number;
        EXPECT_EQ(entriesOf(program.get()), parameters) << number;
    }

    // What comes out goes back in unchanged, and a change reaches the selected ear only.
    EXPECT_EQ(result("SetConfig", { QVariant::fromValue(config.get()) }), 0);
    EXPECT_EQ(result("SetParams", { QVariant::fromValue(programs.get()) }), 0);
    config->Item("VC_Mode", 3);
    ASSERT_EQ(result("SetConfig", { QVariant::fromValue(config.get()) }), 0);
    com::adoptResult<ParamsDictionary>(com::invoke(programs.get(), "", { 5 }).value)
        ->Item("Matrix_Gain", 40);
    ASSERT_EQ(result("SetParams", { QVariant::fromValue(programs.get()) }), 0);
    // The right driver must show the new 3 and 40, while the left one keeps the 1 and 25 it
    // started with.
    EXPECT_EQ(pair->right().getConfig().at("VC_Mode"), 3);
    EXPECT_EQ(pair->right().getParams().at(5).at("Matrix_Gain"), 40);
    EXPECT_EQ(pair->left().getConfig().at("VC_Mode"), 1);
    EXPECT_EQ(pair->left().getParams().at(5).at("Matrix_Gain"), 25);
    EXPECT_EQ(object<ParamsDictionary>("GetConfig")->Item("VC_Mode"), 3);
}

} // namespace
