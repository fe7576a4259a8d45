#ifndef DRIVERS_VELION6_VELION6FRAMES_H
#define DRIVERS_VELION6_VELION6FRAMES_H

#include <cstdint>

// The 176-bit frame of the Velion6 instruments: a 5-bit command, a 4-bit
// argument, the 7-bit family code and ten payload words.
namespace velion6
{

enum Command : int16_t {
    cmdREADParams = 0,
    cmdREADConfig = 1,
    cmdREADMDA = 2,
    cmdLOADParams = 3,
    cmdDetect = 4,
    cmdLOADConfig = 5,
    cmdLOADMDA = 6,
    cmdLOCKParams = 7,
    cmdLOCKConfig = 8,
    cmdLOCKMDA = 9,
    cmdAUDIO_ON = 10,
    cmdSetVCActivePosition = 11,
    cmdTestTone = 12,
    cmdGetEEPROMData = 13,
    cmdSetValidationMode = 14,
    cmdPlayValidationTone = 15,
    cmdMute = 31,
    cmdConnected = 32,
    // What NOAHlink is told for the detect frames of another family.
    cmdDetectOther = 33,
};

enum Section : int16_t { sectionParams = 1, sectionConfig = 2, sectionMda = 3 };

// The family code of a Velion6 instrument among the codes Connected tells.
constexpr int16_t ownFamilyCode = 1100;

// The transfer loop of every command but the validation tone: 0, 3 for a command
// the loop does not take, 1 without a transport, the transport's code, 2 for a
// rejected reply, 6 for missing confirmation flags or a wrong identity check
// word, or for cmdConnected the family code that answered. cmdAUDIO_ON switches
// to the program given as argument, cmdLOADParams with -2 sends only the changed
// blocks.
int16_t transferCommand(int command, int argument);
// Reads one section and compares its check word: 0, 6 or the transfer's error.
int16_t readSection(int section);
// The validation tone: 0, or 2 for any failure.
int16_t playToneFrame(int16_t frequency, int16_t level, int16_t duration);
// The detect exchange of the family whose platform identifier is given.
int16_t detectOtherFamily(int16_t platformId);
// The platform identifier that belongs to a family code, or 0.
int16_t platformOfFamily(int16_t familyCode);

} // namespace velion6

#endif
