#ifndef TESTS_FILES_CALDERFIXTURE_H
#define TESTS_FILES_CALDERFIXTURE_H

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/sharedlibrary.h"
#include "tests/files/programfilefixture.h"

// A Calder slot of model 12 over the stand-in Calder library, whose program file
// "krt-conf.xml" names "calder.xml".
class CalderTest : public ProgramFileTest
{
public:
    void SetUp() override;
    void TearDown() override;

    // The slot stands for a detected instrument that the write may reach.
    void makeLive();
    // Writes "calder.xml" from the document's inner elements.
    static void writeProgramFile(const QString &inner);

    std::string calls();
    std::vector<int16_t> calibration(bool *received = nullptr);

    platform::SharedLibrary standIn;
};

typedef std::vector<std::pair<QString, QString>> ParamList;

// "<param name=... value=.../>" for each pair; a null name or value leaves the
// attribute out.
QString paramsXml(const ParamList &params);
QString profilesXml(int maxProfiles, const std::vector<ParamList> &profiles);
QString deviceXml(const ParamList &params);
QString groupsXml(const std::vector<ParamList> &groups);
// A "calibration" element of the lists, each of its items.
QString calibrationXml(const std::vector<QStringList> &lists);

#endif
