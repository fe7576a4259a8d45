/*
 * Carries a chip's memory image between the instrument and the stored maps, with imageBits_ as the
 * working copy that the packers and unpackers share. A read gathers its blocks in a local image
 * and replaces the working copy only once the sum agrees; a load packs the maps over the working
 * copy, renews the sum and sends blocks. savedImage_ remembers the loadable blocks as last read or
 * sent, and loadUpdates compares against it. The block counts, program positions and bit
 * operations used throughout come from setFamily.
 */
#include "chipcore/packed/genericpacked.h"

#include <algorithm>
#include <memory>
#include <string>

#include "chipcore/bitsoperations16.h"
#include "chipcore/errorcode.h"
#include "chipcore/frames.h"

namespace
{

constexpr uint16_t readCommand = 0;
constexpr uint16_t loadCommand = 1;
constexpr uint16_t lockCommand = 2;
// The lock frame's data word 0: bits 17 and 18 of the frame.
constexpr uint32_t lockData = 6;
constexpr int beqFieldBits = 4;
constexpr int wordBits = 16;
constexpr int matrixPartBits = 3;
constexpr int32_t matrixFineSteps = 6;
constexpr int32_t matrixGainOffset = 42;
constexpr int32_t matrixGainMaximum = 47;

std::string beqName(int band)
{
    return "BEQ" + std::to_string(band) + "_gain";
}

std::vector<uint8_t> wordFrame()
{
    return std::vector<uint8_t>(frames::wordFrameBits, 0);
}

} // namespace

GenericPacked::GenericPacked() = default;

GenericPacked::GenericPacked(const GenericPacked &other) = default;

GenericPacked &GenericPacked::operator=(const GenericPacked &other) = default;

GenericPacked::~GenericPacked() = default;

int16_t GenericPacked::read()
{
    constexpr char where[] = "GenericPacked::read";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    // Starting from the current image keeps the bits beyond the blocks read as they are.
    Image received = imageBits_;
    std::vector<uint8_t> frame = wordFrame();
    std::vector<uint8_t> reply;
    // The data bits of each read frame are those of the previous answer.
    for (int b = 0; b < blocksToRead_; ++b) {
        // Rebuilt for every block, because exchange overwrites the frame with the answer, header
        // included.
        bitsOperations_->buildCommand(frame.data(), readCommand, static_cast<uint16_t>(b));
        const int16_t result = exchange(frames::wordFrameBits, frame, reply, where);
        if (result != vxOK)
            return result;
        // Drops the answer's header; block b fills image bits 64b to 64b + 63, so block 2 starts
        // at bit 128.
        std::copy_n(frame.begin() + frames::wordFrameHeaderBits, blockBits,
            received.begin() + blockBits * b);
    }
    // An image whose sum fails is not unpacked: the maps and the image keep the
    // last good read, so a later write cannot carry the damaged values back.
    if (imageSum(received, sumWord()) != imageWord(received, sumWord()))
        return logError(vxChecksumError, where);
    // Has to precede unpackImage, whose fields are taken from imageBits_ and not from the local
    // copy.
    imageBits_ = received;
    unpackImage();
    deviceRead_ = true;
    saveDataAfterSuccesfullReadOrLoad();
    return vxOK;
}

int16_t GenericPacked::load()
{
    constexpr char where[] = "GenericPacked::load";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    // Before a read the image bits that no packer writes are unknown, and they
    // are not sent into the instrument.
    if (!deviceRead_)
        return logError(vxNotRead, where);
    // Packs over the image that was read, so bits outside the packed fields go back as they came.
    packImage();
    return sendBlocks(false, where);
}

int16_t GenericPacked::loadUpdates()
{
    constexpr char where[] = "GenericPacked::loadUpdates";
    if (!deviceRead_)
        return logError(vxNotRead, where);
    packImage();
    // A change that alters the sum also alters the last loaded block, which holds the sum word, so
    // that block follows the changed ones.
    return sendBlocks(true, where);
}

int16_t GenericPacked::lock()
{
    constexpr char where[] = "GenericPacked::lock";
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, where);
    if (interfaceType_ == typeSimulation)
        return vxOK;
    std::vector<uint8_t> frame = wordFrame();
    std::vector<uint8_t> reply;
    bitsOperations_->buildCommand(frame.data(), lockCommand, 0);
    // 6 is binary 110: bits 1 and 2 of the data word, which after the 16 header bits are frame
    // bits 17 and 18.
    intToBits(frame.data() + frames::wordFrameHeaderBits, lockData, frames::dataWordBits);
    const int16_t result = exchange(frames::wordFrameBits, frame, reply, where);
    if (result != vxOK)
        return result;
    // exchange vouches only for the transfer and the chip's identity, so the flag is tested
    // separately on the raw answer bytes.
    return testCheckSumMatchFlag(reply.data());
}

