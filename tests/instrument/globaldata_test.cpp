#include <dlfcn.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "instrument/velion4.h"
#include "instrument/velion6.h"
#include "instrument/velion8.h"
#include "platform/programfolder.h"
#include "tests/instrument/wrapperfixture.h"

// This program runs from a folder of its own (see CMakeLists.txt): a whole
// libVelion8.so, a libVelion4.so cut to its first 4 KiB and no libVelion6.so.
// The global data object, with both slots and their wrappers, was built before
// main in that folder.
namespace
{

QString beside(const char *file)
{
    return QString::fromStdString(platform::programFolder()) + "/" + file;
}

// Whether the library file is mapped into this process, without mapping it.
bool mapped(const QString &path)
{
    void *handle = dlopen(path.toLocal8Bit().constData(), RTLD_NOW | RTLD_NOLOAD);
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

} // namespace

using GlobalDataTest = WrapperTest;

TEST_F(GlobalDataTest,
    TheSlotsAreBuiltWithoutOpeningALibraryAndTheFirstCallRefusesADamagedOrMissingOne)
{
    platform::setProgramFolder("");
    const QString whole = beside("libVelion8.so");
    const QString cut = beside("libVelion4.so");
    const QString missing = beside("libVelion6.so");
    ASSERT_TRUE(QFile::exists(whole) && QFile::exists(cut) && !QFile::exists(missing));
    EXPECT_EQ(glb_data.ha1.ampVelion8.path(), whole);
    EXPECT_EQ(glb_data.ha2.ampVelion4.path(), cut);
    EXPECT_FALSE(mapped(whole)) << "opened while the global data was built";

    // The first call opens the library; a failure is recorded then, once, and
    // kept: the library is not tried again.
    EXPECT_EQ(glb_data.ha1.ampVelion4.Detect(nullptr), -2);
    EXPECT_EQ(glb_data.ha1.ampVelion4.Read(-1), -2);
    EXPECT_EQ(glb_data.ha1.ampVelion6.Initialize(), -2);
    const QStringList records = takeRecords("driver_load.log").split('|', Qt::SkipEmptyParts);
    ASSERT_EQ(records.size(), 2) << records.join('|').toStdString();
    EXPECT_TRUE(records[0].startsWith(
        "load(" + cut + ")   ERROR:  " + cut + ": cut short: a loadable segment"))
        << records[0].toStdString();
    EXPECT_EQ(
        records[1], "load(" + missing + ")   ERROR:  " + missing + ": No such file or directory");

    struct Case {
        DriverLibrary &library;
        QString problem;
    };
    const Case cases[] = {
        { glb_data.ha1.ampVelion4, cut + ": cut short: a loadable segment ends at byte " },
        { glb_data.ha2.ampVelion4, cut + ": cut short: a loadable segment ends at byte " },
        { glb_data.ha2.ampVelion6, missing + ": No such file or directory" },
        { glb_data.ha1.ampVelion8, QString() },
    };
    for (const Case &c : cases) {
        const QString problem = c.library.loadProblem();
        EXPECT_EQ(problem.left(c.problem.size()), c.problem) << c.library.path().toStdString();
        EXPECT_EQ(problem.isEmpty(), c.problem.isEmpty()) << problem.toStdString();
    }
    EXPECT_TRUE(mapped(whole));
    EXPECT_EQ(takeRecords("driver_load.log").count("ERROR"), 2)
        << "ha2's wrappers record their own failures";
}
