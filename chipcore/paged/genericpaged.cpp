/*
 * Moves an instrument's memory page by page, one page for each program and one for the
 * configuration, each followed by its own sum. imageBits_ holds a single page at a time, so a page
 * must be unpacked before the next is read and packed right before it is sent. The saved maps hold
 * the values of the last complete read or load, and loadUpdates compares the stored maps with them
 * to choose its pages. Answers to page reads, connection tests and activation also refresh the
 * status header and status map.
 */
#include "chipcore/paged/genericpaged.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "chipcore/errorcode.h"
#include "chipcore/frames.h"

namespace
{

constexpr uint16_t readPageCommand = 0;
constexpr uint16_t loadPageCommand = 1;
constexpr uint16_t activateCommand = 14;
constexpr int wordBits = frames::pagedWordBits;

uint32_t readField(const uint8_t *bits, int pos, int count)
{
    // More than 32 bits do not fit the result and read as 0. The caller must keep pos + count
    // within the bits it passes.
    if (count > 32)
        return 0;
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<uint32_t>(bits[pos + i] & 1) << i;
    return value;
}

} // namespace

GenericPaged::GenericPaged() = default;

GenericPaged::GenericPaged(const GenericPaged &other) = default;

GenericPaged &GenericPaged::operator=(const GenericPaged &other) = default;

GenericPaged::~GenericPaged() = default;

int16_t GenericPaged::testCheckSumMatchFlag(const uint8_t *reply)
{
    // Bit 0 of the fourth answer byte reports the match.
    return (reply[3] & 1) ? vxOK : vxChecksumError;
}

void GenericPaged::saveDataAfterSuccesfullReadOrLoad()
{
    // The maps are kept rather than the image, which holds only the page handled last and could
    // not serve loadUpdates for comparison.
    savedPrograms_ = storedPrograms_;
    savedConfig_ = storedConfig_;
}

uint16_t GenericPaged::replyChipId(const uint8_t *reply)
{
    return reply[1];
}

int16_t GenericPaged::transfer(const uint8_t *bits, uint16_t bitCount, uint8_t *reply)
{
    // The answer is as long as the frame, so reply needs room for this many bytes too.
    std::vector<uint8_t> bytes(frames::frameBytes(bitCount), 0);
    bitsOperations_->bitsToBytes(bits, bytes.data(), bitCount);
    return programmer_->readWrite(bitCount, bytes.data(), reply);
}

int16_t GenericPaged::checkChipReply(int16_t transferred, const uint8_t *reply, const char *where)
{
    return checkAnswer(transferred, replyChipId(reply), where);
}

// Tests run from general to specific: transfer and chip identity, then whether the chip suits this
// driver object, then the sum flag. An unsuitable chip is thus reported as such and not as a
// checksum error.
int16_t GenericPaged::checkFullReply(int16_t transferred, const uint8_t *reply, const char *where)
{
    const int16_t chip = checkChipReply(transferred, reply, where);
    if (chip != vxOK)
        return chip;
    if (!isInstrumentObjectMatching(replyChipId(reply)))
        return logError(vxWrongInstrumentObject, where);
    if (testCheckSumMatchFlag(reply) != vxOK)
        return logError(vxChecksumError, where);
    return vxOK;
}

int16_t GenericPaged::readPage(int32_t page, int32_t words)
{
    // Bounds the page before any buffer is sized from it; zero words pass.
    if (words < 0 || words > maxPageWords)
        return logError(vxBadArgument, "GenericPaged::readPage");
    const uint16_t frameBits = frames::pagedFrameBits(words);
    std::vector<uint8_t> frame(frameBits, 0);
    std::vector<uint8_t> reply(frames::frameBytes(frameBits), 0);
    bitsOperations_->buildCommand(frame.data(), readPageCommand, static_cast<uint16_t>(page));
    const int16_t transferred = transfer(frame.data(), frameBits, reply.data());
    if (transferred != vxOK)
        return logError(transferred, "GenericPaged::readPage");
    const uint16_t chipId = replyChipId(reply.data());
    const int16_t known = isValidKnownInstrument(chipId);
    if (known != vxOK)
        return known;
    const int16_t detected = isDetectedChipId(chipId);
    if (detected != vxOK)
        return detected;
    bitsOperations_->bytesToBits(frame.data(), reply.data(), frameBits);
    // The answer is split here: the leading bits are the status header, and the rest, sum
    // included, replaces the previous page at the start of imageBits_.
    std::copy(frame.begin(), frame.begin() + statusHeaderBits, statusHeader_.begin());
    std::copy(frame.begin() + statusHeaderBits, frame.end(), imageBits_.begin());
    // The sum sits in the word after the data: for a page of 8 words, words 0 to 7 are added and
    // compared with word 8. On a mismatch imageBits_ already holds the bad page, so callers must
    // not unpack after an error.
    if (calculateCheckSum_32bit(words) != unpackChecksum(words, 0, wordBits))
        return logError(vxChecksumError, "GenericPaged::readPage");
    fillStatusInfoFromHeader(reply.data());
    return vxOK;
}

