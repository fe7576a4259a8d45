#ifndef TESTS_INSTRUMENT_WRAPPERFIXTURE_H
#define TESTS_INSTRUMENT_WRAPPERFIXTURE_H

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include <QString>

#include "platform/sharedlibrary.h"
#include "tests/support/caseworkfolder.h"

// A fresh working folder with logging on; wrappers built in it find their
// libraries in the folder that the test chooses.
class WrapperTest : public ::testing::Test
{
public:
    void SetUp() override;
    void TearDown() override;

    // The records of a log file, each as "|" and its text; the file is removed.
    static QString takeRecords(const QString &file);
    // Removes the log files that wrappers write.
    static void clearRecords();

    // The fake library of the base name in the fake program folder: its answer
    // (result and 16-bit out value), the bytes it copies into records, the calls
    // it received.
    void useFake(const char *baseName);
    void answer(int16_t result, int16_t out = 0);
    void fill(const std::string &bytes);
    std::string takeCalls();

    CaseWorkFolder work;
    QString folder = QString::fromStdString(work.path());
    platform::SharedLibrary fake;
};

#endif
