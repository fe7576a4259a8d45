#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/programfolder.h"
#include "platform/sharedlibrary.h"

namespace
{

constexpr int noArgument = 1 << 20;

// One export called by name, with its 16-bit argument or none, and its answer.
struct Call {
    const char *entry;
    int argument;
    int16_t answer;
};

// What the product libraries' faces share over the shared transport code: a
// library just loaded has no interface type, so nothing opens and every
// transfer fails in the transport; Proxel without Pontix in the program folder
// does not open (8) and leaves "not loaded" (4) as the last interface error.
struct Face {
    const char *baseName;
    const char *getInterfaceType; // none when the library has no such export
    const char *setInterfaceType;
    const char *initialize;
    std::vector<Call> withoutInterface;
    std::vector<Call> proxelWithoutPontix;
};

const Face faces[] = {
    { "Halcyra", "Get_interface_type", "Set_interface_type", "Initialize",
        { { "Read", -1, 4 }, { "Connected", noArgument, 1 }, { "Initialize", noArgument, 1 },
            { "Lock", noArgument, 4 } },
        { { "Get_last_interface_error", noArgument, 4 } } },
    { "TarnNR", "Get_interface_type", "Set_interface_type", "Initialize",
        { { "Read", -1, 4 }, { "Connected", noArgument, 1 }, { "Initialize", noArgument, 1 },
            { "Load", -1, 4 } },
        { { "Get_last_interface_error", noArgument, 4 } } },
    { "Brisko", "Brisko_Get_interface_type", "Brisko_Set_interface_type", "Brisko_Initialize",
        { { "Brisko_Read", -1, 4 }, { "Brisko_Connected", noArgument, 1 },
            { "Brisko_Initialize", noArgument, 1 }, { "Brisko_Load", -1, 4 } },
        { { "Brisko_Get_last_interface_error", noArgument, 4 } } },
    { "Velion4", "Get_interface_type", "Set_interface_type", "InitializeDriver",
        { { "InitializeDriver", noArgument, 1 }, { "Get_last_interface_error", noArgument, 0 },
            { "Read", 1, 4 }, { "Audio_on", 0, 4 }, { "Connected", noArgument, 1 },
            { "Close", noArgument, 1 } },
        { { "Get_last_interface_error", noArgument, 4 }, { "Read", 0, 4 } } },
    { "Velion6", "Get_interface_type", "Set_interface_type", "InitializeDriver",
        { { "InitializeDriver", noArgument, 1 }, { "Get_last_interface_error", noArgument, 0 },
            { "ReadConfig", noArgument, 4 }, { "LoadConfig", noArgument, 4 },
            { "Connected", noArgument, 1 } },
        { { "Get_last_interface_error", noArgument, 4 } } },
    { "VarnellEG", "Get_interface_type", "Set_interface_type", "Initialize",
        { { "Initialize", noArgument, 1 }, { "Read", -1, 4 }, { "Load", -1, 4 }, { "Lock", -1, 4 },
            { "Audio_on", 1, 4 } },
        { { "Get_last_interface_error", noArgument, 4 } } },
    { "Halcyra450", nullptr, "Set_interface_type", "InitializeDriver",
        { { "Read", noArgument, 4 }, { "Connected", noArgument, 1 },
            { "InitializeDriver", noArgument, 1 }, { "Load", -1, 4 }, { "Audio_on", 1, 4 } },
        {} },
};

void PrintTo(const Face &face, std::ostream *out)
{
    *out << face.baseName;
}

// Each case loads the library afresh from the program folder and unloads it
// after: it starts from the state the program finds when it loads a library.
class LibraryFaceTest : public ::testing::TestWithParam<Face>
{
protected:
    void SetUp() override
    {
        const std::string path
            = std::string(KRT_LIBRARY_DIR) + "/lib" + GetParam().baseName + ".so";
        ASSERT_TRUE(library.open(path)) << library.errorText();
    }
    void TearDown() override
    {
        platform::setProgramFolder("");
        library.close();
    }

    int16_t call(const char *entry, int argument)
    {
        void *address = library.resolve(entry);
        EXPECT_NE(address, nullptr) << entry;
        if (!address)
            return -1;
        if (argument == noArgument)
            return reinterpret_cast<int16_t (*)()>(address)();
        return reinterpret_cast<int16_t (*)(int16_t)>(address)(static_cast<int16_t>(argument));
    }
    void expectAnswers(const std::vector<Call> &calls)
    {
        for (const Call &c : calls)
            EXPECT_EQ(call(c.entry, c.argument), c.answer) << c.entry;
    }

    platform::SharedLibrary library;
};

TEST_P(LibraryFaceTest, WithoutAnInterfaceTypeNothingOpens)
{
    const Face &face = GetParam();
    if (face.getInterfaceType) {
        int16_t type = 0;
        ASSERT_EQ(
            reinterpret_cast<int16_t (*)(int16_t *)>(library.resolve(face.getInterfaceType))(&type),
            0);
        EXPECT_EQ(type, -1) << "a library just loaded has no interface selected";
    }
    expectAnswers(face.withoutInterface);
}

TEST_P(LibraryFaceTest, ProxelWithoutPontixDoesNotOpen)
{
    const Face &face = GetParam();
    platform::setProgramFolder("/nonexistent");
    ASSERT_EQ(call(face.setInterfaceType, 5), 0);
    EXPECT_EQ(call(face.initialize, noArgument), 8);
    expectAnswers(face.proxelWithoutPontix);
}

INSTANTIATE_TEST_SUITE_P(Libraries, LibraryFaceTest, ::testing::ValuesIn(faces),
    [](const ::testing::TestParamInfo<Face> &info) { return std::string(info.param.baseName); });

} // namespace