int16_t GenericPaged::loadPage(int32_t page, int32_t words)
{
    if (words < 0 || words > maxPageWords)
        return logError(vxBadArgument, "GenericPaged::loadPage");
    // Written into the word just past the data, and before the copy below, so that the frame
    // carries the new sum.
    packValue(calculateCheckSum_32bit(words), words, 0, wordBits);
    const uint16_t frameBits = frames::pagedFrameBits(words);
    std::vector<uint8_t> frame(frameBits, 0);
    std::vector<uint8_t> reply(frames::frameBytes(frameBits), 0);
    bitsOperations_->buildCommand(frame.data(), loadPageCommand, static_cast<uint16_t>(page));
    std::copy(imageBits_.begin(), imageBits_.begin() + (frameBits - statusHeaderBits),
        frame.begin() + statusHeaderBits);
    const int16_t transferred = transfer(frame.data(), frameBits, reply.data());
    // The answer's flag tells whether the chip accepted the sum, so a damaged page surfaces here
    // as vxChecksumError.
    return checkFullReply(transferred, reply.data(), "GenericPaged::loadPage");
}

int16_t GenericPaged::statusExchange(uint16_t command, bool buildHeader, const char *where)
{
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    uint8_t frame[frames::commandFrameBits] = {};
    uint8_t reply[frames::frameBytes(frames::commandFrameBits)] = {};
    if (buildHeader)
        bitsOperations_->buildCommand(frame, command, 0);
    // The transfer runs as an argument, so reply is filled before checkFullReply looks at it.
    const int16_t checked
        = checkFullReply(transfer(frame, frames::commandFrameBits, reply), reply, where);
    if (checked != vxOK)
        return checked;
    // Only an answer that passed the checks may update the status; in simulation the status stays
    // as it was.
    fillStatusInfoFromHeader(reply);
    return vxOK;
}

int16_t GenericPaged::connected()
{
    // The connection test is a frame of zeros; the chip answers with its status.
    return statusExchange(0, false, "GenericPaged::connected");
}

int16_t GenericPaged::activate()
{
    return statusExchange(activateCommand, true, "GenericPaged::activate");
}

int16_t GenericPaged::readPrograms()
{
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, "GenericPaged::readPrograms");
    if (interfaceType_ == typeSimulation)
        return vxOK;
    for (int p = 0; p < numberOfPrograms_; ++p) {
        const int16_t result = readPage(p, wordsPerProgramPage_);
        if (result != vxOK)
            return result;
        // Must run before the next readPage reuses imageBits_. If a later page fails, the programs
        // unpacked so far keep their new values.
        unpackParams(p);
    }
    return vxOK;
}

int16_t GenericPaged::readConfigs()
{
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, "GenericPaged::readConfigs");
    if (interfaceType_ == typeSimulation)
        return vxOK;
    const int16_t result = readPage(configPage, wordsPerConfigPage_);
    // The configuration is unpacked only from a page that passed its checks.
    if (result == vxOK)
        unpackConfigs();
    return result;
}

int16_t GenericPaged::loadPrograms()
{
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, "GenericPaged::loadPrograms");
    if (interfaceType_ == typeSimulation)
        return vxOK;
    for (int p = 0; p < numberOfPrograms_; ++p) {
        // Fills the imageBits_ that loadPage sends, so the two calls must stay paired within each
        // pass.
        packParams(p);
        const int16_t result = loadPage(p, wordsPerProgramPage_);
        if (result != vxOK)
            return result;
    }
    // Ends with a connection test, so success also means that the instrument still answers and
    // that its status is fresh.
    return connected();
}

int16_t GenericPaged::loadConfigs()
{
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, "GenericPaged::loadConfigs");
    if (interfaceType_ == typeSimulation)
        return vxOK;
    packConfigs();
    const int16_t result = loadPage(configPage, wordsPerConfigPage_);
    if (result != vxOK)
        return result;
    return connected();
}

