/*
 * Compares what each product library's exports header declares with the expected tables below. The
 * header is read as text, line by line, to collect the help text above each export and the numeric
 * constants. One test checks the help texts and resolves the declared exports in the built shared
 * library; the other compares the constants as a whole.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sharedlibrary.h"

namespace
{

// What a product library declares for its callers, read from its exports
// header: the help text of each export (the first line of the comment above
// it, without its full stop) and the module constants.
struct Declared {
    std::map<std::string, std::string> help;
    // Exports with no comment directly above them, kept apart so that the test can name one.
    std::vector<std::string> undocumented;
    std::map<std::string, int> constants;
};

std::string headerText(const std::string &library)
{
    // A header that cannot be opened yields an empty text, which the help test catches by
    // requiring at least one documented export.
    std::ifstream file(
        std::string(KRT_SOURCE_DIR) + "/drivers/" + library + "/" + library + "exports.h");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

Declared declared(const std::string &library)
{
    Declared found;
    std::istringstream lines(headerText(library));
    // The return type must be a single word: KRT_EXPORT int16_t Read( gives Read, while a pointer
    // or two-word type would not match.
    const std::regex exportLine(R"(KRT_EXPORT \w+ (\w+)\()");
    // Takes a constexpr line such as "constexpr int16_t readAll = -1;" as well as an enumerator
    // such as "nbrprog1Program = 0,". The value must be written out and followed by a comma or
    // semicolon, or the constant is missed.
    const std::regex constant(R"(^\s*(?:constexpr int16_t )?(\w+) = (-?\d+)[,;])");
    // The run of comment lines that ends just above the current line.
    std::vector<std::string> comment;
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_search(line, match, exportLine)) {
            if (comment.empty()) {
                found.undocumented.push_back(match[1]);
            } else {
                std::string text = comment.front();
                if (!text.empty() && text.back() == '.')
                    text.pop_back();
                found.help[match[1]] = text;
            }
        } else if (std::regex_search(line, match, constant)) {
            found.constants[match[1]] = std::stoi(match[2]);
        }
        // This comes after the matching, because an export line clears the comment it has just
        // used. Only comments starting in the first column count, and a blank or other line in
        // between breaks the link to the export.
        if (line.rfind("// ", 0) == 0)
            comment.push_back(line.substr(3));
        else
            comment.clear();
    }
    return found;
}

struct TypeLibrary {
    const char *library; // the folder and header name
    const char *baseName; // the shared library's base name
    std::map<std::string, int> constants;
    std::map<std::string, std::string> help; // the texts the family's description fixes
};

const std::map<std::string, int> programCounts { { "nbrprog1Program", 0 }, { "nbrprog2Program", 1 },
    { "nbrprog3Program", 2 }, { "nbrprog4Program", 3 }, { "nbrprog5Program", 4 } };

// Insertion keeps keys that are already there, so a value given by the library wins over the
// shared one.
std::map<std::string, int> with(std::map<std::string, int> more)
{
    more.insert(programCounts.begin(), programCounts.end());
    return more;
}

const std::map<std::string, int> pages { { "readAll", -1 }, { "readManf", -2 }, { "loadAll", -1 },
    { "loadUpdates", -2 } };

// Adds 4 page constants and then 5 program numbers: nine entries with no argument, eleven for
// Brisko with its two of its own.
std::map<std::string, int> withPages(std::map<std::string, int> more = {})
{
    more.insert(pages.begin(), pages.end());
    return with(more);
}

// The texts are compared character for character, so a change of wording in the header needs the
// same change here.
const std::map<std::string, std::string> tarnHelp {
    { "Initialize", "Initializes the interface" },
    { "Close", "Closes the interface" },
    { "Connected", "Determines if a Device is connected" },
    { "Read", "Reads the instrument" },
    { "Load", "Writes to the instrument (volatile settings)" },
    { "Lock", "Writes to the instrument (burns EEPROM)" },
    { "Audio_on", "Turns on audio path" },
    { "Detect", "Reads the Manufacturing data and sets the platform ID" },
    { "Get_params", "Gets Device parameters" },
    { "Set_params", "Sets Device parameters" },
    { "Get_config", "Gets Device Configuration" },
    { "Set_config", "Sets Device configuration" },
    { "Set_RL_channel", "Sets the active channel (left/right)" },
    { "Get_RL_channel", "Gets the active channel (left/right)" },
    { "Get_interface_type", "Gets the interface (programmer) type" },
    { "Set_interface_type", "Sets the interface (programmer) type" },
    { "Get_last_interface_error", "Gets last prgrammer interface error" },
    { "Get_active_program", "Gets the active program" },
    { "Set_active_program", "Sets the active program" },
    { "SetProgram", "Sets the active program without activating HA" },
    { "Get_FR_array", "Gets frequency response array" },
    { "Get_IntFR_array", "Returns frequency response as an Integer array" },
    { "Set_mic_response", "Sets the microphone response array" },
    { "Set_mic_response_Int", "Sets the microphone response array (Integer Array)" },
    { "Set_rec_response", "Sets the receiver response array" },
    { "Set_rec_response_Int", "Sets the receiver response array (Integer Array)" },
    { "SetToTest", "Sets device parameters for test" },
    { "AutoFit", "Sets device parameters based on supplied Target data" },
    { "Set_platform_id", "Sets the Platform ID" },
    { "Mute", "Puts the HI into a Muted State" },
    { "ResetBootStatus", "Resets Recoverable Bootloader Error Status Flag" },
    { "TestTone", "Tests the Memory/Low Battery Warning Tone settings" },
    { "GetEEPROMData", "Loads Parameter data From EEPROM to Ram" },
    { "Set_VC_Mode", "Sets VC Mode for Simulation" },
};

// Must stay below the shared tables: objects in one file are initialized from top to bottom, and
// these entries copy the tables' contents. An empty help map fixes no wording, but the library's
// exports must still be documented and resolvable.
const TypeLibrary libraries[] = {
    { "velion4", "Velion4",
        with({ { "numberOfProgParams", 27 }, { "numberOfCofigParams", 34 },
            { "numberOfManfReserveWords", 94 } }),
        {} },
    { "velion6", "Velion6",
        with({ { "numberOfProgParams", 61 }, { "numberOfClassicParams", 55 },
            { "numberOfHighLowParams", 73 }, { "numberOfCofigParams", 20 },
            { "numberOfManfReserveWords", 94 } }),
        {} },
    { "velion8", "Velion8", withPages(),
        { { "Read", "Reads the instrument" },
            { "Load", "Writes to the instrument (volatile settings)" },
            { "Lock", "Writes to the instrument (burns EEPROM)" },
            { "Detect", "Reads the Manufacturing data and sets the platform ID" },
            { "isConnectedStealth",
                "Determines if a Device is connected through indirect means. Only works with "
                "Hi-Pro" },
            { "SetProgram", "Sets active program without activating HA" },
            { "PlayTone", "Generates Input referred tone of specified Freq, Level and Duration" },
            { "TestPrompt", "Tests the Memory/Low Battery Warning Tone settings" },
            { "SetRec_Saturation",
                "Sets the point at which the receiver saturates. Default is 883883.0 (2.5Vpp "
                "converted to uVrms)" } } },
    { "halcyra450", "Halcyra450", with({ { "loadAll", -1 }, { "loadUpdates", -2 } }), {} },
    { "brisko", "Brisko", withPages({ { "swmodeMomentary", 0 }, { "swmodeStatic", 1 } }), {} },
    { "varnelleg", "VarnellEG", withPages(), {} },
    { "halcyra", "Halcyra", withPages(), {} },
    { "tarnnr", "TarnNR", withPages(), tarnHelp },
};

// GoogleTest finds this by the argument's namespace and prints the name in its messages instead of
// the raw bytes of the struct.
void PrintTo(const TypeLibrary &library, std::ostream *out)
{
    *out << library.baseName;
}

class TypeLibraryTest : public ::testing::TestWithParam<TypeLibrary>
{
};

// Every export of the header has its help text and is one the library
// exports; the texts the family's description fixes stand as they are.
TEST_P(TypeLibraryTest, EveryExportCarriesItsHelpText)
{
    const TypeLibrary &expected = GetParam();
    const Declared found = declared(expected.library);
    ASSERT_FALSE(found.help.empty());
    // The message is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(found.undocumented.empty()) << found.undocumented.front();
    for (const auto &[name, text] : expected.help) {
        const std::string prefixed
            = std::string(expected.baseName) == "Brisko" ? "Brisko_" + name : name;
        // An export missing from the header compares as "(none)" and fails by name, where at()
        // alone would throw and end the test.
        EXPECT_EQ(found.help.count(prefixed) ? found.help.at(prefixed) : "(none)", text) << name;
    }
    platform::SharedLibrary library;
    ASSERT_TRUE(library.open(std::string(KRT_LIBRARY_DIR) + "/lib" + expected.baseName + ".so"))
        << library.errorText();
    // Goes through the exports read from the header, not just those with a fixed text, so a
    // declaration without a matching symbol fails.
    for (const auto &entry : found.help)
        EXPECT_NE(library.resolve(entry.first.c_str()), nullptr) << entry.first;
}

TEST_P(TypeLibraryTest, TheModuleConstantsHoldTheirValues)
{
    // The maps must be equal, so a constant added to the header fails until the table has it too.
    EXPECT_EQ(declared(GetParam().library).constants, GetParam().constants);
}

// The base name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(ProductLibraries, TypeLibraryTest, ::testing::ValuesIn(libraries),
    [](const ::testing::TestParamInfo<TypeLibrary> &info) { return info.param.baseName; });

} // namespace
