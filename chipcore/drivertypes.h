#ifndef CHIPCORE_DRIVERTYPES_H
#define CHIPCORE_DRIVERTYPES_H

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Parameter name to value: configuration, MDA, status and data-log values. Names
// are ordered byte by byte, so every walk meets them in that order.
typedef std::map<std::string, int32_t> ParamsMap;
// Program number (0-based) to that program's parameters.
typedef std::map<int, ParamsMap> ProgramsMap;
// The identity of a detected instrument, by key.
typedef std::map<std::string, int32_t> DetectionInfoMap;
// The error queue and the debug-message queue of a driver.
typedef std::vector<std::string> MessageQueue;
// Parameter name to its largest allowed value; the smallest is always 0.
typedef std::map<std::string, uint16_t> LimitsMap;

// A frequency response of 65 points, twelve per octave from 198.425 Hz, in dB.
constexpr int frPointCount = 65;
typedef std::array<float, frPointCount> FrArray;
// A point without value.
constexpr float frNoValue = -999.0f;

enum interface_type : int32_t {
    typeNone = -1,
    typeHipro = 0,
    typeSimulation = 2,
    typeNoahlink = 3,
    typeProxel = 5,
};

enum side : int32_t {
    sideLeft = 0,
    sideRight = 1,
};

// The chip families as the drivers number them.
enum ampType : int32_t {
    typeUnknown = -1,
    typeVO1 = 2,
    typeDO2 = 5,
    typeVX3 = 6,
    typeBrisko = 7,
    typeVelion4 = 8,
    typeTarn = 9,
    typeCadmo = 10,
    typeTarnNr = 16,
    typeHalcyra = 18,
    typeVarnellEg = 19,
    typeVelion6 = 20,
    typeVelion8 = 23,
    typeVelion16 = 24,
    typeDO2_Special = 1000,
    typeMiravo = 1001,
    // Not a platform identifier: the family's platform, 8, is the number this
    // table gives Velion4.
    typeHalcyra450 = 1002,
};

#endif