void GenericPacked::setFamily(const PackedFamily &family)
{
    numberOfPrograms_ = family.programs;
    firstProgramBit_ = family.firstProgramBit;
    bitsPerProgram_ = family.bitsPerProgram;
    configBaseBit_ = family.configBaseBit;
    blocksToRead_ = family.blocksToRead;
    blocksToLoad_ = family.blocksToLoad;
    bitsOperations_ = std::make_shared<BitsOperations_16>(family.commandCode);
    chipId_ = family.chipId;
    ampTypeObject_ = family.ampType;
    defaultPlatformId_ = family.platformId;
    platformId_ = family.platformId;
}

void GenericPacked::prepareModeller(bool withMda)
{
    modeller_->setConfigAndParams(storedConfig_, storedPrograms_);
    if (withMda)
        modeller_->setMda(storedMda_);
    // The responses go in as addresses of this driver's arrays, while the maps went in as copies;
    // a later map change reaches the modeller only through another call.
    modeller_->setInputs(
        micResponse_.data(), recResponse_.data(), activeProgram_, recSaturation_, platformId_);
}

void GenericPacked::saveDataAfterSuccesfullReadOrLoad()
{
    // Blocks that are read but not loaded are left out, as sendBlocks never compares them.
    std::copy_n(imageBits_.begin(), blockBits * blocksToLoad_, savedImage_.begin());
}

void GenericPacked::unpackContiguousBEQs(int32_t startBit, int32_t program)
{
    ParamsMap &values = storedPrograms_[program];
    // Bands count from 1 and offsets from 0: BEQ3_gain takes the four bits from startBit + 8 and
    // so reads 0 to 15.
    for (int n = 1; n <= numberOfBeqBands_; ++n)
        values[beqName(n)]
            = static_cast<int32_t>(unpackValue(startBit + beqFieldBits * (n - 1), beqFieldBits));
}

void GenericPacked::packContiguousBEQs(int32_t startBit, int32_t program)
{
    ParamsMap &values = storedPrograms_[program];
    // A band missing from the map is added as 0, and a value above 15 loses its high bits: 17
    // would be packed as 1.
    for (int n = 1; n <= numberOfBeqBands_; ++n)
        packValue(static_cast<uint32_t>(values[beqName(n)]), startBit + beqFieldBits * (n - 1),
            beqFieldBits);
}

uint32_t GenericPacked::unpackValue(int32_t startBit, int32_t count) const
{
    // A range outside the image reads as 0, which the caller cannot tell from a field of zeros. A
    // count of 32 is allowed, since the highest shift is then 31.
    if (count < 0 || count > 32 || startBit < 0 || startBit + count > imageBitCount)
        return 0;
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<uint32_t>(imageBits_[startBit + i] & 1u) << i;
    return value;
}

void GenericPacked::packValue(uint32_t value, int32_t startBit, int32_t count)
{
    // A count of -1 becomes 65535 in the cast and is refused along with counts above 32; a refused
    // field leaves the image untouched.
    if (static_cast<uint16_t>(count) > 32 || startBit < 0 || startBit + count > imageBitCount)
        return;
    for (int i = 0; i < count; ++i)
        imageBits_[startBit + i] = static_cast<uint8_t>((value >> i) & 1u);
}

void GenericPacked::unpackFields(
    const std::vector<PackedField> &fields, int32_t base, ParamsMap &values) const
{
    for (const PackedField &f : fields)
        values[f.name] = static_cast<int32_t>(unpackValue(base + f.offset, f.width));
}

void GenericPacked::packFields(
    const std::vector<PackedField> &fields, int32_t base, ParamsMap &values)
{
    for (const PackedField &f : fields)
        packValue(static_cast<uint32_t>(values[f.name]), base + f.offset, f.width);
}

int32_t GenericPacked::unpackMatrixGain(int32_t fineBit) const
{
    const int32_t fine = static_cast<int32_t>(unpackValue(fineBit, matrixPartBits));
    const int32_t coarse
        = static_cast<int32_t>(unpackValue(fineBit + matrixPartBits, matrixPartBits));
    // Fine 2 and coarse 5 give 2 - 30 + 42 = 14, and the largest regular value is fine 5 with
    // coarse 0, which gives 47.
    return fine - matrixFineSteps * coarse + matrixGainOffset;
}

