/*
 * Carries out live commands on a Velion16 instrument and answers questions about its volume
 * control and frequency response. A request is checked first; a simulated interface is then served
 * from memory, while a real one gets a frame that sendCommand builds, transfers and checks.
 * Commands that also refresh the status from the reply header go through statusCommand, which
 * wraps sendCommand. The methods share storedConfig_, status_ and activeProgram_, so the accepted
 * ranges follow the configuration held at the time of the call, and getFRArray hands the same
 * state to the modeller.
 */
#include "chipcore/velion16/velion16.h"

#include <utility>

#include "chipcore/errorcode.h"
#include "chipcore/frames.h"
#include "chipcore/velion16/velion16modeller.h"
#include "platform/clock.h"

namespace
{

enum Command : uint16_t {
    audioOnCommand = 3,
    vcPositionCommand = 6,
    eepromCommand = 10,
    validationModeCommand = 12,
    playToneCommand = 13,
    muteCommand = 15,
};

constexpr int32_t autoTelecoilProgram = 5;
constexpr int16_t analogVcMaxIndex = 31;
constexpr uint16_t highestFrequencyIndex = 7;
constexpr uint16_t highestToneLevel = 16;
constexpr uint16_t longestTone = 32767;
constexpr uint16_t highestInputLevel = 150;
constexpr int beepMs = 500;
constexpr int afterBeepsMs = 200;

// Built once and kept until the program ends, so getFRArray can return a usable pointer even for a
// level it rejects.
const FrArray &noResponse()
{
    static FrArray none = [] {
        FrArray a;
        a.fill(frNoValue);
        return a;
    }();
    return none;
}

} // namespace

// The frame holds one element per bit while the reply is packed into bytes, hence the two sizes.
// The header from buildCommand takes the first word and the arguments follow, so two arguments
// make a frame of three words.
int16_t Velion16::sendCommand(uint16_t command, uint16_t block, const std::vector<uint32_t> &words,
    bool fullCheck, const char *where, std::vector<uint8_t> *reply)
{
    const uint16_t bitCount = static_cast<uint16_t>(frames::pagedWordBits * (1 + words.size()));
    std::vector<uint8_t> frame(bitCount, 0);
    std::vector<uint8_t> answer(frames::frameBytes(bitCount), 0);
    bitsOperations_->buildCommand(frame.data(), command, block);
    for (std::size_t w = 0; w < words.size(); ++w)
        intToBits(frame.data() + frames::pagedWordBits * (w + 1), words[w], frames::pagedWordBits);
    const int16_t transferred = transfer(frame.data(), bitCount, answer.data());
    // Callers in this file ask for the full check when the command carries arguments and for the
    // chip check when it has none.
    const int16_t checked = fullCheck ? checkFullReply(transferred, answer.data(), where)
                                      : checkChipReply(transferred, answer.data(), where);
    // Moving the reply empties answer, so this has to come after the check. The caller receives
    // the reply even when the check failed.
    if (reply)
        *reply = std::move(answer);
    return checked;
}

int16_t Velion16::statusCommand(uint16_t command, uint16_t block,
    const std::vector<uint32_t> &words, bool fullCheck, const char *where,
    std::vector<uint8_t> *reply)
{
    // Received locally because the header is needed here even when the caller passes no reply
    // pointer.
    std::vector<uint8_t> answer;
    const int16_t sent = sendCommand(command, block, words, fullCheck, where, &answer);
    if (sent == vxOK)
        fillStatusInfoFromHeader(answer.data());
    if (reply)
        *reply = std::move(answer);
    return sent;
}

// Num_Programs acts as the highest zero-based index, not as a count: a value of 2 admits programs
// 0, 1 and 2. Program 5 is also accepted beyond that limit while Auto_Telecoil is 1.
bool Velion16::isValidProgram(int program)
{
    if (program < 0)
        return false;
    if (program <= storedConfig_["Num_Programs"])
        return true;
    return storedConfig_["Auto_Telecoil"] == 1 && program == autoTelecoilProgram;
}

int16_t Velion16::setAudioOn(int32_t program)
{
    static const char where[] = "Velion16::setAudioOn";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    if (!isValidProgram(program))
        return logError(vxBadArgument, where);
    if (interfaceType_ == typeSimulation) {
        activeProgram_ = program;
        status_["Live_Program"] = program;
        status_["Active_Program"] = program;
        status_["is_Muted"] = 0;
        return vxOK;
    }
    // Programs are numbered from 1 on the wire, so program 0 travels as 1. The argument is sent
    // twice.
    const uint32_t argument = static_cast<uint32_t>(program + 1);
    const int16_t sent = sendCommand(audioOnCommand, 0, { argument, argument }, true, where);
    if (sent != vxOK)
        return sent;
    // Recorded only once the reply has passed its check, so a failed command leaves the previous
    // program active.
    activeProgram_ = program;
    return connected();
}

int16_t Velion16::mute()
{
    static const char where[] = "Velion16::mute";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    const int16_t sent = sendCommand(muteCommand, 0, {}, false, where);
    return sent != vxOK ? sent : connected();
}

// With send false nothing reaches the instrument: only Active_Program and activeProgram_ change,
// and Live_Program keeps its value.
int16_t Velion16::setActiveProgram(int32_t program, bool send)
{
    if (!isValidProgram(program))
        return logError(vxBadArgument, "Velion16::setActiveProgram");
    if (send) {
        const int16_t result = setAudioOn(program);
        if (result != vxOK)
            return result;
    } else {
        status_["Active_Program"] = program;
    }
    activeProgram_ = program;
    return vxOK;
}

int16_t Velion16::getEEPROMData()
{
    static const char where[] = "Velion16::getEEPROMData";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    return statusCommand(eepromCommand, 0, {}, false, where);
}

