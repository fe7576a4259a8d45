/*
 * Supplies the second-order filter sections of the Velion16 and the checks and conversions around
 * them. preset_data_Biquads picks a section from a stored table or computes one with butterworth,
 * and Biquad_Response turns five coefficients into a gain curve in dB. The two M2P22 functions
 * convert between a coefficient and its 24-bit fixed-point code. setConfigBiquads passes a
 * caller's map to validateBiquads, which compares it with the names in biquadNames_ and stores
 * accepted values in configBiquads_, where getConfigBiquads reads them.
 */
#include "chipcore/velion16/velion16.h"

#include <cmath>
#include <iomanip>
#include <sstream>
#include <string>

#include "chipcore/errorcode.h"

namespace
{

constexpr double sampleRate = 16000.0;
constexpr double pi = 3.14159265358979323846;
constexpr float lowestCoefficient = -2.0f;
constexpr float highestCoefficient = 2.0f;
constexpr double fractionScale = 4194304.0; // 2^22
constexpr int codeSpan = 0x1000000; // 2^24
// The 24-bit codes are two's complement with 22 fraction bits. Code 0x800000 is the first with the
// sign bit set and stands for -2; 0x7FFFFF is the largest positive one, just under 2.
constexpr int firstNegativeCode = 0x800000;
constexpr int largestCode = 0x7FFFFF;

const BiquadSection flat = { 1, 0, 0, 0, 0 };

// The input low-cut filters as the instrument family stores them: flat, then
// high-pass sections at 250, 500, 750, 1000, 1250, 1500, 2000, 2500 and 3000 Hz.
const BiquadSection inputLowCut[] = {
    flat,
    { 0.9329316f, -1.865863f, 0.9329316f, -1.86136f, 0.8703663f },
    { 0.8703297f, -1.74066f, 0.8703297f, -1.723774f, 0.7575449f },
    { 0.8118304f, -1.623661f, 0.8118304f, -1.587934f, 0.6593872f },
    { 0.757075f, -1.51415f, 0.757075f, -1.454241f, 0.574059f },
    { 0.7057217f, -1.411443f, 0.7057217f, -1.322884f, 0.5000026f },
    { 0.6574534f, -1.314907f, 0.6574534f, -1.19391f, 0.4359035f },
    { 0.5690338f, -1.138068f, 0.5690338f, -0.942806f, 0.3333291f },
    { 0.4898066f, -0.9796131f, 0.4898066f, -0.6997355f, 0.2594907f },
    { 0.4181617f, -0.8363235f, 0.4181617f, -0.4629363f, 0.2097108f },
};

// A second-order Butterworth section by the bilinear transform at 16 kHz.
BiquadSection butterworth(double cutoff, bool highPass)
{
    // The tangent warps the cutoff so that the digital filter has its corner exactly there. For a
    // high-pass at 500 Hz, k is about 0.0985 and norm about 0.8703, which gives b0 = 0.8703, b1 =
    // -1.7407 and a1 = -1.7238, the same section as the 500 Hz row of inputLowCut.
    const double k = std::tan(pi * cutoff / sampleRate);
    const double norm = 1.0 / (1.0 + std::sqrt(2.0) * k + k * k);
    const double b0 = highPass ? norm : k * k * norm;
    const double b1 = highPass ? -2.0 * norm : 2.0 * b0;
    return { static_cast<float>(b0), static_cast<float>(b1), static_cast<float>(b0),
        static_cast<float>(2.0 * (k * k - 1.0) * norm),
        static_cast<float>((1.0 - std::sqrt(2.0) * k + k * k) * norm) };
}

// Types 2 to 8 of the other kinds; type 1 is flat. Kinds 0 and 2 start with
// high-pass sections, kinds 1 and 3 are all low-pass.
BiquadSection otherKind(int type, int kind)
{
    struct Cutoff {
        double hz;
        bool highPass;
    };
    static const Cutoff rising[] = { { 500, true }, { 1000, true }, { 2000, true }, { 3000, true },
        { 4000, true }, { 5000, false }, { 6000, false } };
    static const Cutoff falling[] = { { 7000, false }, { 6000, false }, { 5000, false },
        { 4000, false }, { 3000, false }, { 2000, false }, { 1000, false } };
    if (type == 1)
        return flat;
    // Both tables have seven rows for types 2 to 8, hence the offset of 2: type 2 is a 500 Hz
    // high-pass for kind 0 and a 7000 Hz low-pass for kind 1. The caller must have checked the
    // type, as nothing here does.
    const Cutoff &c = (kind % 2 == 0 ? rising : falling)[type - 2];
    return butterworth(c.hz, c.highPass);
}

// A coefficient truncated toward zero, in decimal; also for a value no integer
// type holds (a caller's map may carry any float).
std::string truncatedText(float value)
{
    std::ostringstream text;
    // Adding 0.0f turns a negative zero into a plain one, so -0.4 is printed as "0" and not "-0".
    text << std::fixed << std::setprecision(0) << std::trunc(value) + 0.0f;
    return text.str();
}

} // namespace

