// The factory parameter file read on its own, with no instrument: what it
// returns of a table of small files over a short key list.
#include <gtest/gtest.h>

#include <QFile>

#include "files/factoryparameterfile.h"
#include "files/pgmfamilykeys.h"
#include "tests/support/caseworkfolder.h"

namespace
{

// A key list of each kind of row: a file key other than the name, a skipped
// index and the volume-control position.
const PgmKeyRow configRows[]
    = { { "VC_Startup", "VC_StartupVol" }, { nullptr }, { "VC_pos" }, { "ATC" } };
// BEQ1_gain is stored under that name but looked up in the file as BEQ1. input_mux has no file key
// of its own, so its name serves for both.
const PgmKeyRow paramRows[] = { { "BEQ1_gain", "BEQ1" }, { "input_mux" } };
const PgmFamilyKeys keys { pgmKeyList(configRows), pgmKeyList(paramRows) };

// Writes the header, two configuration lines and the given number of program blocks. VC_pos is
// never written, so asking for it always fails. Block p holds 10 + p and p, so a value read back
// shows which block it came from.
QStringList fileLines(const char *header, int blocks)
{
    QStringList lines { QString("\"%1\"").arg(header), "\"VC_StartupVol = \",5",
        "\"ATC = \",40000" };
    for (int p = 0; p < blocks; ++p)
        lines << QString("\"Program_%1\"").arg(p + 1) << QString("\"BEQ1 = \",%1").arg(10 + p)
              << QString("\"input_mux = \",%1").arg(p);
    return lines;
}

// The values as "name=value", a program's prefixed with its number.
QString shown(const ParameterValues &values)
{
    // The values are joined in the order the reader returned them, so comparing the text checks
    // their order as well.
    QStringList out;
    for (const ParameterValue &value : values) {
        const QString program = value.program == ParameterValue::configuration
            ? QString()
            : QString::number(value.program) + ":";
        out << program + value.name + "=" + QString::number(value.number);
    }
    return out.join(' ');
}

} // namespace

TEST(FactoryParameterFileTest, ReturnsTheValuesAndTheMissingKeysOfEachFile)
{
    const QString fivePrograms
        = "0:BEQ1_gain=10 0:input_mux=0 1:BEQ1_gain=11 1:input_mux=1 2:BEQ1_gain=12 "
          "2:input_mux=2 3:BEQ1_gain=13 3:input_mux=3 4:BEQ1_gain=14 4:input_mux=4";
    // The fourth and fifth look-ups of each program key find nothing, so programs 3 and 4 get 0
    // for both keys.
    const QString threePrograms
        = "0:BEQ1_gain=10 0:input_mux=0 1:BEQ1_gain=11 1:input_mux=1 2:BEQ1_gain=12 "
          "2:input_mux=2 3:BEQ1_gain=0 3:input_mux=0 4:BEQ1_gain=0 4:input_mux=0";
    struct Case {
        const char *what;
        QStringList lines;
        bool withVolumePosition;
        int result;
        QString values;
        QStringList missing;
    };
    // Three blocks lack two keys in two programs, which makes four failures and -2. Asking for
    // VC_pos adds a fifth and turns the result into -3. The values carry the parameter names,
    // while the missing list carries the keys looked up in the file, so BEQ1_gain appears there as
    // BEQ1. A wrong header gives neither values nor missing keys. 40000 comes back unchanged
    // because no range is applied at this stage.
    const Case cases[] = {
        { "whole, the position not asked for: a value beyond 16 bits as it stands",
            fileLines("Cadmo Parameters", 5), false, 0, "VC_Startup=5 ATC=40000 " + fivePrograms,
            {} },
        { "whole but for the position", fileLines("Cadmo Parameters", 5), true, -2,
            "VC_Startup=5 VC_pos=0 ATC=40000 " + fivePrograms, { "VC_pos" } },
        { "three blocks: four look-ups fail", fileLines("Cadmo Parameters", 3), false, -2,
            "VC_Startup=5 ATC=40000 " + threePrograms,
            { "BEQ1", "input_mux", "BEQ1", "input_mux" } },
        { "three blocks and no position: five fail", fileLines("Cadmo Parameters", 3), true, -3,
            "VC_Startup=5 VC_pos=0 ATC=40000 " + threePrograms,
            { "VC_pos", "BEQ1", "input_mux", "BEQ1", "input_mux" } },
        { "another header", fileLines("VarnellEG Parameters", 5), true, -1, "", {} },
        { "the header in other letters", fileLines("cadmo parameters", 5), true, -1, "", {} },
        { "an empty file", {}, true, -1, "", {} },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const CaseWorkFolder work;
        QFile file("factory.pgm");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.lines.join("\r\n").toLatin1());
        // Closing flushes what QFile still holds in its buffer, so the reader finds the whole
        // text.
        file.close();
        const FactoryParameterFile read(
            "factory.pgm", "Cadmo Parameters", keys, c.withVolumePosition);
        EXPECT_EQ(read.result(), c.result);
        EXPECT_EQ(shown(read.values()), c.values);
        EXPECT_EQ(read.missing(), c.missing);
    }
    // A file that cannot be found gives -5, apart from the -1 of an empty file, and no values.
    const FactoryParameterFile none("missing.pgm", "Cadmo Parameters", keys, true);
    EXPECT_EQ(none.result(), -5);
    EXPECT_TRUE(none.values().isEmpty());
}
