// What a refusal of hostile outside input costs, beside reading a usable input
// of the same kind: the configuration file through the model library, a Calder
// program file, a cloud document and a cloud program text. The look-ups of a
// program text through its index stand beside the scan of every line.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>

#include "app/quilldata.h"
#include "cloud/clouddocumentreader.h"
#include "files/pgmhandle.h"
#include "files/programkeyindex.h"
#include "files/programtext.h"
#include "files/xmlprepass.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"
#include "noah/noahaudiogramreader.h"
#include "tests/files/pgmlayouts.h"
#include "tests/support/hostilexml.h"

namespace {

enum Input { Usable, BillionLaughs, Deep, Oversized };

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
    switch (input) {
    case BillionLaughs: return HostileXml::billionLaughs("root", library);
    case Deep: return HostileXml::deep("root", library);
    case Oversized: return HostileXml::oversized("root", library);
    default: return shipped;
    }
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
BENCHMARK(BM_ModelLibrary)->ArgName("input")->DenseRange(Usable, Oversized)->Unit(benchmark::kMillisecond);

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

void BM_CloudDocument(benchmark::State &state)
{
    const QByteArray inner = "<adjustments count=\"3\"/><InitialProgramDate>x</InitialProgramDate>";
    QByteArray bytes = "<?xml version=\"1.0\"?><TQMVersionFile>" + inner + "</TQMVersionFile>";
    switch (state.range(0)) {
    case BillionLaughs: bytes = HostileXml::billionLaughs("TQMVersionFile", inner); break;
    case Deep: bytes = "<?xml version=\"1.0\"?>" + HostileXml::deep("TQMVersionFile", inner); break;
    case Oversized: bytes = "<?xml version=\"1.0\"?>" + HostileXml::oversized("TQMVersionFile", inner); break;
    default: break;
    }
    const QString text = QString::fromUtf8(bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(CloudDocumentReader::adjustmentsCount(text));
}
BENCHMARK(BM_CloudDocument)->ArgName("input")->DenseRange(Usable, Oversized)->Unit(benchmark::kMillisecond);

void BM_NoahAudiogram(benchmark::State &state)
{
    QFile file(KRT_NOAH_AUDIOGRAM);
    file.open(QIODevice::ReadOnly);
    const QByteArray usable = file.readAll();
    const int start = usable.indexOf("<pt:ToneThresholdAudiogram>");
    const QByteArray inner =
        usable.mid(start, usable.lastIndexOf("</pt:HIMSAAudiometricStandard>") - start).replace("pt:", "");
    const QByteArray root = "HIMSAAudiometricStandard";
    QByteArray bytes = usable;
    switch (state.range(0)) {
    case BillionLaughs: bytes = HostileXml::billionLaughs(root, inner); break;
    case Deep: bytes = HostileXml::deep(root, inner); break;
    case Oversized: bytes = HostileXml::oversized(root, inner); break;
    default: break;
    }
    const QString text = QString::fromUtf8(bytes);
    for (auto _ : state) {
        NoahAudiogram audiogram;
        benchmark::DoNotOptimize(NoahAudiogramReader::read(text, 0, audiogram));
    }
}
BENCHMARK(BM_NoahAudiogram)->ArgName("input")->DenseRange(Usable, Oversized)->Unit(benchmark::kMillisecond);

// A Velion8 program file as the writer lays it out, or filled up to the program
// files' cap with blanks at its end or with lines of a key no reader asks for.
enum ProgramFileInput { Written, BlanksToCap, LinesToCap };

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
        PGMHandle::OpenPGM(path, &text);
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
    ->ArgNames({"reader", "input"})
    ->ArgsProduct({{PgmReader, FactoryReader, LinesOnly}, {Written, BlanksToCap, LinesToCap}})
    ->Unit(benchmark::kMillisecond);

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
