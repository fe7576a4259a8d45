#ifndef DRIVERS_HALCYRA450_HALCYRA450FRAMES_H
#define DRIVERS_HALCYRA450_HALCYRA450FRAMES_H

#include <cstdint>

#include "drivers/halcyra450/halcyra450records.h"

// The Halcyra450 commands as frames through the shared frame transfer, the read
// with its checksum test, and the two detect paths. Everything works on the
// current ear of halcyra450::state().
namespace halcyra450
{

constexpr int16_t ownFamilyCode = 1000;

// One command as its frames: the last frame's result, or the first transport
// error or rejected reply. page matters for cmdLOAD only: -1 all blocks, -2 the
// blocks that differ from the shadow. Simulation has no exchange and gives 1.
int16_t transferCommand(int command, int page);
// Reads the 13 blocks and checks the image checksum (0 or 6); the values read
// are limited either way, and a good read brings the shadow up to date.
int16_t readInstrument();
// Reads the own manufacturing area and checks its sum (0, 6 or a transfer
// error); on 0 the manufacturing words reach the configuration.
int16_t verifyManufacturingArea();
// Reads another family's manufacturing area in that family's layout; the
// first failing exchange's status, else 0. Platforms without a layout give 2.
int16_t detectOtherFamily(int16_t platformId);
// The platform of a family code 100 to 900, else 0.
int16_t otherFamilyPlatform(int16_t familyCode);

} // namespace halcyra450

#endif
