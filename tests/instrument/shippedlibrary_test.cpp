#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"
#include "platform/halcyra450sim/halcyra450instrument.h"
#include "platform/halcyrasim/halcyrainstrument.h"
#include "platform/tarnnrsim/tarnnrinstrument.h"
#include "platform/velionsim/velion4instrument.h"
#include "platform/velionsim/velion6instrument.h"
#include "tests/instrument/shippedmodel.h"
#include "tests/instrument/slotinstruments.h"
#include "tests/support/caseworkfolder.h"
#include "tests/support/qttestsupport.h"

namespace
{

// A delivered family's instrument on the left channel carrying the model id of
// the family's model in the shipped configuration, in the identity word the
// family keeps it in.
struct ShippedFamily {
    const char *family;
    int ampType;
    int modelId;
    // Builds the prepared instrument with this model id. Returning shared_ptr<void> lets unrelated
    // instrument classes share one table, and the pointer still destroys the object as its real
    // type.
    std::function<std::shared_ptr<void>(int modelId)> place;
};

// GoogleTest finds this overload by argument lookup and prints the family's name for a parameter,
// in place of the raw bytes of the struct.
void PrintTo(const ShippedFamily &family, std::ostream *out)
{
    *out << family.family;
}

template <typename Instrument, typename Prepare> std::shared_ptr<void> make(Prepare prepare)
{
    auto instrument = std::make_shared<Instrument>(0);
    prepare(*instrument);
    return instrument;
}

const ShippedFamily shippedFamilies[] = {
    { "TarnNR", 16, 160,
        [](int id) {
            return make<platform::TarnNRInstrument>([id](auto &i) {
                slotinstruments::prepareTarnFrames(i, 16);
                // prepareTarnFrames has already written the checksum with another value in this
                // word, so it is written again once the id is in.
                i.manufacturing[4] = uint16_t(id);
                i.writeManufacturingChecksum();
            });
        } },
    { "Halcyra", 18, 180,
        [](int id) {
            return make<platform::HalcyraInstrument>([id](auto &i) {
                slotinstruments::prepareTarnFrames(i, 18);
                i.manufacturing[4] = uint16_t(id);
                i.writeManufacturingChecksum();
            });
        } },
    { "Halcyra450", 8, 80,
        [](int id) {
            return make<platform::Halcyra450Instrument>([id](auto &i) {
                i.install();
                i.writeImageChecksum();
                i.manufacturing = { 0x0005, 0x0203, 0x0008, 0x0007, uint16_t(id), 1, 2, 3, 4, 5, 6,
                    7, 8, 9, 0x2A, 0 };
                i.writeManufacturingChecksum();
            });
        } },
    { "Brisko", 7, 70,
        [](int id) {
            return make<platform::BriskoInstrument>([id](auto &i) {
                slotinstruments::prepareBrisko(i);
                i.manufacturing[4] = uint16_t(id);
                i.writeManufacturingChecksum();
            });
        } },
    { "VarnellEG", 19, 190,
        [](int id) {
            return make<platform::VarnellEGInstrument>([id](auto &i) {
                slotinstruments::prepareVarnellEG(i);
                i.area[2] = uint16_t(id);
                i.writeAreaChecksum();
            });
        } },
    { "Velion8", 23, 230,
        [](int id) {
            return make<platform::Velion8Instrument>([id](auto &i) {
                slotinstruments::prepareVelion8(i);
                i.manufacturing[3] = uint16_t(id);
                i.writeManufacturingChecksum();
            });
        } },
    { "Velion4", 21, 210,
        [](int id) {
            return make<platform::Velion4Instrument>([id](auto &i) {
                slotinstruments::prepareVelion(i, 21);
                // prepareVelion puts model 7 here unless told otherwise; the id takes its place
                // and the checksums are renewed.
                i.identity[3] = uint16_t(id);
                i.writeChecksums();
            });
        } },
    { "Velion6", 1001, 200,
        [](int id) {
            return make<platform::Velion6Instrument>([id](auto &i) {
                slotinstruments::prepareVelion(i, 20);
                i.identity[3] = uint16_t(id);
                i.writeChecksums();
            });
        } },
    { "Velion16", 24, 240,
        [](int id) {
            return make<platform::Velion16Instrument>([id](auto &i) {
                // The id sits in the upper half of the third word: 240 is 0xF0, which gives
                // 0x00F01005.
                const uint32_t identity[8] = { 24, 0x00020103, (uint32_t(id) << 16) | 0x1005,
                    0x00020001, 0x00040003, 0x00060005, 0x00080007, 0x002B0009 };
                i.install();
                i.setIdentity(identity);
            });
        } },
};

// The configuration as the program folder ships it, with the simulated
// instruments of every delivered family behind the HI-PRO stand-in.
class ShippedLibraryTest : public ::testing::TestWithParam<ShippedFamily>
{
protected:
    void SetUp() override
    {
        ensureApplication();
        ASSERT_TRUE(useShippedLibrary(clock, SHIPPED_CONFIGURATION));
    }
    void TearDown() override
    {
        // The pointer is empty when SetUp failed, since GoogleTest then skips the body but still
        // runs this.
        if (amp)
            static_cast<void>(amp->closeAll()); // Teardown: the case is over.
        amp.reset();
        leaveShippedLibrary();
    }

    // Members are destroyed in reverse order, so the working folder outlasts the clock and the
    // amplifier.
    CaseWorkFolder folder;
    platform::ManualClock clock;
    std::unique_ptr<GenericAmp> amp;
};

TEST_P(ShippedLibraryTest, ADetectedInstrumentFindsItsModel)
{
    const ShippedFamily &family = GetParam();
    // Held in a variable until the body ends; a discarded result would drop the test's hold on the
    // instrument before the detection.
    const std::shared_ptr<void> instrument = family.place(family.modelId);
    amp = std::make_unique<GenericAmp>();
    ASSERT_EQ(amp->openDetectedAmp(0), family.ampType);
    ASSERT_EQ(amp->getModelId(), family.modelId);
    const ModelLibrary &library = glb_data.modelLibrary;
    EXPECT_EQ(library.ampTypeForId(family.modelId), family.ampType);
    // Goes from the id to the model name and from there to the family, so a wrong link in either
    // map shows.
    EXPECT_EQ(
        library.familyByKey.value(library.modelNameForId(family.modelId)), QString(family.family));
    EXPECT_FALSE(library.microphoneResponse(library.microphoneNameForId(family.modelId)).isEmpty());
    EXPECT_EQ(library.receiverResponse(library.receiverNameForId(family.modelId)).size(), 65);
}

INSTANTIATE_TEST_SUITE_P(EveryDeliveredFamily, ShippedLibraryTest,
    ::testing::ValuesIn(shippedFamilies),
    [](const auto &info) { return std::string(info.param.family); });

TEST(ShippedLibrary, EveryModelHasItsOwnId)
{
    CaseWorkFolder folder;
    ModelLibrary library;
    library.load(SHIPPED_CONFIGURATION, glb_data);
    QList<int> ids = library.modelIdByKey.values();
    // adjacent_find compares neighbours only, so equal ids must be brought together first: 160,
    // 70, 160 becomes 70, 160, 160 and is caught.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    EXPECT_EQ(ids.size(), library.modelKeys.size());
    // The load above was handed the shared glb_data, so the case ends as leaveShippedLibrary does,
    // with a load of an absent file as the last one.
    library.load("absent.xml", glb_data);
}

} // namespace
