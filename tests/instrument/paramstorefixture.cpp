/*
 * Implements the fixture shared by the parameter read and write tests: it feeds record bytes to a
 * fake library and looks up the maps and logs of the current amp type.
 */
#include "tests/instrument/paramstorefixture.h"

#include <QFile>

#include "app/quilldata.h"

// The ceilings live in the global glb_data, so they are cleared before and after each test to keep
// one test's limits from reaching the next.
void ParamStoreTest::SetUp()
{
    GenericAmpTest::SetUp();
    glb_data.matrixGainCeilings.clear();
    glb_data.telecoilMatrixGainCeilings.clear();
}

void ParamStoreTest::TearDown()
{
    glb_data.matrixGainCeilings.clear();
    glb_data.telecoilMatrixGainCeilings.clear();
    GenericAmpTest::TearDown();
}

void ParamStoreTest::fillOf(const std::string &baseName, const std::string &bytes)
{
    fakeOf(baseName).entry<void (*)(const char *, int)>("fake_fill")(
        bytes.data(), static_cast<int>(bytes.size()));
}

QMap<QString, int> ParamStoreTest::programOf(int program) const
{
    return amp->programMaps[size_t(program)].value(amp->ampType());
}

QMap<QString, int> ParamStoreTest::config() const
{
    return amp->configMap.value(amp->ampType());
}

QString ParamStoreTest::slotRecords(const char *file)
{
    const QString name = QString("leftUi--") + file;
    return QFile::exists(name) ? takeRecords(name) : QString();
}
