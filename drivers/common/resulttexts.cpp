/*
 * Turns a numeric result code into a fixed English text. The lookup goes through the shared table
 * first and then, if the caller asks for it, through a second table; a code found in neither gets
 * a general text. No state is kept, and the texts are string literals, so a caller must neither
 * free nor change them.
 */
#include "drivers/common/resulttexts.h"

#include <algorithm>
#include <iterator>

namespace drivercommon
{

namespace
{

struct ResultText {
    int16_t code;
    const char *text;
};

const ResultText sharedTexts[] = {
    { 0, "vxOK" },
    { 1, "no programmer interface found" },
    { 2, "no hearing instrument found" },
    { 3, "function was passed invalid data" },
    { 4, "attempt to operate on aid prior to initialization of programming device" },
    { 5, "attempt to operate on aid data prior to reading aid data" },
    { 6, "Data Checksum Error" },
    { 7, "Version parameter passed to get/set_params or get/set_config or get/set_mda is invalid" },
    { 8, "generic Comm error with programmer" },
    { 9, "Checksum Match Flag error (i.e. error during previous load)" },
    { 10, "Instrument connected is not the one specified in Set_Platform_ID" },
    { 11, "Recoverable boot error" },
    { 12, "Noahlink drivers have not been installed" },
    { 13, "Noahlink in use by another software package" },
    { 14, "Wirelet command alive failed (no remote prgrammer found)" },
    { 15, "Wirelet Write error" },
    { 16, "Wirelet read error" },
    { 17, "Wirelet Alive command failed" },
    { 18, "General LLCOM Failure" },
    { 19, "unable to load extension module" },
    { 20, "unable to call extension function" },
    { 21, "read buffer overrun" },
};

const ResultText velion4Texts[] = {
    { 49, "wrong passcode" },
    { 50, "memory allocation error" },
    { 90, "wrong program parameter passed in" },
    { 91, "wrong config parameter passed in" },
    { 100,
        "invalid attempt to place expansion threshold equal to or higher than compression "
        "threshold" },
};

// Searches row by row, so gaps in the numbering and the order of the rows do not matter; if a code
// were listed twice, the first row would win. N is deduced from the array, which lets tables of
// different lengths share this code.
template <size_t N> const char *find(const ResultText (&table)[N], int16_t code)
{
    const auto *found = std::find_if(
        std::begin(table), std::end(table), [code](const ResultText &t) { return t.code == code; });
    // Null means the code is not listed here, which resultText uses to try the next table or fall
    // back.
    return found == std::end(table) ? nullptr : found->text;
}

} // namespace

const char *resultText(int16_t code, bool withVelion4Codes)
{
    const char *text = find(sharedTexts, code);
    // Code 90, for example, gives its parameter text with the flag set and the unknown text
    // without it.
    if (!text && withVelion4Codes)
        text = find(velion4Texts, code);
    return text ? text : "unknown error number";
}

} // namespace drivercommon
