#ifndef DRIVERS_VELION4_VELION4FRAMES_H
#define DRIVERS_VELION4_VELION4FRAMES_H

#include <cstdint>

// The frames of the Velion4 instruments: an 80-bit program frame for the
// parameter image and the short commands, a 176-bit MDA frame for the
// manufacturer data and the identity reply.
namespace velion4
{

enum Command : int16_t {
    cmdREAD = 0,
    cmdLOAD = 1,
    cmdLOCK = 2,
    cmdAUDIO_ON = 3,
    cmdDETECT = 4,
    cmdReadMDA = 5,
    cmdLoadMDA = 6,
    cmdLockMDA = 7,
    cmdTestTone = 9,
    cmdGetEEPROMData = 10,
    cmdSetActiveVCPostion = 14,
    cmdGetStatus = 90,
    cmdResetStatus = 91,
    cmdConnected = 92,
    cmdMute = 93,
    cmdDetectOld = 102,
};

// The family code of a Velion4 instrument among the codes Connected tells.
constexpr int16_t ownFamilyCode = 1200;

// The program-frame transfer loop of every command but the MDA commands: 0, 3 for
// a command or argument the loop does not take, the transport's code, 2 for a
// rejected reply, 6 for missing confirmation flags, or for cmdConnected the
// family code that answered.
int16_t transferCommand(int command, int argument);
// The MDA-frame transfer of cmdDETECT, cmdReadMDA, cmdLoadMDA and cmdLockMDA.
int16_t transferMdaCommand(int command);
// The detect exchange of the family whose platform identifier is given.
int16_t detectOtherFamily(int16_t platformId);
// The platform identifier that belongs to a family code, or 0.
int16_t platformOfFamily(int16_t familyCode);
// The 16-bit wrap-around sum of parameter image words 0 to 36.
uint16_t programImageChecksum();

} // namespace velion4

#endif
