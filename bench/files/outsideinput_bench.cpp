// What a refusal of hostile outside input costs, beside reading a usable input
// of the same kind: the configuration file through the model library and the
// pass-code reader, a Calder program file, the fitting-advice file, a cloud
// document, a cloud program text, NOAH's audiogram and private fitting
// documents, program and factory parameter files, and the checks of file names
// and server libraries that lead out of the program folder. The look-ups of a
// program text through its index stand beside the scan of every line.
#include <benchmark/benchmark.h>

#include <string>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include "app/quilldata.h"
#include "cloud/clouddocumentreader.h"
#include "cloud/tidewell.h"
#include "files/calderprogramfile.h"
#include "files/fittingadvicefile.h"
#include "files/pgmhandle.h"
#include "files/programfilepath.h"
#include "files/programkeyindex.h"
#include "files/programtext.h"
#include "files/xmlprepass.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"
#include "noah/noahaudiogramreader.h"
#include "noah/privatefittingreader.h"
#include "platform/com/inprocservers.h"
#include "platform/programfolder.h"
#include "tests/files/pgmlayouts.h"
#include "tests/support/hostilexml.h"
#include "tests/support/qttestsupport.h"

namespace
{

enum Input { Usable, BillionLaughs, Deep, Oversized };

// The usable document of the root and content, or one of the hostile ones
// holding the same content.
QByteArray documentOf(int input, const QByteArray &root, const QByteArray &inner)
{
    switch (input) {
    case BillionLaughs:
        return HostileXml::billionLaughs(root, inner);
    case Deep:
        return HostileXml::deep(root, inner);
    case Oversized:
        return HostileXml::oversized(root, inner);
    default:
        return "<?xml version=\"1.0\"?><" + root + ">" + inner + "</" + root + ">";
    }
}

QByteArray shippedConfiguration()
{
    QFile file(KRT_SHIPPED_CONF);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The shipped configuration, or a hostile document holding its library.
QByteArray configuration(int input)
{
    const QByteArray shipped = shippedConfiguration();
    const int start = shipped.indexOf("<HA-library>");
    const QByteArray library = shipped.mid(start, shipped.indexOf("</HA-library>") + 13 - start);
    return input == Usable ? shipped : documentOf(input, "root", library);
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(bytes);
}

void BM_ModelLibrary(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("krt-conf.xml");
    write(path, configuration(int(state.range(0))));
    for (auto _ : state) {
        ModelLibrary library;
        library.load(path, glb_data);
        benchmark::DoNotOptimize(library.modelKeys.size());
    }
}
BENCHMARK(BM_ModelLibrary)
    ->ArgName("input")
    ->DenseRange(Usable, Oversized)
    ->Unit(benchmark::kMillisecond);

// The usable configuration read as before the pre-pass: straight into the tree.
void BM_ModelLibraryTreeOnly(benchmark::State &state)
{
    const QByteArray bytes = configuration(Usable);
    for (auto _ : state) {
        QDomDocument document;
        benchmark::DoNotOptimize(document.setContent(bytes, false));
    }
}
BENCHMARK(BM_ModelLibraryTreeOnly)->Unit(benchmark::kMillisecond);

// The pass code read from the shipped configuration.
void BM_PassCode(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    write("krt-conf.xml", configuration(int(state.range(0))));
    GenericAmp amp;
    for (auto _ : state)
        benchmark::DoNotOptimize(amp.readMdaPasscode());
    QDir::setCurrent(previous);
}
BENCHMARK(BM_PassCode)
    ->ArgName("input")
    ->DenseRange(Usable, Oversized)
    ->Unit(benchmark::kMillisecond);

// A Calder model's program file of 20 profiles, its name in the configuration;
// or a hostile file, or a usable one named by a path out of the program folder.
enum CalderInput { CalderUsable, CalderBillionLaughs, CalderDeep, CalderOversized, CalderNameOut };

void BM_CalderProgramFile(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir().mkpath(folder.filePath("program"));
    QDir::setCurrent(folder.filePath("program"));
    const int input = int(state.range(0));
    const QString name = input == CalderNameOut ? "../calder.xml" : "calder.xml";
    write("krt-conf.xml",
        "<root><model><model-id>12</model-id><program-file>" + name.toUtf8()
            + "</program-file></model></root>");
    QByteArray profiles;
    for (int p = 0; p < 20; ++p)
        profiles += "<profile><param name=\"BEEPS_BeepLevel\" value=\"" + QByteArray::number(p)
            + "\"/></profile>";
    const QByteArray inner
        = "<calibration><listitem><item>1</item><item>2</item></listitem></calibration>"
          "<MaxNumberOfProfiles>20</MaxNumberOfProfiles><profiles>"
        + profiles + "</profiles>";
    write(name, documentOf(input == CalderNameOut ? Usable : input, "calderprogram", inner));
    for (auto _ : state) {
        CalderProgramFile file;
        benchmark::DoNotOptimize(file.open(12));
    }
    QDir::setCurrent(previous);
}
BENCHMARK(BM_CalderProgramFile)
    ->ArgName("input")
    ->DenseRange(CalderUsable, CalderNameOut)
    ->Unit(benchmark::kMillisecond);

// A fitting-advice file of ten families, each with twenty observations of
// five solutions, and ten categories of listening situations.
QByteArray adviceContent()
{
    QByteArray content;
    for (int family = 0; family < 10; ++family) {
        QByteArray observations, captions, adjustments;
        for (int o = 0; o < 20; ++o) {
            observations
                += "<observation description=\"Observation " + QByteArray::number(o) + "\">";
            for (int s = 0; s < 5; ++s) {
                const QByteArray solution = "Solution " + QByteArray::number(o * 5 + s);
                observations
                    += "<solution description=\"" + solution + "\" alternate_description=\"\"/>";
                captions
                    += "<solution description=\"" + solution + "\" caption=\"What it does.\"/>";
                adjustments += "<solution description=\"" + solution
                    + "\"><adjustment name=\"C1_ratio\" "
                      "action=\"increase\">1</adjustment><adjustment name=\"BEQ1_gain\" "
                      "action=\"decrease\">2</adjustment></solution>";
            }
            observations += "</observation>";
        }
        content += "<fitting-advice amptype=\"" + QByteArray::number(family + 10)
            + "\"><observationlist>" + observations + "</observationlist><solution_caption_list>"
            + captions + "</solution_caption_list><adjustmentlist>" + adjustments
            + "</adjustmentlist></fitting-advice>";
    }
    for (int c = 0; c < 10; ++c)
        content += "<category name=\"Category " + QByteArray::number(c)
            + "\"><situation description=\"Situation " + QByteArray::number(c) + "\" filename=\"s"
            + QByteArray::number(c) + ".wav\"/></category>";
    return content;
}

void BM_FittingAdvice(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("fitting-advice_de.xml");
    write(path, documentOf(int(state.range(0)), "advice", adviceContent()));
    for (auto _ : state)
        benchmark::DoNotOptimize(FittingAdviceFile::read(path).observationsByAmpType.size());
}
BENCHMARK(BM_FittingAdvice)
    ->ArgName("input")
    ->DenseRange(Usable, Oversized)
    ->Unit(benchmark::kMillisecond);

void BM_CloudDocument(benchmark::State &state)
{
    const QByteArray inner = "<adjustments count=\"3\"/><InitialProgramDate>x</InitialProgramDate>";
    QByteArray bytes = "<?xml version=\"1.0\"?><TQMVersionFile>" + inner + "</TQMVersionFile>";
    switch (state.range(0)) {
    case BillionLaughs:
        bytes = HostileXml::billionLaughs("TQMVersionFile", inner);
        break;
    case Deep:
        bytes = "<?xml version=\"1.0\"?>" + HostileXml::deep("TQMVersionFile", inner);
        break;
    case Oversized:
        bytes = "<?xml version=\"1.0\"?>" + HostileXml::oversized("TQMVersionFile", inner);
        break;
    default:
        break;
    }
    const QString text = QString::fromUtf8(bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(CloudDocumentReader::adjustmentsCount(text));
}
BENCHMARK(BM_CloudDocument)
    ->ArgName("input")
    ->DenseRange(Usable, Oversized)
    ->Unit(benchmark::kMillisecond);

void BM_NoahAudiogram(benchmark::State &state)
{
    QFile file(KRT_NOAH_AUDIOGRAM);
    file.open(QIODevice::ReadOnly);
    const QByteArray usable = file.readAll();
    const int start = usable.indexOf("<pt:ToneThresholdAudiogram>");
    const QByteArray inner
        = usable.mid(start, usable.lastIndexOf("</pt:HIMSAAudiometricStandard>") - start)
              .replace("pt:", "");
    const QByteArray root = "HIMSAAudiometricStandard";
    QByteArray bytes = usable;
    switch (state.range(0)) {
    case BillionLaughs:
        bytes = HostileXml::billionLaughs(root, inner);
        break;
    case Deep:
        bytes = HostileXml::deep(root, inner);
        break;
    case Oversized:
        bytes = HostileXml::oversized(root, inner);
        break;
    default:
        break;
    }
    const QString text = QString::fromUtf8(bytes);
    for (auto _ : state) {
        NoahAudiogram audiogram;
        benchmark::DoNotOptimize(NoahAudiogramReader::read(text, 0, audiogram));
    }
}
BENCHMARK(BM_NoahAudiogram)
    ->ArgName("input")
    ->DenseRange(Usable, Oversized)
    ->Unit(benchmark::kMillisecond);

// A Velion8 program file as the writer lays it out, or filled up to the program
// files' cap with blanks at its end or with lines of a key no reader asks for,
// or a file of 64 MiB.
enum ProgramFileInput { Written, BlanksToCap, LinesToCap, Oversized64 };

QByteArray velion8File(int input)
{
    const PgmLayout &layout = velion8Layout();
    const QStringList lines = layoutLines(layout, 5, [&](const QString &name, int program) {
        return inRangeValue(layout.ampType, name, program);
    });
    QByteArray bytes = (lines.join("\r\n") + "\r\n").toLatin1();
    const int room = int(ProgramText::maximumSize) - bytes.size();
    if (input == BlanksToCap)
        bytes += QByteArray(room, ' ');
    if (input == LinesToCap) {
        const QByteArray line = "\"Unread = \",1\r\n";
        bytes += line.repeated(room / line.size());
    }
    if (input == Oversized64)
        bytes += QByteArray(64 * 1024 * 1024 - bytes.size(), ' ');
    return bytes;
}

// The readers of program files: the one that restores a slot's defaults, the
// factory parameter file's, and the bare work under both, the file read,
// decoded and cut into lines.
enum ProgramFileReader { PgmReader, FactoryReader, LinesOnly };

int readProgramFile(int reader, const QString &path, GenericAmp &amp)
{
    amp.currentAmpType = velion8Layout().ampType;
    amp.programMaps = mapVars();
    QString text;
    switch (reader) {
    case PgmReader:
        benchmark::DoNotOptimize(PGMHandle::OpenPGM(path, &text));
        return PGMHandle::ReadPGM(text, &amp, -1);
    case FactoryReader:
        return amp.openVelion8PgmFile(path);
    default:
        ProgramText::read(path, &text);
        return ProgramText::lines(text).size();
    }
}

void BM_ProgramFile(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("velion8.pgm");
    write(path, velion8File(int(state.range(1))));
    GenericAmp amp;
    for (auto _ : state)
        benchmark::DoNotOptimize(readProgramFile(int(state.range(0)), path, amp));
}
BENCHMARK(BM_ProgramFile)
    ->ArgNames({ "reader", "input" })
    ->ArgsProduct({ { PgmReader, FactoryReader, LinesOnly },
        { Written, BlanksToCap, LinesToCap, Oversized64 } })
    ->Unit(benchmark::kMillisecond);

// NOAH's private fitting document of one ear, or a hostile one holding it.
void BM_NoahPrivateFitting(benchmark::State &state)
{
    const QByteArray inner
        = "<EarSide>0</EarSide><AudiogramRef>17</AudiogramRef><Device><AmpID>18</AmpID>"
          "<SerialNo>A1</SerialNo><ModelID>4</ModelID></Device><FittingData><Config>"
          "<number_of_programs>2</number_of_programs><ATC>1</ATC></Config><Params><Program0>"
          "<CRL>3</CRL><EnvMod>-1</EnvMod></Program0></Params></FittingData>";
    const QString text
        = QString::fromUtf8(documentOf(int(state.range(0)), "VarnellFitting", inner));
    const PrivateFittingReader::NameCheck accept = [](int ampType, const QString &name) {
        return PrivateFittingReader::listedKey(ampType, name);
    };
    for (auto _ : state) {
        LaunchedSession sessions[2];
        benchmark::DoNotOptimize(PrivateFittingReader::read(text, 0, sessions, accept).code);
    }
}
BENCHMARK(BM_NoahPrivateFitting)
    ->ArgName("input")
    ->DenseRange(Usable, Oversized)
    ->Unit(benchmark::kMillisecond);

// A Cadmo session's program text as the cloud's simulation reads it, or one
// filled with line feeds to 64 MiB.
void BM_CloudProgramText(benchmark::State &state)
{
    glb_data.ha1.currentAmpType = 10;
    glb_data.ha1.noLiveInstrument = true;
    glb_data.ha1.restoreDefaults(QString());
    Tidewell tidewell;
    QString text = tidewell.createPGM(true);
    if (state.range(0) == Oversized)
        text += QString(64 * 1024 * 1024 - text.size(), '\n');
    short result = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(result = tidewell.readPgmForSimulation(text, 0));
    state.SetLabel("result " + std::to_string(result));
}
BENCHMARK(BM_CloudProgramText)
    ->ArgName("input")
    ->Arg(Usable)
    ->Arg(Oversized)
    ->Unit(benchmark::kMillisecond);

// The name of a file that comes with the program: within the folder, climbing
// out, absolute, or a link within the folder to a file outside it.
enum NameInput { NameWithin, NameClimbsOut, NameAbsolute, NameLinkOut };

void BM_ProgramFileName(benchmark::State &state)
{
    QTemporaryDir folder;
    QDir().mkpath(folder.filePath("program"));
    write(folder.filePath("program/eg.pgm"), "x");
    write(folder.filePath("outside.pgm"), "x");
    QFile::link(folder.filePath("outside.pgm"), folder.filePath("program/link.pgm"));
    const QString names[]
        = { "eg.pgm", "../outside.pgm", folder.filePath("outside.pgm"), "link.pgm" };
    const QString name = names[state.range(0)];
    const QString program = folder.filePath("program");
    for (auto _ : state)
        benchmark::DoNotOptimize(ProgramFilePath::inFolder(program, name));
}
BENCHMARK(BM_ProgramFileName)->ArgName("input")->DenseRange(NameWithin, NameLinkOut);

// The location of an in-process server library named by the user's settings:
// in the program folder, outside the program and system library folders, or a
// link in the program folder to a library outside them.
void BM_ServerLocation(benchmark::State &state)
{
    QTemporaryDir folder;
    QDir().mkpath(folder.filePath("program"));
    platform::setProgramFolder(folder.filePath("program").toStdString());
    write(folder.filePath("program/libServer.so"), "x");
    write(folder.filePath("libServer.so"), "x");
    QFile::link(folder.filePath("libServer.so"), folder.filePath("program/libLinked.so"));
    const QString paths[] = { folder.filePath("program/libServer.so"),
        folder.filePath("libServer.so"), folder.filePath("program/libLinked.so") };
    const QString path = paths[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(com::InprocServers::isTrustedLocation(path));
}
BENCHMARK(BM_ServerLocation)->ArgName("input")->DenseRange(0, 2);

// 231 keys of a factory parameter file, each looked up in a file of 300 lines.
QStringList fileKeys()
{
    QStringList keys;
    for (int i = 0; i < 300; ++i)
        keys << QString("Parameter_%1").arg(i);
    return keys;
}

void BM_LookUpsThroughTheIndex(benchmark::State &state)
{
    const QStringList keys = fileKeys();
    for (auto _ : state) {
        const ProgramKeyIndex index(keys);
        int found = 0;
        for (int k = 0; k < 231; ++k)
            found += index.line(keys[k + 60]);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_LookUpsThroughTheIndex);

// The same look-ups as each scanned the lines from the first.
void BM_LookUpsByScan(benchmark::State &state)
{
    const QStringList keys = fileKeys();
    for (auto _ : state) {
        int found = 0;
        for (int k = 0; k < 231; ++k) {
            for (int i = 0; i < keys.size(); ++i) {
                if (keys[i].compare(keys[k + 60], Qt::CaseInsensitive) == 0) {
                    found += i;
                    break;
                }
            }
        }
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_LookUpsByScan);

} // namespace

int main(int argc, char **argv)
{
    // The readers' first use of the data folders writes the settings: into the
    // run's folder, not the user's.
    QTemporaryDir work;
    useConfigurationHome(work.filePath("config"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
