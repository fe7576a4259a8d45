/*
 * Compares the entry names that each wrapper binds with the symbols of the shared libraries in
 * REAL_PROGRAM_DIR, and checks what a wrapper answers for a name without a symbol. The
 * parameterised test opens a library directly and resolves every listed name. The two fixture
 * tests call through wrapper objects instead, so they first point the program folder at the same
 * directory.
 */
#include <ostream>

#include <QFile>

#include "instrument/brisko.h"
#include "instrument/halcyra.h"
#include "instrument/halcyra450.h"
#include "instrument/tarnnr.h"
#include "instrument/varnelleg.h"
#include "instrument/velion4.h"
#include "instrument/velion6.h"
#include "instrument/velion8.h"
#include "platform/programfolder.h"
#include "tests/instrument/wrapperfixture.h"

namespace
{

// The delivered libraries, the names each wrapper binds and the one name that
// the library leaves out, if any.
struct Delivered {
    const char *baseName;
    QStringList names;
    const char *notExported;
};

const Delivered delivered[] = {
    { "Brisko", Brisko::entryNames(), "Brisko_ResetBootStatus" },
    { "Halcyra", Halcyra::entryNames(), nullptr },
    { "Halcyra450", Halcyra450::entryNames(), "Get_interface_type" },
    { "TarnNR", TarnNR::entryNames(), nullptr },
    { "VarnellEG", Varnell_EG::entryNames(), "ResetBootStatus" },
    { "Velion4", Velion4::entryNames(), nullptr },
    { "Velion6", Velion6::entryNames(), "AutoFit2" },
    { "Velion8", Velion8::entryNames(), "TestTone" },
};

// GoogleTest finds this overload through the namespace of Delivered, so a failing case prints the
// base name instead of the raw bytes of the struct.
void PrintTo(const Delivered &library, std::ostream *out)
{
    *out << library.baseName;
}

class DeliveredLibraryTest : public WrapperTest, public ::testing::WithParamInterface<Delivered>
{
};

TEST_P(DeliveredLibraryTest, ExportsEveryEntryTheWrapperBinds)
{
    const Delivered &library = GetParam();
    const std::string path = std::string(REAL_PROGRAM_DIR) + "/lib" + library.baseName + ".so";
    platform::SharedLibrary real;
    ASSERT_TRUE(real.open(path)) << real.errorText();
    for (const QString &name : library.names) {
        // The null test must come first, as a library that lacks nothing has no name to compare.
        // The check works both ways: for Velion6, AutoFit2 must not resolve and every other name
        // must.
        const bool missing = library.notExported && name == library.notExported;
        EXPECT_EQ(real.resolve(name.toLatin1().constData()) == nullptr, missing)
            << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Delivered, DeliveredLibraryTest, ::testing::ValuesIn(delivered),
    [](const ::testing::TestParamInfo<Delivered> &info) {
        return std::string(info.param.baseName);
    });

} // namespace

TEST_F(WrapperTest, NamesTheDeliveredLibrariesLackAnswerMinusTwoAndWriteNothing)
{
    platform::setProgramFolder(REAL_PROGRAM_DIR);
    for (const char *library : { "/libBrisko.so", "/libHalcyra450.so", "/libVelion6.so" })
        ASSERT_TRUE(QFile::exists(QString(REAL_PROGRAM_DIR) + library))
            << library << ": the build makes it";
    Brisko brisko;
    Halcyra450 halcyra450;
    Velion6 velion6;
    // Drops earlier records, so the empty log expected below speaks for these three calls alone.
    clearRecords();
    int16_t type = 9;
    EXPECT_EQ(brisko.ResetBootStatus(), -2);
    EXPECT_EQ(halcyra450.Get_interface_type(&type), -2);
    EXPECT_EQ(velion6.AutoFit2(0, nullptr), -2);
    EXPECT_EQ(type, 9);
    EXPECT_EQ(takeRecords("hardware_access.log"), "");
}

TEST_F(WrapperTest, Velion8LacksTestToneWhichAnswersMinusTwo)
{
    platform::setProgramFolder(REAL_PROGRAM_DIR);
    ASSERT_TRUE(QFile::exists(REAL_PROGRAM_DIR "/libVelion8.so")) << "the build makes it";
    Velion8 velion8;
    clearRecords();
    EXPECT_EQ(velion8.TestTone(2), -2);
    EXPECT_EQ(takeRecords("hardware_access.log"), "|Velion8::TestTone: Driver access ERROR");
    // Starts at -1 so that the 0 expected below proves the entry wrote through the pointer.
    int16_t channel = -1;
    EXPECT_EQ(velion8.Get_RL_channel(&channel), 0) << "the bound entries answer";
    EXPECT_EQ(channel, 0);
}
