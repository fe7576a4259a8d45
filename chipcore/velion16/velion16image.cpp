/*
 * Translates between the named value maps and the bit image of a memory page, and decodes the
 * status header. The configuration and program methods walk the field tables of velion16layout, so
 * packing and unpacking use the same positions. Packing fills the image before a page is written,
 * and unpacking expects the wanted page to be in the image already.
 */
#include "chipcore/velion16/velion16.h"

#include <algorithm>

#include "chipcore/velion16/velion16layout.h"

namespace
{

constexpr int wordBits = 32;
constexpr int matrixGainSteps = 6;
constexpr int matrixGainTopCoarse = 7;

// Status header bits.
constexpr int mutedBit = 22;
// Three bits wide, so it ends at bit 24 + 1 = 25, right below the five bits of the volume
// position.
constexpr int liveProgramBit = 23;
constexpr int vcPositionBit = 26;
constexpr int checksumOkayBit = 31;

} // namespace

void Velion16::packConfigs()
{
    // The image holds one element per bit. Clearing it first stops bits of an earlier page from
    // surviving where no field writes.
    std::fill(imageBits_.begin(), imageBits_.begin() + wordBits * configPageWords, 0);
    for (const velion16layout::Field &f : velion16layout::configFields())
        packValue(static_cast<uint32_t>(storedConfig_[f.name]), f.word, f.bit, f.width);
}

void Velion16::unpackConfigs()
{
    for (const velion16layout::Field &f : velion16layout::configFields())
        storedConfig_[f.name] = static_cast<int32_t>(unpackValue(f.word, f.bit, f.width));
}

void Velion16::packParams(int program)
{
    using namespace velion16layout;
    std::fill(imageBits_.begin(), imageBits_.begin() + wordBits * programPageWords, 0);
    ParamsMap &values = storedPrograms_[program];
    for (const Field &f : programFields())
        packValue(static_cast<uint32_t>(values[f.name]), f.word, f.bit, f.width);
    // A gain of 20 gives q = 3, so the coarse part is 4 and the fine part 2. Only 0 to 47 fit: 47
    // gives coarse 0 and fine 5.
    const int32_t m = values["Matrix_Gain"];
    const int32_t q = m / matrixGainSteps;
    packValue(static_cast<uint32_t>(matrixGainTopCoarse - q), matrixGainWord, matrixGainCoarseBit,
        matrixGainPartWidth);
    packValue(static_cast<uint32_t>(m - matrixGainSteps * q), matrixGainWord, matrixGainFineBit,
        matrixGainPartWidth);
}

void Velion16::unpackParams(int program)
{
    using namespace velion16layout;
    ParamsMap &values = storedPrograms_[program];
    for (const Field &f : programFields())
        values[f.name] = static_cast<int32_t>(unpackValue(f.word, f.bit, f.width));
    // Reverses the split made by packParams: coarse 4 and fine 2 give 2 + 6 * (7 - 4) = 20.
    const int32_t coarse = static_cast<int32_t>(
        unpackValue(matrixGainWord, matrixGainCoarseBit, matrixGainPartWidth));
    const int32_t fine
        = static_cast<int32_t>(unpackValue(matrixGainWord, matrixGainFineBit, matrixGainPartWidth));
    values["Matrix_Gain"] = fine + matrixGainSteps * (matrixGainTopCoarse - coarse);
}

void Velion16::unpackStatus()
{
    const uint8_t *header = statusHeader_.data();
    status_["is_Muted"] = static_cast<int32_t>(unpackDataBitsValue(header, 0, mutedBit, 1));
    status_["Live_Program"]
        = static_cast<int32_t>(unpackDataBitsValue(header, 0, liveProgramBit, 3));
    status_["VC_Pos"] = static_cast<int32_t>(unpackDataBitsValue(header, 0, vcPositionBit, 5));
    status_["Checksum_Okay"]
        = static_cast<int32_t>(unpackDataBitsValue(header, 0, checksumOkayBit, 1));
    // These three come from the driver's own state, not from the header.
    status_["Active_Program"] = activeProgram_;
    status_["Interface_Type"] = interfaceType_;
    status_["Interface_Side"] = whichSide_;
}
