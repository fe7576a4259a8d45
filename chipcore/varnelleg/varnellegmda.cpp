// The VarnellEG manufacturer data area: the MDA map comes from detection; setMda
// guards the identity and the calibration values; loadMda and lockMda write the
// 256-bit MDA image in four 80-bit frames and make it permanent.

#include <algorithm>
#include <cstddef>

#include "chipcore/errorcode.h"
#include "chipcore/frames.h"
#include "chipcore/librarysettings.h"
#include "chipcore/varnelleg/varnelleg.h"
#include "chipcore/varnelleg/varnelleglayout.h"

namespace
{

constexpr uint16_t mdaLoadCommand = 11;
constexpr uint16_t mdaLockCommand = 12;
constexpr int mdaBlockCount = 4;
constexpr int mdaBlockBits = 64;
// Data bits 1 and 2 of the lock frame, as in the image lock.
constexpr int lockDataBits[] = { 1, 2 };

// Never changed by setMda; and changed only with the write guard.
const char *const identityKeys[] = { "Platform_ID", "AlgVer_Major", "AlgVer_Minor" };
const char *const guardedKeys[] = { "reserved1", "reserved2", "MANF_ID" };

// The values as they come back: their low 16 bits, as signed numbers.
template <size_t N> ParamsMap keptValues(ParamsMap &mda, const char *const (&keys)[N])
{
    ParamsMap kept;
    for (const char *key : keys)
        kept[key] = static_cast<int16_t>(mda[key]);
    return kept;
}

void putBack(ParamsMap &mda, const ParamsMap &kept)
{
    for (const auto &entry : kept)
        mda[entry.first] = entry.second;
}

int32_t detected(const DetectionInfoMap &map, const char *key)
{
    const auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

} // namespace

int16_t VarnellEG::setMda(ParamsMap mda, int32_t passcode)
{
    const ParamsMap identity = keptValues(storedMda_, identityKeys);
    const ParamsMap calibration = keptValues(storedMda_, guardedKeys);
    const int16_t result = Chipcore::setMda(mda, passcode);
    // The guard is checked once and never kept, so that no map read back shows it.
    const bool guarded = LibrarySettings::carriesWriteGuard(storedMda_);
    storedMda_["test"] = 0;
    if (!guarded)
        putBack(storedMda_, calibration);
    putBack(storedMda_, identity);
    return result;
}

uint16_t VarnellEG::calculateMdaCheckSum()
{
    uint16_t sum = 0;
    for (const PackedField &f : varnelleglayout::mdaFields())
        sum = static_cast<uint16_t>(sum + static_cast<uint16_t>(storedMda_[f.name]));
    return sum;
}

void VarnellEG::packMda()
{
    std::fill(mdaImage_.begin(), mdaImage_.begin() + mdaBlockCount * mdaBlockBits, 0);
    for (const PackedField &f : varnelleglayout::mdaFields())
        intToBits(mdaImage_.data() + f.offset, static_cast<uint16_t>(storedMda_[f.name]), f.width);
    const PackedField &sum = varnelleglayout::mdaChecksum;
    intToBits(mdaImage_.data() + sum.offset, calculateMdaCheckSum(), sum.width);
}

void VarnellEG::unpackMda()
{
    mdaFromDetection_ = ampTypeDetected_ == typeVarnellEg && detectionInfo_.count("MANF_ID") != 0;
    for (const char *key : varnelleglayout::detectedMdaKeys())
        storedMda_[key] = detected(detectionInfo_, key);
    storedMda_["test"] = 0;
}

int16_t VarnellEG::readMda()
{
    const int16_t result = detect();
    unpackMda();
    return result;
}

bool VarnellEG::mdaWriteSettled(const char *where, int16_t &result)
{
    if (interfaceType_ == typeNone) {
        result = logError(vxNoProgrammer, where);
        return true;
    }
    if (interfaceType_ == typeSimulation) {
        result = vxOK;
        return true;
    }
    // The MDA map is written whole: without a read of this instrument it holds
    // defaults that would replace the instrument's own values.
    if (!deviceRead_ || !mdaFromDetection_) {
        result = logError(vxNotRead, where);
        return true;
    }
    return false;
}

int16_t VarnellEG::sendMdaFrame(uint16_t command, uint16_t block, const uint8_t *data,
    std::vector<uint8_t> &reply, const char *where)
{
    std::vector<uint8_t> frame(frames::wordFrameBits, 0);
    bitsOperations_->buildCommand(frame.data(), command, block);
    std::copy_n(data, mdaBlockBits, frame.begin() + frames::wordFrameHeaderBits);
    return exchange(frames::wordFrameBits, frame, reply, where);
}

int16_t VarnellEG::loadMda()
{
    constexpr char where[] = "VarnellEG::loadMda";
    int16_t result = vxOK;
    if (mdaWriteSettled(where, result))
        return result;
    packMda();
    std::vector<uint8_t> reply;
    for (int b = 0; b < mdaBlockCount; ++b) {
        result = sendMdaFrame(mdaLoadCommand, static_cast<uint16_t>(b),
            mdaImage_.data() + mdaBlockBits * b, reply, where);
        if (result != vxOK)
            return result;
    }
    return vxOK;
}

int16_t VarnellEG::lockMda()
{
    constexpr char where[] = "VarnellEG::lockMda";
    int16_t result = vxOK;
    if (mdaWriteSettled(where, result))
        return result;
    uint8_t data[mdaBlockBits] = {};
    for (int bit : lockDataBits)
        data[bit] = 1;
    std::vector<uint8_t> reply;
    result = sendMdaFrame(mdaLockCommand, 0, data, reply, where);
    if (result != vxOK)
        return result;
    // The instrument confirms the burn as it does for the image lock; without
    // that, a failed burn would pass for a kept MDA.
    return testCheckSumMatchFlag(reply.data());
}
