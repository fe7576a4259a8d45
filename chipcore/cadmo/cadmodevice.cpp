/*
 * Carries out the chip's commands outside the image and runs the fitting through the modeller. The
 * data log, start position, tone and validation calls first require a programmer, then check their
 * arguments, and under simulation return before any frame is built. Otherwise they go through
 * command, which builds one frame and exchanges it. The response and fitting calls need no
 * programmer: they prepare the modeller first, and a fit then replaces the stored configuration
 * and programs.
 */
#include "chipcore/cadmo/cadmo.h"

#include <algorithm>

#include "chipcore/cadmo/cadmomodeller.h"
#include "chipcore/errorcode.h"
#include "chipcore/frames.h"
#include "chipcore/shared/hiprosetup.h"

namespace
{

constexpr uint16_t readDataLogCommand = 5;
constexpr uint16_t setVcStartCommand = 6;
constexpr uint16_t getVcStartCommand = 7;
constexpr uint16_t resetDataLogCommand = 11;
constexpr uint16_t validationModeCommand = 12;
constexpr uint16_t playToneCommand = 13;

constexpr int16_t dataLogVersion = 1;
constexpr int dataLogTransfers = 5;
// 101 words of 24 bits take 2424 bits, which leaves 16 for the header.
constexpr uint16_t dataLogFrameBits = 2440;
constexpr int dataLogWordsPerTransfer = 101;
constexpr int dataLogWordBits = 24;
// Five transfers of 101 words give 505: these values, then one checksum word.
constexpr int dataLogValues = 504;
constexpr uint32_t dataLogMask = 0xFFFFFF;

constexpr uint16_t largestVcStart = 31;
constexpr uint16_t largestToneFirst = 7;
constexpr uint16_t largestToneSecond = 16;
constexpr uint16_t largestToneThird = 32767;
constexpr uint16_t largestOption = 2048;
constexpr uint16_t largestManfId = 2048;

} // namespace

int16_t Cadmo::getAutoSave() const
{
    return autoSave_;
}

int16_t Cadmo::setAutoSave(int16_t value)
{
    constexpr char where[] = "Cadmo::setAutoSave";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    // The cast turns a negative value into a large one, -1 into 65535, so a single comparison
    // refuses both ends of the range. The other argument checks here work the same way.
    if (static_cast<uint16_t>(value) > 1)
        return logError(vxBadArgument, where);
    autoSave_ = value;
    return vxOK;
}

int16_t Cadmo::isConnectedStealth()
{
    // Any other interface counts as not connected, without a measurement and without an error
    // being logged.
    if (interfaceType_ != typeHipro)
        return 0;
    return hiprosetup::instrumentOnLine();
}

