/*
 * Gives each test a fresh slot and a line to the fake family libraries behind it. A fake is opened
 * on first use, kept until teardown, and steered through three functions it exports: one sets its
 * answer, one lists its calls, one clears it.
 */
#include "tests/instrument/genericampfixture.h"

#include <QFile>

#include "app/quilldata.h"

// Construction is checked against this order, so it must follow the slot's members.
const char *const familyBaseNames[13] = { "Cadmo", "VXdriver", "Brisko", "Halcyra", "Tarn",
    "TarnNR", "VarnellEG", "LumbraVX3", "Calder", "Halcyra450", "Velion6", "Velion4", "Velion8" };

void GenericAmpTest::SetUp()
{
    WrapperTest::SetUp();
    glb_data.currentRLChannel = 4;
    glb_data.autoLoad = 0;
    glb_data.autoLock = 0;
    amp = std::make_unique<GenericAmp>();
    // Removes the records that construction has just left.
    clearAll();
}

void GenericAmpTest::TearDown()
{
    // The slot goes before the fakes and the base fixture's teardown.
    amp.reset();
    fakes.clear();
    glb_data.currentRLChannel = 4;
    glb_data.autoLoad = 0;
    glb_data.autoLock = 0;
    WrapperTest::TearDown();
}

platform::SharedLibrary &GenericAmpTest::fakeOf(const std::string &baseName)
{
    std::unique_ptr<platform::SharedLibrary> &library = fakes[baseName];
    if (!library) {
        library = std::make_unique<platform::SharedLibrary>();
        // EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(library->open(std::string(FAKE_PROGRAM_DIR) + "/lib" + baseName + ".so"))
            << library->errorText();
    }
    return *library;
}

void GenericAmpTest::answerOf(const std::string &baseName, int16_t result, int16_t out)
{
    fakeOf(baseName).entry<void (*)(int16_t, int16_t)>("fake_answer")(result, out);
}

std::string GenericAmpTest::callsOf(const std::string &baseName)
{
    platform::SharedLibrary &fake = fakeOf(baseName);
    // Copied before fake_clear, which may invalidate the fake's own text.
    const std::string calls = fake.entry<const char *(*)()>("fake_calls")();
    fake.entry<void (*)()>("fake_clear")();
    return calls;
}

void GenericAmpTest::clearAll()
{
    for (const char *base : familyBaseNames)
        fakeOf(base).entry<void (*)()>("fake_clear")();
    for (const char *file :
        { "hardware_access.log", "leftUi--hardware_access.log", "rightUi--hardware_access.log",
            "leftUi--GenericAmp.log", "rightUi--GenericAmp.log", "sync.log", "genericamp.log",
            "leftUi--wrapper.result.errors.log", "rightUi--wrapper.result.errors.log" })
        QFile::remove(file);
}
