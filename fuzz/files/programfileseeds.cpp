/*
 * Builds the starting inputs for the program-file targets and writes each under its own name. The
 * PGM and factory seeds are generated from a family's layout, then varied by line ending, number
 * of program blocks, letter case or a cut; the Calder seeds are XML put together by hand. Each
 * public function finishes with seedsWritten(), which ends the process, so one run writes the
 * seeds of one target only.
 */
#include "fuzz/files/programfileseeds.h"

#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "tests/files/pgmlayouts.h"

namespace krtfuzz
{

namespace
{

// Asks the layout for its lines with the given number of program blocks, filling each value
// through the callback with one in range for that amp type, so the file gets past range checks.
// The last line is terminated too, as join() only puts lineEnd between lines.
QByteArray layoutFile(const PgmLayout &layout, int blocks, const char *lineEnd)
{
    const QStringList lines = layoutLines(layout, blocks, [&](const QString &name, int program) {
        return inRangeValue(layout.ampType, name, program);
    });
    return (lines.join(lineEnd) + lineEnd).toLatin1();
}

void seed(const std::string &name, const QByteArray &bytes)
{
    writeSeed(name.c_str(), std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

} // namespace

void writePgmSeeds()
{
    // Held as pointers to the layouts, which the accessors return by reference, so none is copied.
    const std::pair<const char *, const PgmLayout *> layouts[] = { { "cadmo", &cadmoLayout() },
        { "velion8", &velion8Layout() }, { "varnelleg", &varnellEgLayout() } };
    for (const auto &layout : layouts) {
        const QByteArray whole = layoutFile(*layout.second, 5, "\r\n");
        seed(std::string(layout.first) + "-crlf", whole);
        seed(std::string(layout.first) + "-lf", layoutFile(*layout.second, 5, "\n"));
        seed(std::string(layout.first) + "-three-blocks", layoutFile(*layout.second, 3, "\r\n"));
        // Cut by bytes, not lines, so the file usually stops in the middle of a line.
        seed(std::string(layout.first) + "-cut", whole.left(whole.size() / 2));
    }
    seed("header-only", "\"Velion 8 Parameters\"\r\n");
    // The three leading bytes are the UTF-8 byte order mark, placed before the header's quote; the
    // program count is both negative and fractional.
    seed("utf8-mark", "\xef\xbb\xbf\"Tarn Parameters\"\r\n\"number_of_programs = \",-1.5\r\n");
    seedsWritten();
}

void writeFactorySeeds(const PgmLayout &layout)
{
    const QByteArray whole = layoutFile(layout, 5, "\r\n");
    seed("whole", whole);
    seed("lf", layoutFile(layout, 5, "\n"));
    seed("three-blocks", layoutFile(layout, 3, "\r\n"));
    // The whole text is lowered, header included, to try the reader's handling of case.
    seed("lower-case-keys", whole.toLower());
    seed("cut", whole.left(whole.size() / 3));
    // Keeps everything up to and including the first line feed; the + 1 takes in the line feed
    // itself.
    seed("header-only", whole.left(whole.indexOf('\n') + 1));
    seedsWritten();
}

void writeCalderSeeds()
{
    QString calibration = "<calibration>";
    for (int list = 0; list < 7; ++list) {
        calibration += "<listitem>";
        // Lists 0 and 1 hold 64 items, the other five a single one. Values follow from both
        // indexes: list 0 runs from -40 to 23, list 1 from 60 to 123, and list 6 holds just 560.
        for (int item = 0; item < (list < 2 ? 64 : 1); ++item)
            calibration += QString("<item>%1</item>").arg(list * 100 + item - 40);
        calibration += "</listitem>";
    }
    calibration += "</calibration>";
    const QString profiles
        = "<MaxNumberOfProfiles>2</MaxNumberOfProfiles><profiles><profile enabled=\"true\">"
          "<param name=\"SimplifiedWDRC_BinGains_3\" value=\"-6\"/>"
          "<param name=\"SimplifiedWDRC_Channels_2_CompressionRatio1Config\" value=\"150\"/>"
          "<param name=\"VC_VolumeHi\" value=\"12\"/><param name=\"ISS_ThresholdDb\" value=\"72\"/>"
          "<param name=\"MixedModePlus_Enabled\" value=\"true\"/><param name=\"r\" value=\"30\"/>"
          "<param name=\"m\" value=\"1\"/><param name=\"DDM_Enabled\" value=\"true\"/>"
          "<param name=\"DDM_FixedPolarPattern\" value=\"2\"/></profile>"
          "<profile enabled=\"false\"><param name=\"TCOILONLY_Enabled\" "
          "value=\"true\"/></profile></profiles>"
          "<globalprofiledata><param value=\"1\"/><param value=\"4\"/></globalprofiledata>"
          "<deviceconfig><param name=\"SwitchingMode\" value=\"2\"/>"
          "<param name=\"ProfileBeepsEnabled\" value=\"true\"/></deviceconfig>"
          "<extraparametergroups><parametergroup/><parametergroup><param value=\"true\"/>"
          "<param value=\"40\"/><param value=\"3\"/></parametergroup></extraparametergroups>";
    const QByteArray whole
        = ("<?xml version=\"1.0\"?><calderprogram>" + calibration + profiles + "</calderprogram>")
              .toUtf8();
    seed("whole", whole);
    seed("cut", whole.left(whole.size() / 2));
    // Nested entities that grow eightfold per level: a is 8 characters, b is 64 and c is 512, all
    // landing in a field meant for a number.
    seed("entities",
        "<?xml version=\"1.0\"?><!DOCTYPE c [<!ENTITY a \"aaaaaaaa\">"
        "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
        "<c><MaxNumberOfProfiles>&c;</MaxNumberOfProfiles></c>");
    seedsWritten();
}

} // namespace krtfuzz
