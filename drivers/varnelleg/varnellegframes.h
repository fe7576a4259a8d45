#ifndef DRIVERS_VARNELLEG_VARNELLEGFRAMES_H
#define DRIVERS_VARNELLEG_VARNELLEGFRAMES_H

#include <cstdint>

// The VarnellEG commands as frames through the shared frame transfer, the family
// signatures, the reads of the parameter and manufacturer data areas with their
// checksum tests, and the read of another family's manufacturing area.
// Everything works on the selected ear of varnelleg::state().
namespace varnelleg
{

enum Command : int16_t { cmdLoadMDA = 11, cmdLockMDA = 12 };

constexpr int16_t ownFamilyCode = 900;

// Fills the library's frame for one frame of command and argument.
void buildCommandFrame(int command, int argument);
// The family code 100 to 900 of a connected reply, or 2.
int16_t familySignature();
// The platform id of another family's code, or 0 for this family and codes
// that name no family.
int16_t otherFamilyPlatform(int16_t familyCode);

// One command as its frames: the last frame's result (a family code for
// cmdConnected), or the first transport error or rejected reply. argument is
// the tone count of command 9. Simulation sends nothing and gives 0.
int16_t transferCommand(int command, int argument);
// Reads the 16 blocks and checks the image checksum (0 or 6), then limits the
// values read; a failed transfer is returned as it is, unlimited.
int16_t readInstrument();
// Reads the own manufacturer data area and checks its sum: 0, 6 or a transfer
// error; the decoded fields stay in the record either way.
int16_t verifyManufacturingArea();
// Reads another family's manufacturing area in that family's layout into the
// record: the first failing exchange's status, else 0. Platforms without a
// layout give 2.
int16_t detectOtherFamily(int16_t platformId);

} // namespace varnelleg

#endif
