#include "noah/noah.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUuid>

#include "app/log.h"
#include "platform/programfolder.h"

namespace {

// A fresh working folder with logging on, and the module folder chosen.
class NoahTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previous = QDir::currentPath();
        folder = QDir(previous).filePath("scratch-" + QUuid::createUuid().toString(QUuid::Id128));
        QDir().mkpath(folder);
        QDir::setCurrent(folder);
        QFile("qqq").open(QIODevice::WriteOnly);
        Log::resetSwitchForTest();
        platform::setProgramFolder(NOAH_PROGRAM_DIR);
    }
    void TearDown() override
    {
        qunsetenv("ZERLIN_CODE");
        platform::setProgramFolder("");
        Log::resetSwitchForTest();
        QDir::setCurrent(previous);
        QDir(folder).removeRecursively();
    }
    // The records of "noah.log", each as "|" and its text.
    static QString records()
    {
        QFile file("noah.log");
        file.open(QIODevice::ReadOnly);
        static const QRegularExpression stamp("\\n\\[[^\\]]*\\] ");
        return QString::fromUtf8(file.readAll()).replace(stamp, "|");
    }

    QString previous;
    QString folder;
};

TEST_F(NoahTest, GenderIsReturnedAndAFailedCallIsLoggedWithItsText)
{
    struct Case {
        const char *code;
        const char *log;
    };
    const Case cases[] = {
        {"0", ""},
        {"3", "|int Noah::getPatientGender(): No current patient;"},
        {"-1", "|int Noah::getPatientGender(): module says no"},
        {"8", "|int Noah::getPatientGender(): Error on save to noah;"
              "|int Noah::getPatientGender(): AND ERROR FROM DLL = module says no"},
        {"16", "|int Noah::getPatientGender(): Unknown error;"},
        {"54", "|int Noah::getPatientGender(): The retrieved KRT session is based on NO audiogram;"},
    };
    Noah noah;
    for (const Case &c : cases) {
        QFile::remove("noah.log");
        qputenv("ZERLIN_CODE", c.code);
        EXPECT_EQ(noah.getPatientGender(), 2) << c.code;
        EXPECT_EQ(records(), c.log) << c.code;
    }
}

TEST_F(NoahTest, WithoutTheModuleGenderIsZeroAndTheCallIsLogged)
{
    platform::setProgramFolder(NO_NOAH_PROGRAM_DIR);
    Noah noah;
    EXPECT_EQ(noah.getPatientGender(), 0);
    EXPECT_EQ(noah.getLastError(), "");
    EXPECT_EQ(records(), "|int Noah::getPatientGender(): Dll or dll method missing");
    QFile::remove("noah.log");
    EXPECT_EQ(noah.errorText("f", -1), "Dll error");
    EXPECT_EQ(noah.errorText("f", 8), "Error on save to noah;");
    EXPECT_EQ(records(), "|f: |f: Error on save to noah;|f: AND ERROR FROM DLL = ");
}

TEST_F(NoahTest, ErrorTextsOfTheCodes)
{
    struct Case {
        int code;
        const char *text;
    };
    const Case cases[] = {
        {0, "OK"},
        {-2, "Dll or dll method missing"},
        {-1, "Dll error"},
        {1, "Not initialized;"},
        {12, "No audiogram founded;"},
        {15, "Failed to update actions;"},
        {16, "Unknown error;"},
        {49, "Unknown error;"},
        {50, "Empty string retrieved from Noah for private fitting data;"},
        {53, "Parsing audiogram data failed;"},
        {55, "Unknown error;"},
        {-3, "Unknown error;"},
    };
    Noah noah;
    for (const Case &c : cases)
        EXPECT_EQ(noah.errorText("f", c.code), c.text) << c.code;
    // Code 0 writes nothing; every other code one record, and -1 no "Dll error".
    EXPECT_FALSE(records().contains("OK"));
    EXPECT_FALSE(records().contains("Dll error"));
    EXPECT_EQ(records().count('|'), 11);
}

} // namespace
