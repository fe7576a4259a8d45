#ifndef PLATFORM_CLOUD_CLOUDSTORE_H
#define PLATFORM_CLOUD_CLOUDSTORE_H

#include <string>

namespace cloudstandin
{

// The stand-in service's storage: a folder with one record per serial number
// (the ear and the program data of the last stored result) and one sub-folder
// per history (its sessions' program texts and version documents, and the last
// adjustments document). Names from outside are hex-encoded into file names.
class CloudStore
{
public:
    explicit CloudStore(std::string folder);

    bool record(const std::string &serial, std::string *ear, std::string *programData) const;
    void setRecord(
        const std::string &serial, const std::string &ear, const std::string &programData);

    // A new, empty history; returns its identifier.
    std::string newHistory();
    bool hasHistory(const std::string &id) const;
    int sessionCount(const std::string &id) const;
    void addSession(const std::string &id, const std::string &program, const std::string &version);
    bool session(
        const std::string &id, int index, std::string *program, std::string *version) const;
    // The adjustments document of the history, empty when none was recorded.
    std::string adjustments(const std::string &id) const;
    void setAdjustments(const std::string &id, const std::string &document);

    // Appends one line to the store's call journal "calls.txt".
    void journal(const std::string &line);

private:
    std::string historyFolder(const std::string &id) const;

    std::string folder_;
};

} // namespace cloudstandin

#endif
