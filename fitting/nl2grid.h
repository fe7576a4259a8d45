#ifndef FITTING_NL2GRID_H
#define FITTING_NL2GRID_H

// The frequency points of the NAL-NL2 computations.

// The library's third-octave result grid, Hz.
constexpr int nl2GridHz[19] = { 125, 160, 200, 250, 315, 400, 500, 630, 800, 1000, 1250, 1600, 2000,
    2500, 3150, 4000, 5000, 6300, 8000 };
// The grid indices of the eleven target points (125 ... 8000 Hz) ...
constexpr int nl2TargetPoints[11] = { 0, 3, 6, 8, 9, 11, 12, 14, 15, 17, 18 };
// ... and the nominal frequencies the logs label them with.
constexpr int nl2TargetPointLabels[11]
    = { 150, 250, 500, 750, 1000, 1500, 2000, 3000, 4000, 6000, 8000 };
// The grid indices of the eight channel MPOs of an 8-channel record.
constexpr int nl2ChannelMpoPoints[8] = { 3, 6, 9, 11, 12, 14, 15, 17 };

#endif
