// The simple device operations: one 80-bit command frame each, answered by the
// driver's chip.

#include "chipcore/chipcore.h"
#include "chipcore/errorcode.h"
#include "chipcore/frames.h"

namespace
{

constexpr uint16_t audioOnCommand = 3;
constexpr uint16_t testToneCommand = 9;
constexpr uint16_t eepromCommand = 10;
constexpr uint16_t muteCommand = 15;
constexpr uint16_t programFieldBits = 4;
constexpr uint16_t countFieldBits = 8;
constexpr int maxToneCount = 4;

} // namespace

// The caller's answer array must hold a whole word frame and should start zeroed, as its second
// byte is read as the chip id. That id is compared with the one from detect(), so detection has to
// come first.
int16_t Chipcore::sendFrame(uint16_t command, uint16_t block, uint32_t data, uint16_t dataBits,
    const char *where, uint8_t *answer)
{
    uint8_t frame[frames::wordFrameBits] = {};
    uint8_t sent[frames::frameBytes(frames::wordFrameBits)] = {};
    bitsOperations_->buildCommand(frame, command, block);
    intToBits(frame + frames::wordFrameHeaderBits, data, dataBits);
    bitsOperations_->bitsToBytes(frame, sent, frames::wordFrameBits);
    const int16_t exchanged = programmer_->readWrite(frames::wordFrameBits, sent, answer);
    return checkAnswer(exchanged, answer[1], where);
}

int16_t Chipcore::simpleCommand(
    uint16_t command, uint16_t block, uint32_t data, uint16_t dataBits, const char *where)
{
    // The answer serves only for the chip check inside sendFrame and is then dropped.
    uint8_t answer[frames::frameBytes(frames::wordFrameBits)] = {};
    return sendFrame(command, block, data, dataBits, where, answer);
}

int16_t Chipcore::mute()
{
    constexpr char where[] = "Chipcore::mute";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    return simpleCommand(muteCommand, 0, 0, 0, where);
}

int16_t Chipcore::getEEPROMData()
{
    constexpr char where[] = "Chipcore::getEEPROMData";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    return simpleCommand(eepromCommand, 0, 0, 0, where);
}

int16_t Chipcore::setAudioOn(int32_t program)
{
    constexpr char where[] = "Chipcore::setAudioOn";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    // Checked before the simulation exit, so a bad program number fails in simulation too.
    if (program < 0 || program > numberOfPrograms_)
        return logError(vxBadArgument, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    uint8_t answer[frames::frameBytes(frames::wordFrameBits)] = {};
    // Programs count from 0 here but from 1 in the frame: program 0 is sent as 1. The field has
    // four bits, so 14, sent as 15, is the highest program that fits.
    const int16_t sent = sendFrame(
        audioOnCommand, 0, static_cast<uint32_t>(program + 1), programFieldBits, where, answer);
    if (sent != vxOK)
        return sent;
    // The checksum flag is looked at only once the exchange and the chip id have passed.
    return testCheckSumMatchFlag(answer);
}

int16_t Chipcore::testTone(int16_t count)
{
    constexpr char where[] = "Chipcore::testTone";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    if (count < 1 || count > maxToneCount)
        return logError(vxBadArgument, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    const uint16_t tones = static_cast<uint16_t>(count);
    // The count travels twice, as block number and as data: 3 tones send block 3 and data 3.
    return simpleCommand(testToneCommand, tones, tones, countFieldBits, where);
}

int16_t Chipcore::setActiveProgram(int32_t program, bool send)
{
    if (program < 0 || program > numberOfPrograms_)
        return logError(vxBadArgument, "Chipcore::setActiveProgram");
    // Stored before anything is sent, so getActiveProgram gives the new number even if setAudioOn
    // then fails. Without send no programmer is needed.
    activeProgram_ = program;
    if (!send)
        return vxOK;
    return setAudioOn(program);
}