BiquadSection Velion16::preset_data_Biquads(int type, int kind)
{
    if (kind == inputFilterKind)
        return type >= 0 && type <= 9 ? inputLowCut[type] : BiquadSection {};
    if (kind >= 0 && kind <= 3 && type >= 1 && type <= 8)
        return otherKind(type, kind);
    // An unknown type or kind gives five zeros, which differs from the flat section, whose b0 is
    // 1.
    return BiquadSection {};
}

FrArray Velion16::Biquad_Response(float b0, float b1, float b2, float a1, float a2)
{
    // 65 points from 200 Hz in steps of 1/65 of the span up to 8 kHz.
    const float lowest = static_cast<float>(std::log10(200.0));
    // Dividing by 65 and not 64 leaves the last point one step short of the end, at about 7559 Hz.
    const float step = (static_cast<float>(std::log10(8000.0)) - lowest) / 65.0f;
    FrArray response;
    for (int i = 0; i < frPointCount; ++i) {
        const double exponent
            = static_cast<double>(lowest) + static_cast<double>(static_cast<float>(i) * step);
        // Frequencies are rounded to whole hertz: the second point, 211.7 Hz, is computed at 212
        // Hz.
        const double f = std::round(std::pow(10.0, exponent));
        const double w = 2.0 * pi * f / sampleRate;
        // The squared magnitudes of numerator and denominator on the unit circle, expanded into
        // cosines so that no complex arithmetic is needed. The flat section gives n = d = 1 and so
        // 0 dB at every point.
        const double n = double(b0) * b0 + double(b1) * b1 + double(b2) * b2
            + 2.0 * (double(b0) * b1 + double(b1) * b2) * std::cos(w)
            + 2.0 * double(b0) * b2 * std::cos(2 * w);
        const double d = 1.0 + double(a1) * a1 + double(a2) * a2
            + 2.0 * (double(a1) * a2 + a1) * std::cos(w) + 2.0 * double(a2) * std::cos(2 * w);
        const float magnitude = static_cast<float>(std::sqrt(n / d));
        response[i] = static_cast<float>(20.0 * std::log10(static_cast<double>(magnitude)));
    }
    return response;
}

float Velion16::convert_M2P22_to_Decimal(int code)
{
    // Keeps the low 24 bits, so a sign-extended negative int reads the same as its bare code:
    // 0xC00000 and its extended form both give -1.
    const int low = code & (codeSpan - 1);
    const double value
        = low < firstNegativeCode ? low / fractionScale : (low - codeSpan) / fractionScale;
    return static_cast<float>(value);
}

int Velion16::convert_Decimal_to_M2P22(float value)
{
    // 2.0 scales to 0x800000, which would read back as -2, so it takes the largest positive code.
    if (value == highestCoefficient)
        return largestCode;
    if (value >= 0)
        return static_cast<int>(static_cast<double>(value) * fractionScale);
    // Adding 2^24 forms the two's complement code: -1 becomes 12582912, or 0xC00000. The sum is
    // positive when cut to an integer, so fractions round down here as they do for positive
    // values. The value must lie within -2 to 2.
    return static_cast<int>(static_cast<double>(value) * fractionScale + codeSpan);
}

BiquadMap Velion16::getConfigBiquads() const
{
    return configBiquads_;
}

// Logs each problem and carries on, so one call reports them all; the code returned is that of the
// last one found. Unknown names are looked for first, then missing or out-of-range ones.
int16_t Velion16::validateBiquads(BiquadMap biquads)
{
    int16_t result = vxOK;
    for (const auto &entry : biquads) {
        if (biquadNames_.count(entry.first))
            continue;
        logError("Biquad parameter misspelled: \"" + entry.first
            + "\" Value: " + truncatedText(entry.second));
        result = vxInvalidParameterName;
    }
    for (const auto &name : biquadNames_) {
        const auto it = biquads.find(name.first);
        if (it == biquads.end()) {
            logError("Biquad parameter missing: \"" + name.first + "\"");
            result = vxMissingParameterName;
        } else if (it->second >= lowestCoefficient && it->second <= highestCoefficient) {
            // Values are stored as they are met, so those in range are kept even when another
            // entry makes the call return an error. A NaN fails both comparisons above and is
            // reported as out of range.
            configBiquads_[name.first] = it->second;
        } else {
            std::ostringstream text;
            text << "Biquad parameter is out of range: \"" << name.first
                 << "\" Value: " << it->second;
            logError(text.str());
            result = vxConfigParameterOutOfRange;
        }
    }
    return result;
}

int16_t Velion16::setConfigBiquads(BiquadMap biquads)
{
    const int16_t result = validateBiquads(std::move(biquads));
    if (result != vxOK)
        return logError(result, "Velion16::setConfigBiquads");
    return vxOK;
}