void GenericPacked::packMatrixGain(int32_t value, int32_t fineBit)
{
    // Held to 0..47: outside it the split coding would wrap round to a wrong attenuation.
    const int32_t m = std::clamp<int32_t>(value, 0, matrixGainMaximum);
    // 20 is stored as fine 2 and coarse 7 - 3 = 4, and reads back as 2 - 24 + 42 = 20. Unclamped,
    // 48 would need coarse -1, whose low three bits are 7.
    packValue(static_cast<uint32_t>(m % matrixFineSteps), fineBit, matrixPartBits);
    packValue(
        static_cast<uint32_t>(7 - m / matrixFineSteps), fineBit + matrixPartBits, matrixPartBits);
}

uint16_t GenericPacked::calculateCheckSum() const
{
    return imageSum(imageBits_, sumWord());
}

uint16_t GenericPacked::readCheckSum() const
{
    return imageWord(imageBits_, sumWord());
}

// Works in place: on success bits holds the unpacked answer, on failure it still holds the frame
// that was sent.
int16_t GenericPacked::exchange(
    uint16_t bitCount, std::vector<uint8_t> &bits, std::vector<uint8_t> &reply, const char *where)
{
    std::vector<uint8_t> sent(frames::frameBytes(bitCount), 0);
    reply.assign(sent.size(), 0);
    bitsOperations_->bitsToBytes(bits.data(), sent.data(), bitCount);
    const int16_t exchanged = programmer_->readWrite(bitCount, sent.data(), reply.data());
    // The identity byte is read even after a failed transfer, so the frame must be at least two
    // bytes long; the zero fill above gives that byte a defined value.
    const int16_t checked = checkAnswer(exchanged, reply[1], where);
    if (checked != vxOK)
        return checked;
    bitsOperations_->bytesToBits(bits.data(), reply.data(), bitCount);
    return vxOK;
}

int16_t GenericPacked::sendBlocks(bool onlyChanged, const char *where)
{
    std::vector<uint8_t> reply;
    for (int b = 0; b < blocksToLoad_; ++b) {
        const auto first = imageBits_.begin() + blockBits * b;
        if (onlyChanged
            && std::equal(first, first + blockBits, savedImage_.begin() + blockBits * b))
            continue;
        // A fresh frame for each block, since the last one now holds an answer.
        std::vector<uint8_t> frame = wordFrame();
        bitsOperations_->buildCommand(frame.data(), loadCommand, static_cast<uint16_t>(b));
        std::copy_n(first, blockBits, frame.begin() + frames::wordFrameHeaderBits);
        const int16_t result = exchange(frames::wordFrameBits, frame, reply, where);
        if (result != vxOK)
            return result;
    }
    // Reached only when no block failed. After a failure savedImage_ stays as it was, so the next
    // loadUpdates sends again even the changed blocks that had gone through.
    saveDataAfterSuccesfullReadOrLoad();
    return vxOK;
}

void GenericPacked::packImage()
{
    for (int p = 0; p < numberOfPrograms_; ++p) {
        const int32_t start = firstProgramBit_ + p * bitsPerProgram_;
        packContiguousBEQs(start, p);
        packAmpSpecificParams(start, p);
    }
    packConfigs();
    packMda();
    // Must come last, because the sum covers the fields packed above; a field packed after it
    // would leave the sum stale.
    packValue(calculateCheckSum(), wordBits * sumWord(), wordBits);
}

void GenericPacked::unpackImage()
{
    for (int p = 0; p < numberOfPrograms_; ++p) {
        const int32_t start = firstProgramBit_ + p * bitsPerProgram_;
        unpackContiguousBEQs(start, p);
        unpackAmpSpecificParams(start, p);
    }
    unpackConfigs();
    unpackMda();
}

int GenericPacked::sumWord() const
{
    // A 64-bit block holds four 16-bit words and the sum is the last of them: with 10 loaded
    // blocks it is word 39, at bits 624 to 639.
    return 4 * blocksToLoad_ - 1;
}

uint16_t GenericPacked::imageSum(const Image &image, int sumWord)
{
    uint16_t sum = 0;
    // Stops short of the sum word, so the sum never includes itself. It wraps at 16 bits: 0xFFFF +
    // 2 gives 1.
    for (int j = 0; j < sumWord; ++j)
        sum = static_cast<uint16_t>(sum + imageWord(image, j));
    return sum;
}

uint16_t GenericPacked::imageWord(const Image &image, int word)
{
    uint16_t value = 0;
    for (int i = 0; i < wordBits; ++i)
        value = static_cast<uint16_t>(value | ((image[wordBits * word + i] & 1u) << i));
    return value;
}
