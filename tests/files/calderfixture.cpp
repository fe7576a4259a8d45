#include "tests/files/calderfixture.h"

#include "platform/programfolder.h"

void CalderTest::SetUp()
{
    ProgramFileTest::SetUp();
    platform::setProgramFolder(CALDER_STANDIN_DIR);
    ASSERT_TRUE(standIn.open(std::string(CALDER_STANDIN_DIR) + "/libCalder.so"))
        << standIn.errorText();
    standIn.entry<void (*)()>("calderstandin_clear")();
    writeFile("krt-conf.xml",
        "<root><HA-library><family>"
        "<model><model-id>12</model-id><program-file>calder.xml</program-file></model>"
        "</family></HA-library></root>");
    makeSlot(100);
    amp->modelId = 12;
}

void CalderTest::TearDown()
{
    // Released before the record of calls is cleared, so that any call made by the release does
    // not stay for the next test.
    amp.reset();
    standIn.entry<void (*)()>("calderstandin_clear")();
    ProgramFileTest::TearDown();
}

void CalderTest::makeLive()
{
    amp->noLiveInstrument = false;
    amp->validationArmed = false;
    amp->instrumentValidated = true;
}

void CalderTest::writeProgramFile(const QString &inner)
{
    writeFile("calder.xml",
        ("<?xml version=\"1.0\"?><calderprogram>" + inner + "</calderprogram>").toUtf8());
}

std::string CalderTest::calls()
{
    return standIn.entry<const char *(*)()>("calderstandin_calls")();
}

std::vector<int16_t> CalderTest::calibration(bool *received)
{
    // Zeroed, so words the library does not fill read as 0; the flag tells whether a calibration
    // arrived, and its pointer may be null.
    std::vector<int16_t> words(69);
    const int got = standIn.entry<int (*)(int16_t *)>("calderstandin_calibration")(words.data());
    if (received)
        *received = got != 0;
    return words;
}

QString paramsXml(const ParamList &params)
{
    QString xml;
    for (const auto &param : params) {
        xml += "<param";
        // A null string leaves the attribute out, while an empty one writes name="". Text goes in
        // unescaped, so it has to be valid XML already.
        if (!param.first.isNull())
            xml += QString(" name=\"%1\"").arg(param.first);
        if (!param.second.isNull())
            xml += QString(" value=\"%1\"").arg(param.second);
        xml += "/>";
    }
    return xml;
}

QString profilesXml(int maxProfiles, const std::vector<ParamList> &profiles)
{
    // The maximum is written as given and not derived from the list, so the two may disagree.
    QString xml
        = QString("<MaxNumberOfProfiles>%1</MaxNumberOfProfiles><profiles>").arg(maxProfiles);
    for (const ParamList &profile : profiles)
        xml += "<profile enabled=\"true\">" + paramsXml(profile) + "</profile>";
    return xml + "</profiles>";
}

QString deviceXml(const ParamList &params)
{
    return "<deviceconfig>" + paramsXml(params) + "</deviceconfig>";
}

QString groupsXml(const std::vector<ParamList> &groups)
{
    QString xml = "<extraparametergroups>";
    for (const ParamList &group : groups)
        xml += "<parametergroup>" + paramsXml(group) + "</parametergroup>";
    return xml + "</extraparametergroups>";
}

QString calibrationXml(const std::vector<QStringList> &lists)
{
    QString xml = "<calibration>";
    for (const QStringList &list : lists) {
        xml += "<listitem>";
        for (const QString &item : list)
            xml += "<item>" + item + "</item>";
        xml += "</listitem>";
    }
    return xml + "</calibration>";
}
