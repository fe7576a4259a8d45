#include "tests/instrument/generatedaudiograms.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iterator>

namespace shippedfit
{

namespace
{

// SplitMix64: the same numbers on every compiler and library, which the
// standard distributions do not promise.
class Draw
{
public:
    explicit Draw(uint64_t seed)
        : state(seed)
    {
    }
    // Uniform in [low, high].
    double between(double low, double high)
    {
        return low + (high - low) * double(next() >> 11) / double(uint64_t(1) << 53);
    }
    // One of the values, each as likely.
    template <size_t N> double oneOf(const double (&values)[N])
    {
        return values[std::min(N - 1, size_t(between(0, double(N))))];
    }

private:
    uint64_t next()
    {
        uint64_t z = (state += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }

    uint64_t state;
};

// The audiogram screen's points from 250 Hz to 8 kHz, in octaves from 1 kHz.
constexpr int pointCount = 11;
typedef std::array<double, pointCount> Levels;
const Levels octaves = { -2, -1.415, -1, -0.415, 0, 0.585, 1, 1.585, 2, 2.585, 3 };
// Where 1, 2, 3, 4, 6 and 8 kHz stand among them.
constexpr int at1k = 4;
constexpr int at2k = 6;
constexpr int at3k = 7;
constexpr int at4k = 8;
constexpr int at6k = 9;
constexpr int at8k = 10;

// The level at each point from its position in octaves from 1 kHz.
Levels byOctave(const std::function<double(double)> &level)
{
    Levels levels;
    for (int i = 0; i < pointCount; ++i)
        levels[size_t(i)] = level(octaves[size_t(i)]);
    return levels;
}

// A loss at 1 kHz falling (positive slope) or rising by so many dB an octave.
Levels sloping(double at1000, double slope)
{
    return byOctave([=](double x) { return at1000 + slope * x; });
}

// A loss at 1 kHz and its slope drawn from their ranges, in this order.
Levels drawnSlope(Draw &draw, double low, double high, double flattest, double steepest)
{
    const double at1000 = draw.between(low, high);
    return sloping(at1000, draw.between(flattest, steepest));
}

// A dip of depth dB at an octave position, half as deep half an octave away
// (a raised cosine over width octaves).
void dip(Levels &levels, double centre, double depth, double width)
{
    constexpr double pi = 3.14159265358979323846;
    for (int i = 0; i < pointCount; ++i) {
        const double distance = std::fabs(octaves[size_t(i)] - centre);
        if (distance < width)
            levels[size_t(i)] += depth * (0.5 + 0.5 * std::cos(pi * distance / width));
    }
}

struct Shape {
    const char *name;
    std::function<Levels(Draw &)> levels;
};

// The shapes of the common clinical losses, each with the ranges of its
// parameters; the cover ranges decide which of them each model is fitted for.
// Each parameter is drawn in a statement of its own, so that the order of the
// draws is the same on every compiler.
const std::vector<Shape> &shapes()
{
    static const std::vector<Shape> table = {
        { "flat", [](Draw &d) { return drawnSlope(d, 15, 100, 0, 0); } },
        { "gentle slope", [](Draw &d) { return drawnSlope(d, 15, 80, 3, 7); } },
        { "moderate slope", [](Draw &d) { return drawnSlope(d, 15, 70, 8, 14); } },
        { "steep slope", [](Draw &d) { return drawnSlope(d, 15, 60, 15, 25); } },
        // Normal or near it up to a corner at 1, 1.5 or 2 kHz, then falling fast.
        { "corner",
            [](Draw &d) {
                const double corners[] = { 0, 0.585, 1 };
                const double corner = d.oneOf(corners);
                const double base = d.between(0, 30);
                const double fall = d.between(25, 45);
                return byOctave([=](double x) { return base + fall * std::max(0.0, x - corner); });
            } },
        // Near-normal lows, a notch at 3 or 4 kHz, recovery at 8 kHz.
        { "noise notch",
            [](Draw &d) {
                const double centres[] = { 1.585, 2 };
                Levels levels = drawnSlope(d, 0, 25, 0, 4);
                const double centre = d.oneOf(centres);
                dip(levels, centre, d.between(15, 40), 1.2);
                return levels;
            } },
        { "notch at 6 kHz",
            [](Draw &d) {
                Levels levels = drawnSlope(d, 0, 30, 0, 4);
                dip(levels, octaves[at6k], d.between(15, 35), 1.0);
                return levels;
            } },
        // Worst at 250 Hz and better by so much an octave up to a floor.
        { "reverse slope",
            [](Draw &d) {
                const double low = d.between(30, 65);
                const double rise = d.between(8, 20);
                const double floor = d.between(5, 30);
                return byOctave(
                    [=](double x) { return std::max(floor, low - rise * (x - octaves[0])); });
            } },
        // A low-frequency loss that is near normal from 1 kHz on.
        { "rising low-frequency loss",
            [](Draw &d) {
                Levels levels = drawnSlope(d, 5, 25, 0, 3);
                const double low = d.between(20, 40);
                for (int i = 0; i < at1k; ++i)
                    levels[size_t(i)] += low * -octaves[size_t(i)] / 2;
                return levels;
            } },
        // Worst around 1 to 1.5 kHz, better at both ends.
        { "cookie bite",
            [](Draw &d) {
                const double centres[] = { 0, 0.585 };
                Levels levels = drawnSlope(d, 10, 45, -2, 4);
                const double centre = d.oneOf(centres);
                dip(levels, centre, d.between(15, 35), 2.0);
                return levels;
            } },
        // Best around 1 to 2 kHz, worse at both ends.
        { "inverted cookie bite",
            [](Draw &d) {
                const double centres[] = { 0, 1 };
                Levels levels = drawnSlope(d, 35, 70, -2, 4);
                const double centre = d.oneOf(centres);
                dip(levels, centre, -d.between(10, 25), 2.0);
                return levels;
            } },
        // Normal to 2 kHz, a mild loss above.
        { "mild high-frequency",
            [](Draw &d) {
                Levels levels = sloping(d.between(0, 15), 0);
                const double high = d.between(25, 45);
                levels[at3k] = d.between(levels[at2k], high);
                for (int i : { at4k, at6k, at8k })
                    levels[size_t(i)] = high;
                return levels;
            } },
        // A gentle slope to 1 kHz and a steeper one above it.
        { "two slopes",
            [](Draw &d) {
                const double at1000 = d.between(20, 60);
                const double below = d.between(0, 8);
                const double above = d.between(10, 25);
                return byOctave([=](double x) { return at1000 + (x < 0 ? below : above) * x; });
            } },
        { "moderately flat", [](Draw &d) { return drawnSlope(d, 40, 60, -2, 5); } },
        { "severe flat", [](Draw &d) { return drawnSlope(d, 65, 90, 0, 5); } },
    };
    return table;
}

// Each level with a few dB of the scatter between measured points, on the
// screen's 5 dB grid and within what it takes.
void intoRow(const Levels &levels, Draw &draw, int (&row)[13])
{
    constexpr int noValue = -15;
    row[0] = noValue;
    row[1] = noValue;
    for (int i = 0; i < pointCount; ++i) {
        const double level = levels[size_t(i)] + draw.between(-3, 3);
        row[i + 2] = std::clamp(int(std::lround(level / 5)) * 5, -10, 120);
    }
}

} // namespace

QStringList audiogramShapes()
{
    QStringList names;
    for (const Shape &shape : shapes())
        names << shape.name;
    return names;
}

QList<GeneratedAudiogram> generatedAudiograms(uint64_t seed, int count)
{
    Draw draw(seed);
    QList<GeneratedAudiogram> audiograms;
    const std::vector<Shape> &table = shapes();
    for (int n = 0; n < count; ++n) {
        const Shape &shape = table[size_t(n) % table.size()];
        GeneratedAudiogram audiogram { shape.name, {} };
        intoRow(shape.levels(draw), draw, audiogram.row);
        audiograms << audiogram;
    }
    return audiograms;
}

} // namespace shippedfit