int16_t Cadmo::resetDataLog(int16_t version)
{
    constexpr char where[] = "Cadmo::resetDataLog";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    if (version != dataLogVersion)
        return logError(vxBadArgument, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    std::vector<uint8_t> bits;
    return command(resetDataLogCommand, 0, frames::wordFrameBits, {}, bits, where);
}

int16_t Cadmo::getDataLog(int16_t version, Cadmo_DataLog *record)
{
    constexpr char where[] = "Cadmo::getDataLog";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    // A null record is refused as a bad argument rather than written.
    if (version != dataLogVersion || !record)
        return logError(vxBadArgument, where);
    // The simulation reports success and leaves the caller's record as it was.
    if (interfaceType_ == typeSimulation)
        return vxOK;
    // All transfers are collected before the record is touched, so a failed exchange leaves it
    // unchanged.
    std::vector<uint32_t> words;
    for (int t = 0; t < dataLogTransfers; ++t) {
        std::vector<uint8_t> bits;
        // The transfer number, 0 to 4, goes out in the header's block field.
        const int16_t result = command(
            readDataLogCommand, static_cast<uint16_t>(t), dataLogFrameBits, {}, bits, where);
        if (result != vxOK)
            return result;
        // Word j of transfer t ends up at index 101t + j, so the last word of transfer 4 is
        // words[504], the checksum.
        for (int j = 0; j < dataLogWordsPerTransfer; ++j)
            words.push_back(bitsOperations_->bitsToInt(
                bits.data() + frames::wordFrameHeaderBits + dataLogWordBits * j, dataLogWordBits));
    }
    // The sum can pass 32 bits, but unsigned wraparound keeps its low 24 bits right, and those are
    // all that is compared.
    uint32_t sum = 0;
    for (int i = 0; i < dataLogValues; ++i) {
        record->values[i] = static_cast<int32_t>(words[i]);
        sum += words[i];
    }
    // The record is already filled at this point, so after a checksum error it holds the values
    // that failed the test. Callers must go by the result code.
    if ((sum & dataLogMask) != words[dataLogValues])
        return logError(vxChecksumError, where);
    return vxOK;
}

int16_t Cadmo::getVcStart(int16_t *position)
{
    constexpr char where[] = "Cadmo::getVcStart";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    // Nowhere to put the position: refused as a bad argument.
    if (!position)
        return logError(vxBadArgument, where);
    // The simulation answers with the last position setVcStart accepted, or 0 if there was none.
    if (interfaceType_ == typeSimulation) {
        *position = heldVcStart_;
        return vxOK;
    }
    std::vector<uint8_t> bits;
    const int16_t result = command(getVcStartCommand, 0, frames::wordFrameBits, {}, bits, where);
    if (result != vxOK)
        return result;
    // The answer is forced into 0 to 31: a word of 40 gives 31, and 0xFFFF becomes -1 as int16_t
    // and gives 0.
    const auto n = static_cast<int16_t>(bitsOperations_->bitsToInt(
        bits.data() + frames::wordFrameHeaderBits, frames::dataWordBits));
    *position = n < 0 ? 0 : std::min<int16_t>(n, largestVcStart);
    return vxOK;
}

int16_t Cadmo::setVcStart(int16_t position)
{
    constexpr char where[] = "Cadmo::setVcStart";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    if (static_cast<uint16_t>(position) > largestVcStart)
        return logError(vxBadArgument, where);
    // Stored before the interface is looked at, because the simulated getVcStart reads it back.
    heldVcStart_ = position;
    if (interfaceType_ == typeSimulation)
        return vxOK;
    std::vector<uint8_t> bits;
    return command(
        setVcStartCommand, static_cast<uint16_t>(position), frames::wordFrameBits, {}, bits, where);
}

int16_t Cadmo::playTone(int16_t first, int16_t second, int16_t third)
{
    constexpr char where[] = "Cadmo::playTone";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    // For third the limit refuses just the negative values, since 32767 is the largest int16_t.
    if (static_cast<uint16_t>(first) > largestToneFirst
        || static_cast<uint16_t>(second) > largestToneSecond
        || static_cast<uint16_t>(third) > largestToneThird)
        return logError(vxBadArgument, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    std::vector<uint8_t> bits;
    // The three numbers travel as payload words 0 to 2 with a zero word after them; the header's
    // block field stays 0.
    const std::vector<uint32_t> payload = { static_cast<uint32_t>(first),
        static_cast<uint32_t>(second), static_cast<uint32_t>(third), 0 };
    return command(playToneCommand, 0, frames::wordFrameBits, payload, bits, where);
}

int16_t Cadmo::setValidationMode(int16_t mode)
{
    constexpr char where[] = "Cadmo::setValidationMode";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    if (static_cast<uint16_t>(mode) > 1)
        return logError(vxBadArgument, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    std::vector<uint8_t> bits;
    return command(
        validationModeCommand, static_cast<uint16_t>(mode), frames::wordFrameBits, {}, bits, where);
}

float *Cadmo::getFRArray(int16_t inputLevel)
{
    prepareModeller(true);
    return modeller().getFRArray(inputLevel);
}

int16_t Cadmo::autoFit(int16_t platformId, int16_t manId, const Cadmo_Target *target)
{
    constexpr char where[] = "Cadmo::autoFit";
    // A null target is refused with the bad arguments rather than copied.
    if (static_cast<uint16_t>(manId) > largestManfId || !isPlatformIdValid(platformId) || !target)
        return logError(vxBadArgument, where);
    // The order matters: the target has to be in the modeller before the fit runs, and the maps
    // are fetched after it.
    prepareModeller(true);
    modeller().setTarget(*target);
    modeller().autoFit(platformId, manId);
    takeFittedMaps();
    return vxOK;
}

int16_t Cadmo::autoFit2(int16_t option, const Cadmo_Target2 *target)
{
    constexpr char where[] = "Cadmo::autoFit2";
    // As in autoFit, a null target counts as a bad argument.
    if (static_cast<uint16_t>(option) > largestOption || !target)
        return logError(vxBadArgument, where);
    prepareModeller(true);
    modeller().setTarget2(*target);
    modeller().autoFit2(option);
    takeFittedMaps();
    return vxOK;
}

CadmoModeller &Cadmo::modeller() const
{
    // The cast is unchecked and relies on the constructor having put a CadmoModeller into
    // modeller_.
    return static_cast<CadmoModeller &>(*modeller_);
}

// Overwrites the stored configuration and programs with the modeller's, while storedMda_ stays.
// Nothing is sent to the chip here.
void Cadmo::takeFittedMaps()
{
    storedConfig_ = modeller_->getConfig();
    storedPrograms_ = modeller_->getParams();
}

int16_t Cadmo::command(uint16_t code, uint16_t data, uint16_t bitCount,
    const std::vector<uint32_t> &payload, std::vector<uint8_t> &bits, const char *where)
{
    // The array covers whole bytes because packing and unpacking work on whole bytes and may reach
    // up to 7 elements past bitCount. Clearing it also makes payload words that are not given go
    // out as zeros.
    bits.assign(static_cast<std::size_t>(frames::frameBytes(bitCount)) * 8, 0);
    // data fills the block field. In the 16-bit header with code 84, position 20 puts 4 in bits 4
    // to 7 and 1 in bit 15.
    bitsOperations_->buildCommand(bits.data(), code, data);
    // The caller must choose a bitCount that has room for every payload word.
    for (std::size_t w = 0; w < payload.size(); ++w)
        intToBits(bits.data() + frames::wordFrameDataBit(static_cast<int>(w)), payload[w],
            frames::dataWordBits);
    std::vector<uint8_t> reply;
    return exchange(bitCount, bits, reply, where);
}