int16_t GenericPaged::read()
{
    if (interfaceType_ == typeSimulation) {
        // Nothing is transferred, but the driver counts as read, which lets loadUpdates past its
        // first check.
        deviceRead_ = true;
        return vxOK;
    }
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, "GenericPaged::read");
    int16_t result = readPrograms();
    if (result != vxOK)
        return result;
    result = readConfigs();
    if (result != vxOK)
        return result;
    // Set only after both the programs and the configuration have arrived; a read that fails
    // midway returns earlier and leaves the flag and the saved maps alone.
    deviceRead_ = true;
    saveDataAfterSuccesfullReadOrLoad();
    return vxOK;
}

int16_t GenericPaged::load()
{
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, "GenericPaged::load");
    if (interfaceType_ == typeSimulation)
        return vxOK;
    int16_t result = loadPrograms();
    // The configuration is sent only when every program page went through.
    if (result == vxOK)
        result = loadConfigs();
    if (result != vxOK)
        return result;
    // The instrument takes the new image either way; a failed activation is only
    // logged.
    activate();
    saveDataAfterSuccesfullReadOrLoad();
    return vxOK;
}

int16_t GenericPaged::lock()
{
    return vxswMethodNotSupported;
}

bool GenericPaged::programChanged(int program)
{
    const auto saved = savedPrograms_.find(program);
    // With no saved copy there is nothing to compare, and the program counts as unchanged.
    if (saved == savedPrograms_.end())
        return false;
    ParamsMap &stored = storedPrograms_[program];
    // Goes by the saved names: a name found only in the stored map does not count as a change,
    // while a saved name missing there is added as 0 and compared as 0.
    for (const auto &entry : saved->second)
        if (stored[entry.first] != entry.second)
            return true;
    return false;
}

bool GenericPaged::configChanged()
{
    // Compares by saved names as programChanged does, so an empty saved map means no change.
    for (const auto &entry : savedConfig_)
        if (storedConfig_[entry.first] != entry.second)
            return true;
    return false;
}

int16_t GenericPaged::loadUpdates()
{
    static const char where[] = "GenericPaged::loadUpdates";
    // Tested ahead of the interface type, so an unread driver gets vxNotRead even without a
    // programmer.
    if (!deviceRead_)
        return logError(vxNotRead, where);
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    for (int p = 0; p < numberOfPrograms_; ++p) {
        if (!programChanged(p))
            continue;
        // If only program 1 differs, page 1 is the only program page packed and sent.
        packParams(p);
        // A failure returns before the saved maps are renewed, so the next call sends all changed
        // pages again, even those already taken.
        const int16_t result = loadPage(p, wordsPerProgramPage_);
        if (result != vxOK)
            return logError(result, where);
    }
    if (configChanged()) {
        const int16_t result = loadConfigs();
        if (result != vxOK)
            return logError(result, where);
    }
    // loadConfigs makes its own connection test, but the program pages above do not, so it is made
    // here in every case, even when nothing changed.
    const int16_t result = connected();
    if (result != vxOK)
        return logError(result, where);
    // The result is dropped, as in load.
    activate();
    saveDataAfterSuccesfullReadOrLoad();
    return vxOK;
}

void GenericPaged::logStatusParams(std::string title, bool toFile)
{
    logStringIntParams(std::move(title), status_, toFile);
}

ParamsMap GenericPaged::getStatus() const
{
    return status_;
}

void GenericPaged::fillStatusInfoFromHeader(const uint8_t *reply)
{
    // The header bits have to be in place before unpackStatus, which is handed no data of its own.
    bitsOperations_->bytesToBits(statusHeader_.data(), reply, statusHeaderBits);
    unpackStatus();
}

void GenericPaged::updateMapStatusParameter(const std::string &name, int32_t value)
{
    status_[name] = value;
}

uint32_t GenericPaged::unpackValue(int word, int bit, int count) const
{
    // bit counts from the low end of the word, and the field must lie within the image.
    return readField(imageBits_.data(), wordBits * word + bit, count);
}

void GenericPaged::packValue(uint32_t value, int word, int bit, uint16_t count)
{
    intToBits(imageBits_.data() + wordBits * word + bit, value, count);
}

uint32_t GenericPaged::unpackChecksum(int word, int bit, int count) const
{
    return unpackValue(word, bit, count);
}

uint32_t GenericPaged::unpackDataBitsValue(const uint8_t *bits, int word, int bit, int count)
{
    // Applies the layout of unpackValue to a caller's bits instead of imageBits_.
    return readField(bits, wordBits * word + bit, count);
}

uint32_t GenericPaged::calculateCheckSum_32bit(int words) const
{
    // Wraps at 32 bits, so 0xFFFFFFFF + 3 gives 2; a page of zero words sums to 0.
    uint32_t sum = 0;
    for (int w = 0; w < words; ++w)
        sum += unpackValue(w, 0, wordBits);
    return sum;
}
