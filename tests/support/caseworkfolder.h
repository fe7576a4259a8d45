#ifndef TESTS_SUPPORT_CASEWORKFOLDER_H
#define TESTS_SUPPORT_CASEWORKFOLDER_H

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include <unistd.h>

// A fresh temporary folder of one test case's own, its current folder while the
// case runs, removed afterwards with everything in it. CTest runs the cases of
// one program side by side in one work folder: files a case writes by a relative
// name (settings files, logs, caches) land here and meet no other case's files.
// A member of the case's fixture: made before SetUp, removed after TearDown.
class CaseWorkFolder
{
public:
    CaseWorkFolder()
        : previous_(std::filesystem::current_path())
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "krt-case-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
        std::filesystem::current_path(path_);
    }
    ~CaseWorkFolder()
    {
        std::error_code ignored;
        std::filesystem::current_path(previous_, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    CaseWorkFolder(const CaseWorkFolder &) = delete;
    CaseWorkFolder &operator=(const CaseWorkFolder &) = delete;

    const std::string &path() const { return path_; }
    std::string filePath(const std::string &name) const
    {
        return (std::filesystem::path(path_) / name).string();
    }

private:
    std::filesystem::path previous_;
    std::string path_;
};

#endif
