#include "drivers/common/microcardport.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <limits>

namespace drivercommon
{

namespace
{

const char *const cardHardwareIds[] = {
    "PCMCIA\\Maker_A-Programmer_Card-3A2E",
    "PCMCIA\\Maker_B-Programmer_Card-36B4",
    "PCMCIA\\Maker_C-Programmer_Card-C9A4",
};
constexpr size_t friendlyNameSize = 100;
constexpr size_t iniValueSize = 100;
constexpr char defaultIniPath[] = "/etc/krt/MCARD.INI";

DeviceNameLookup &lookup()
{
    static DeviceNameLookup current;
    return current;
}

std::string trimmed(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool sameText(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i]))
            != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

// The value of key in section, as a profile-string read gives it: at most 99
// characters, the default when the file, the section or the key is missing.
std::string profileString(const std::string &path, const std::string &section,
    const std::string &key, const std::string &fallback)
{
    std::ifstream file(path);
    std::string line;
    bool inSection = false;
    while (std::getline(file, line)) {
        const std::string text = trimmed(line);
        if (!text.empty() && text.front() == '[') {
            const size_t close = text.find(']');
            inSection = close != std::string::npos
                && sameText(trimmed(text.substr(1, close - 1)), section);
            continue;
        }
        const size_t equals = text.find('=');
        if (inSection && equals != std::string::npos
            && sameText(trimmed(text.substr(0, equals)), key))
            return trimmed(text.substr(equals + 1)).substr(0, iniValueSize - 1);
    }
    return fallback;
}

// The decimal number of the digits at the start of text, 0 without any, the
// largest int when it is larger: "5)" is 5, while "-5" and " 5" are 0.
int leadingDigits(const std::string &text)
{
    size_t end = 0;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    const long number = std::strtol(text.substr(0, end).c_str(), nullptr, 10);
    return static_cast<int>(std::min<long>(number, std::numeric_limits<int>::max()));
}

} // namespace

void setDeviceNameLookup(DeviceNameLookup replacement)
{
    lookup() = std::move(replacement);
}

int portFromFriendlyName(const std::string &name)
{
    const size_t com = name.find("COM");
    if (com == std::string::npos)
        return -1;
    const int port = leadingDigits(name.substr(com + 3));
    return port == 0 ? -1 : port;
}

int pcmciaCardPresent()
{
    if (!lookup())
        return -1;
    int port = -1;
    for (const char *id : cardHardwareIds) {
        if (port != -1)
            break;
        if (const std::optional<std::string> name = lookup()(id))
            port = portFromFriendlyName(name->substr(0, friendlyNameSize - 1));
    }
    return port;
}

std::string microcardIniPath()
{
    const char *path = std::getenv("KRT_MCARD_INI");
    return path && *path ? path : defaultIniPath;
}

int microcardIniPort()
{
    std::string value = profileString(microcardIniPath(), "Hardware", "Com Port", "xxxx");
    // The first three characters read as "0", so the port is the digits that
    // follow them at once: "COM3" is 3, while "COM 3" and "COM-5" are 0.
    const size_t prefix = std::min<size_t>(3, value.size());
    value.replace(0, prefix, prefix, '0');
    const long port = std::strtol(value.c_str(), nullptr, 10);
    return static_cast<int>(std::min<long>(port, std::numeric_limits<int>::max()));
}

} // namespace drivercommon
