#include "fuzz/files/programfileseeds.h"

#include <string>
#include <vector>

#include <QByteArray>
#include <QString>

#include "tests/files/pgmlayouts.h"

namespace krtfuzz {

namespace {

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
    const std::pair<const char *, const PgmLayout *> layouts[] = {
        {"cadmo", &cadmoLayout()}, {"velion8", &velion8Layout()}, {"varnelleg", &varnellEgLayout()}};
    for (const auto &layout : layouts) {
        const QByteArray whole = layoutFile(*layout.second, 5, "\r\n");
        seed(std::string(layout.first) + "-crlf", whole);
        seed(std::string(layout.first) + "-lf", layoutFile(*layout.second, 5, "\n"));
        seed(std::string(layout.first) + "-three-blocks", layoutFile(*layout.second, 3, "\r\n"));
        seed(std::string(layout.first) + "-cut", whole.left(whole.size() / 2));
    }
    seed("header-only", "\"Velion 8 Parameters\"\r\n");
    seed("utf8-mark", "\xef\xbb\xbf\"Tarn Parameters\"\r\n\"number_of_programs = \",-1.5\r\n");
    seedsWritten();
}

} // namespace krtfuzz
