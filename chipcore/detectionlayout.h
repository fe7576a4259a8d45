#ifndef CHIPCORE_DETECTIONLAYOUT_H
#define CHIPCORE_DETECTIONLAYOUT_H

#include <cstdint>
#include <vector>

// Where each family keeps its identity fields in the detection buffer (the
// detection answers laid end to end), and where its stored checksum lies.
struct DetectionField {
    const char *key;
    uint16_t pos;
    uint16_t width;
};

struct DetectionLayout {
    std::vector<DetectionField> fields;
    DetectionField checksum;

    static const DetectionLayout &velion4_6();
    static const DetectionLayout &velion16();
    static const DetectionLayout &cadmoVelion8();
    static const DetectionLayout &vx3();
    static const DetectionLayout &vo1Do2();
    static const DetectionLayout &tarnFamily();
    static const DetectionLayout &varnellEG();
};

#endif
