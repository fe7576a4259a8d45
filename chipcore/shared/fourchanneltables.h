#ifndef CHIPCORE_SHARED_FOURCHANNELTABLES_H
#define CHIPCORE_SHARED_FOURCHANNELTABLES_H

#include <array>
#include <cstdint>

// The fixed tables of the four-channel instruments' response model, in dB unless
// said otherwise: twelve bands over 65 response points, compressed in four
// channels.
namespace fourchannel
{

constexpr int bandCount = 12;
constexpr int channelCount = 4;
constexpr int stepRows = 7;
constexpr int pointCount = 65;

// Attenuation of bands 1 to 12 per High_Cut step.
inline constexpr std::array<std::array<float, bandCount>, stepRows> highCutDb = { {
    { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 0, 0, 0, 0, 0, 0, 0, 0, -0.66f, -2, -3.2f, -4.1f },
    { 0, 0, 0, 0, 0, 0, 0, -3, -5, -7, -9, -10.5f },
    { 0, 0, 0, 0, 0, 0, -4, -7, -9, -11, -13, -14.5f },
    { 0, 0, 0, 0, 0, -5, -8, -11, -13, -15, -17, -18.5f },
    { 0, 0, 0, 0, -5, -9, -12, -15, -17, -19, -21, -22.5f },
    { 0, 0, 0, -4, -9, -13, -16, -19, -21, -23, -25, -26.5f },
} };

// Per feedback-notch step: step s (1 to 6) takes 10 dB out of band 11 - s; step
// 0 is no notch.
inline constexpr std::array<std::array<float, bandCount>, stepRows> notchDb = { {
    { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 },
    { 0, 0, 0, 0, 0, 0, 0, 0, 0, -10, 0, 0 },
    { 0, 0, 0, 0, 0, 0, 0, 0, -10, 0, 0, 0 },
    { 0, 0, 0, 0, 0, 0, 0, -10, 0, 0, 0, 0 },
    { 0, 0, 0, 0, 0, 0, -10, 0, 0, 0, 0, 0 },
    { 0, 0, 0, 0, 0, -10, 0, 0, 0, 0, 0, 0 },
    { 0, 0, 0, 0, -10, 0, 0, 0, 0, 0, 0, 0 },
} };

// Per preamplifier gain step.
inline constexpr std::array<float, 8> preampGainDb = { 0, 12, 15, 18, 21, 24, 27, 30 };
// Compression ratio per ratio step.
inline constexpr std::array<float, stepRows> compressionRatio
    = { 1.0f, 1.14f, 1.33f, 1.6f, 2.0f, 2.65f, 4.0f };
// Output limit per MPO_level step.
inline constexpr std::array<int16_t, stepRows> mpoAttenuationDb = { 0, -4, -8, -12, -16, -20, -24 };

// The first point of every channel; the last channel runs to the end.
inline constexpr std::array<int, channelCount + 1> channelStart = { 0, 24, 39, 52, pointCount };
// The channel whose compression each band takes.
inline constexpr std::array<int, bandCount> bandChannel = { 0, 0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3 };

} // namespace fourchannel

#endif