int16_t Velion16::setValidationMode(int16_t mode)
{
    static const char where[] = "Velion16::setValidationMode";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    // The unsigned cast turns -1 into 65535, so one comparison rejects negative modes as well as
    // those above 1. The mode travels in the block argument, not as an argument word.
    if (static_cast<uint16_t>(mode) > 1)
        return logError(vxBadArgument, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    return statusCommand(validationModeCommand, static_cast<uint16_t>(mode), {}, false, where);
}

int16_t Velion16::playTone(int16_t frequency, int16_t level, int16_t duration)
{
    static const char where[] = "Velion16::playTone";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    // As unsigned values negatives become at least 32768, which is above all three limits, so the
    // upper bounds alone are enough.
    const uint16_t f = static_cast<uint16_t>(frequency);
    const uint16_t l = static_cast<uint16_t>(level);
    const uint16_t d = static_cast<uint16_t>(duration);
    if (f > highestFrequencyIndex || l > highestToneLevel || d > longestTone)
        return logError(vxBadArgument, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    // The last word is the sum of the other three: 3, 10 and 500 are followed by 513.
    const uint32_t sum = static_cast<uint32_t>(f) + l + d;
    return statusCommand(playToneCommand, 0, { f, l, d, sum }, true, where);
}

int16_t Velion16::testTone(int16_t count)
{
    // Accepts 1 to 4 beeps: a count of 0 gives -1, which wraps to 65535 and fails the test.
    if (static_cast<uint16_t>(count - 1) > 3)
        return logError(vxBadArgument, "Velion16::testTone");
    const int16_t result = comm_PlayPrompt(count, 1);
    // The beeps play out before the instrument takes another command.
    platform::sleepMs(beepMs * count + afterBeepsMs);
    return result;
}

int16_t Velion16::setActiveVcPosition(int16_t position)
{
    static const char where[] = "Velion16::setActiveVcPosition";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    // VC_Mode 0 refuses a position on a real interface; a simulated one may still set 0 to 31 in
    // that mode.
    if (storedConfig_["VC_Mode"] == 0 && interfaceType_ != typeSimulation)
        return logError(vxWrongVCMode, where);
    if (position < 0 || position > getVcMaxIndex())
        return logError(vxBadArgument, where);
    if (interfaceType_ == typeSimulation) {
        status_["VC_Pos"] = position;
        return vxOK;
    }
    const uint32_t argument = static_cast<uint32_t>(position);
    const int16_t sent = sendCommand(vcPositionCommand, 0, { argument, argument }, true, where);
    return sent != vxOK ? sent : connected();
}

// Highest position, counted from 0. Outside mode 0 a VC_Num_Steps of 3 gives 5 * 4 = 20.
int16_t Velion16::getVcMaxIndex()
{
    if (storedConfig_["VC_Mode"] == 0)
        return analogVcMaxIndex;
    return static_cast<int16_t>(5 * (storedConfig_["VC_Num_Steps"] + 1));
}

// Full range in dB. VC_Analog_Range 2 gives 50 - 20 = 30; in the other modes VC_Num_Steps 3 with
// VC_Step_Size 1 gives 20 steps of 2 dB, 40 in all.
int16_t Velion16::getVcMaxDb()
{
    if (storedConfig_["VC_Mode"] == 0)
        return static_cast<int16_t>(50 - 10 * storedConfig_["VC_Analog_Range"]);
    return static_cast<int16_t>(
        5 * (storedConfig_["VC_Num_Steps"] + 1) * (storedConfig_["VC_Step_Size"] + 1));
}

float Velion16::getVcStepSizeDb()
{
    // The range is divided over the 31 intervals between 32 positions, so 50 dB gives about 1.61
    // dB a step.
    if (storedConfig_["VC_Mode"] == 0)
        return static_cast<float>(50 - 10 * storedConfig_["VC_Analog_Range"]) / analogVcMaxIndex;
    return static_cast<float>(storedConfig_["VC_Step_Size"] + 1);
}

const float *Velion16::getFRArray(int16_t inputLevel)
{
    if (static_cast<uint16_t>(inputLevel) > highestInputLevel) {
        logError(vxBadArgument, "Velion16::getFRArray");
        return noResponse().data();
    }
    // The cast is unchecked: modeller_ must hold a Velion16Modeller. Configuration, parameters and
    // status are handed over anew on each call, so the curve follows unsent edits too.
    auto &modeller = static_cast<Velion16Modeller &>(*modeller_);
    modeller.setConfigAndParams(storedConfig_, storedPrograms_);
    modeller.setMda(storedMda_);
    modeller.setStatus(status_);
    const int32_t type = storedPrograms_[activeProgram_]["Input_Filter_Low_Cut"];
    const BiquadSection s = preset_data_Biquads(type, inputFilterKind);
    const FrArray filter = Biquad_Response(s[0], s[1], s[2], s[3], s[4]);
    // Both responses are in dB, so adding them puts the filter in series with the microphone.
    for (int i = 0; i < frPointCount; ++i)
        inputResponse_[i] = filter[i] + micResponse_[i];
    // The modeller keeps these two pointers without copying the arrays, so they must outlive the
    // getFRArray call below.
    modeller.setInputs(inputResponse_.data(), recResponse_.data(),
        static_cast<int16_t>(activeProgram_), recSaturation_, static_cast<int16_t>(platformId_));
    return modeller.getFRArray(inputLevel);
}

int16_t Velion16::autoFit(int16_t, int16_t, const Velion16_Target *)
{
    return logError(vxswIncompleteMethod, "Velion16::autoFit");
}

int16_t Velion16::autoFitNl2(int16_t, const Velion16_Target_Nl2 *)
{
    return logError(vxswIncompleteMethod, "Velion16::autoFitNl2");
}
