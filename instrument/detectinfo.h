#ifndef INSTRUMENT_DETECTINFO_H
#define INSTRUMENT_DETECTINFO_H

#include <cstdint>

#include <QString>

// What a Calder detection reports of the instrument.
struct DetectInfo {
    uint16_t identWords[11] = {};
    int32_t detectValue = 0;
    uint16_t detectValueWord = 0;
    uint16_t pairWord34 = 0; // words 4 (high) and 3
    uint16_t pairWord12 = 0; // words 2 (high) and 1
    QString serialNumber;
};

#endif
