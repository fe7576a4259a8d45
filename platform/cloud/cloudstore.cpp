/*
 * Keeps the cloud service's data as plain files below one folder, so nothing is cached in memory
 * and each call reads or writes the disk afresh. Serial numbers and history identifiers go through
 * hex() before they become part of a path. A history begins with newHistory(), which makes its
 * folder; addSession() then stores pairs of files under consecutive indexes, and sessionCount()
 * finds the next free index by probing for them.
 */
#include "platform/cloud/cloudstore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace cloudstandin
{

namespace
{

namespace fs = std::filesystem;

// Two digits per byte, high half first: "A1" becomes "4131". The loop variable is unsigned so that
// bytes from 0x80 up give an index of 8 to 15, not a negative one.
std::string hex(const std::string &text)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : text) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

// On failure *text keeps its old value. An empty file succeeds with an empty text.
bool readFile(const fs::path &path, std::string *text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    *text = bytes.str();
    return true;
}

void writeFile(const fs::path &path, const std::string &text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

std::string sessionName(int index, const char *kind)
{
    return "session-" + std::to_string(index) + kind;
}

} // namespace

CloudStore::CloudStore(std::string folder)
    : folder_(std::move(folder))
{
}

bool CloudStore::record(const std::string &serial, std::string *ear, std::string *programData) const
{
    std::string text;
    if (!readFile(fs::path(folder_) / ("record-" + hex(serial)), &text))
        return false;
    // The first newline ends the ear, so an ear must not contain one, while the program data may.
    // Without a newline the whole text is the ear.
    const size_t cut = text.find('\n');
    *ear = text.substr(0, cut);
    *programData = cut == std::string::npos ? std::string() : text.substr(cut + 1);
    return true;
}

void CloudStore::setRecord(
    const std::string &serial, const std::string &ear, const std::string &programData)
{
    writeFile(fs::path(folder_) / ("record-" + hex(serial)), ear + "\n" + programData);
}

std::string CloudStore::newHistory()
{
    const fs::path counter = fs::path(folder_) / "last-history";
    std::string last;
    // A missing counter file starts the numbering at 1.
    int number = readFile(counter, &last) ? std::atoi(last.c_str()) + 1 : 1;
    writeFile(counter, std::to_string(number));
    std::string id = std::to_string(number);
    // Pads to six digits: 42 gives "TW000042", while 1234567 is already longer and gives
    // "TW1234567".
    id = "TW" + std::string(id.size() < 6 ? 6 - id.size() : 0, '0') + id;
    fs::create_directories(historyFolder(id));
    return id;
}

bool CloudStore::hasHistory(const std::string &id) const
{
    return !id.empty() && fs::is_directory(historyFolder(id));
}

int CloudStore::sessionCount(const std::string &id) const
{
    int count = 0;
    // Sessions are numbered from 0 without gaps; the first missing program file ends the count.
    while (fs::exists(fs::path(historyFolder(id)) / sessionName(count, ".pgm")))
        ++count;
    return count;
}

void CloudStore::addSession(
    const std::string &id, const std::string &program, const std::string &version)
{
    // Taken once, before writing: the program file raises the count, and the version must get the
    // same index.
    const int index = sessionCount(id);
    writeFile(fs::path(historyFolder(id)) / sessionName(index, ".pgm"), program);
    writeFile(fs::path(historyFolder(id)) / sessionName(index, ".tqm"), version);
}

bool CloudStore::session(
    const std::string &id, int index, std::string *program, std::string *version) const
{
    const fs::path folder = historyFolder(id);
    return hasHistory(id) && readFile(folder / sessionName(index, ".pgm"), program)
        && readFile(folder / sessionName(index, ".tqm"), version);
}

std::string CloudStore::adjustments(const std::string &id) const
{
    std::string text;
    // The result can be ignored because a failed read leaves text empty.
    readFile(fs::path(historyFolder(id)) / "adjustments.xml", &text);
    return text;
}

void CloudStore::setAdjustments(const std::string &id, const std::string &document)
{
    writeFile(fs::path(historyFolder(id)) / "adjustments.xml", document);
}

void CloudStore::journal(const std::string &line)
{
    fs::create_directories(folder_);
    std::ofstream(fs::path(folder_) / "calls.txt", std::ios::binary | std::ios::app)
        << line << "\n";
}

std::string CloudStore::historyFolder(const std::string &id) const
{
    return (fs::path(folder_) / ("history-" + hex(id))).string();
}

} // namespace cloudstandin
