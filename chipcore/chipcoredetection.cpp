// Detection of an instrument of any known family, the chip checks every device
// operation uses, and the identity accessors.

#include <algorithm>
#include <iterator>

#include "chipcore/bitsoperations16.h"
#include "chipcore/bitsoperations32.h"
#include "chipcore/chipcore.h"
#include "chipcore/detectionlayout.h"
#include "chipcore/errorcode.h"
#include "chipcore/familytables.h"
#include "chipcore/frames.h"

namespace
{

constexpr char detectWhere[] = "Chipcore::detect";
constexpr uint16_t detectionCommand = 4;
constexpr uint16_t connectionCommand = 8;
// The highest manufacturer number accepted; 2048 itself passes.
constexpr uint16_t maxManfId = 2048;
// One tenth to ten times the default receiver saturation.
constexpr float minRecSaturation = 88388.3f;
constexpr float maxRecSaturation = 8838830.0f;
constexpr int velion16MdaWords = 10;
constexpr uint16_t velion16MdaWordBit = 128;
constexpr int velion16SumWords = 8;
constexpr int velion4Frames = 2;
constexpr int velion4SumWords = 10;
constexpr int miravoFirstMajor = 4;
// The detection answers laid end to end; the two 176-bit answers are the longest.
constexpr int detectionBufferBits = velion4Frames * frames::longDetectionFrameBits;

// A missing key reads as 0 and is not inserted, which lets the checksum add up entries that a
// family's layout may not have.
int32_t entry(const DetectionInfoMap &map, const char *key)
{
    const auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

bool hasEntry(const DetectionInfoMap &map, const char *key)
{
    return map.count(key) != 0;
}

std::string reserveKey(const char *prefix, int n)
{
    return prefix + std::to_string(n);
}

uint16_t lowByte(int32_t value)
{
    return static_cast<uint16_t>(value & 0xFF);
}

// Chipcore's parsers in the order of familytables::DetectionParse.
using Parser = void (Chipcore::*)(const uint8_t *);
// Indexed by the numeric value of DetectionParse, so a new kind needs its parser at the same
// position. The assertion below compares only the number of entries, not their order.
constexpr Parser parsers[] = {
    &Chipcore::parseDetectionDataVelion4_6,
    &Chipcore::parseDetectionDataVelion16,
    &Chipcore::parseDetectionDataCadmoVelion8,
    &Chipcore::parseDetectionDataVX3,
    &Chipcore::parseDetectionDataVO1_DO2,
    &Chipcore::parseDetectionDataTarnFamily,
    &Chipcore::parseDetectionDataVarnellEG,
};
static_assert(
    std::size(parsers) == static_cast<size_t>(familytables::DetectionParse::varnellEG) + 1,
    "a parser for every kind");

} // namespace

// Works in two stages. A probe frame finds out which chip answers, then readDetectionData reads
// the full identity with the frame format of that chip's family. Simulation skips both and reports
// the driver's own type as detected.
int16_t Chipcore::detect()
{
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, detectWhere);
    platformId_ = defaultPlatformId_;
    if (interfaceType_ == typeSimulation) {
        ampTypeDetected_ = static_cast<int16_t>(ampTypeObject_);
        return vxOK;
    }
    // Forgotten first, so a failed calibration does not leave the type of an earlier instrument
    // standing.
    ampTypeDetected_ = typeUnknown;
    if (interfaceType_ == typeProxel) {
        const int16_t calibrated = ProxelCalibrateTiming();
        if (calibrated != vxOK) {
            detectionInfo_.clear();
            return logError(calibrated, detectWhere);
        }
    }
    const uint8_t probe[frames::frameBytes(frames::detectionProbeBits)] = {};
    uint8_t answer[frames::frameBytes(frames::detectionProbeBits)] = {};
    const int16_t exchanged = programmer_->readWrite(frames::detectionProbeBits, probe, answer);
    // The second byte of an answer holds the chip id; the later frames are checked by the same
    // byte.
    const uint16_t chip = answer[1];
    // Has to run before checkAnswer, which compares the answer with chipId_. For a known chip this
    // call has just stored that id, so the probe cannot fail as a wrong instrument; an unknown
    // chip is refused by the table check.
    setDetectedAmpTypeAndChipId(chip);
    const int16_t checked = checkAnswer(exchanged, chip, detectWhere);
    if (checked != vxOK)
        return checked;
    // Entries of an earlier family must go before parsing: calculateDetectChecksum adds reserved1,
    // reserved2 and reserved3 whenever they are present, so a leftover one would spoil the sum.
    detectionInfo_.clear();
    return readDetectionData();
}

// The order matters: the chip id means something only after a good exchange, and an unknown chip
// is reported as no instrument rather than as the wrong one. isValidKnownInstrument queues its own
// text, so its code is passed on without a second line.
int16_t Chipcore::checkAnswer(int16_t exchange, uint16_t chipId, const char *where)
{
    if (exchange != vxOK)
        return logError(exchange, where);
    const int16_t known = isValidKnownInstrument(chipId);
    if (known != vxOK)
        return known;
    if (chipId != chipId_)
        return logError(vxWrongInstrument, where);
    return vxOK;
}

int16_t Chipcore::readDetectionData()
{
    const familytables::DetectionRow &row = familytables::detectionRow(ampTypeDetected_);
    // The frames are built with the code of the detected type, not with the driver's own bit
    // operations, so a driver can identify an instrument of another family.
    const uint16_t code = ampCodeTable_[ampTypeDetected_];
    std::unique_ptr<BitsOperations> ops;
    if (row.wideBits)
        ops = std::make_unique<BitsOperations_32>(code);
    else
        ops = std::make_unique<BitsOperations_16>(code);
    // These bit operations are new, so they need the same packing choice that setIntefaceType
    // makes for the driver's own.
    if (interfaceType_ == typeNoahlink)
        ops->setNLBitsPacker();

    // Holds one bit per byte, with the answers end to end; frameBits times frameCount of any table
    // row must fit in it.
    uint8_t buffer[detectionBufferBits] = {};
    const int16_t read = readDetectionFrames(*ops, row.frameBits, row.frameCount, buffer);
    if (read != vxOK)
        return read;
    const Parser parse = parsers[static_cast<int>(row.parse)];
    // This kind is checked on the raw bits before parsing, because its parser also writes
    // storedMda_; a damaged answer therefore leaves the stored MDA values alone. The other kinds
    // parse first, since parsing sets detectChecksum_ and the entries that calculateDetectChecksum
    // adds up.
    if (row.sum == familytables::DetectionSum::pagedWords) {
        const DetectionField &stored = DetectionLayout::velion16().checksum;
        const int16_t compared = checkDetectionChecksum(
            calculateDetectChecksumVelion16(buffer), field(buffer, stored.pos, stored.width));
        if (compared == vxOK)
            (this->*parse)(buffer);
        return compared;
    }
    (this->*parse)(buffer);
    if (row.sum == familytables::DetectionSum::answerWords)
        return checkDetectionChecksum(calculateDetectChecksumVelion4(buffer), detectChecksum_);
    // Parsing may have refined ampTypeDetected_, so the sum follows the table row of the refined
    // type, which need not be the row fetched above.
    return checkDetectionChecksum(calculateDetectChecksum(), detectChecksum_);
}

int16_t Chipcore::readDetectionFrames(
    BitsOperations &ops, uint16_t frameBits, int frameCount, uint8_t *buffer)
{
    // One frame array carries every frame out and its answer back: from the second
    // frame on, the data bits sent are those of the previous answer.
    uint8_t frame[frames::pagedDetectionFrameBits] = {};
    uint8_t sent[frames::frameBytes(frames::pagedDetectionFrameBits)] = {};
    uint8_t answer[frames::frameBytes(frames::pagedDetectionFrameBits)] = {};
    for (int i = 0; i < frameCount; ++i) {
        // The frame's index goes out as the block number, so the answers arrive in the order in
        // which the buffer stores them.
        ops.buildCommand(frame, detectionCommand, static_cast<uint16_t>(i));
        ops.bitsToBytes(frame, sent, frameBits);
        // Emptied for each exchange, so bytes of the previous answer, its chip id among them,
        // cannot pass for new ones.
        std::fill(std::begin(answer), std::end(answer), 0);
        const int16_t exchanged = programmer_->readWrite(frameBits, sent, answer);
        const int16_t checked = checkAnswer(exchanged, answer[1], detectWhere);
        if (checked != vxOK)
            return checked;
        ops.bytesToBits(frame, answer, frameBits);
        // Answer i starts at i * frameBits: with two 176-bit frames, the second fills 176 to 351.
        std::copy(frame, frame + frameBits, buffer + i * frameBits);
    }
    return vxOK;
}

// A mismatch empties detectionInfo_, so getDetectionInfo does not hand out values that failed the
// check. The platform id and detected type set by the parser stay.
int16_t Chipcore::checkDetectionChecksum(uint32_t computed, uint32_t stored)
{
    if (computed == stored)
        return vxOK;
    detectionInfo_.clear();
    return logError(vxChecksumError, detectWhere);
}

// Reads with the driver's bitsOperations_, which the base constructor leaves empty; a chip driver
// has to set it before it detects or parses.
uint32_t Chipcore::field(const uint8_t *bits, uint16_t pos, uint16_t width) const
{
    return bitsOperations_->bitsToInt(bits + pos, width);
}

void Chipcore::parseWithLayout(const uint8_t *buffer, const DetectionLayout &layout)
{
    for (const DetectionField &f : layout.fields)
        detectionInfo_[f.key] = static_cast<int32_t>(field(buffer, f.pos, f.width));
    // A layout without a Platform_ID field gives platform 0 here, since the lookup adds the
    // missing key with 0.
    platformId_ = static_cast<uint16_t>(detectionInfo_["Platform_ID"]);
    detectChecksum_
        = static_cast<uint16_t>(field(buffer, layout.checksum.pos, layout.checksum.width));
}

void Chipcore::parseDetectionDataVelion4_6(const uint8_t *buffer)
{
    parseWithLayout(buffer, DetectionLayout::velion4_6());
}

// Fills the MDA map and the detection map from the same bits. Unlike the parsers built on
// parseWithLayout it leaves detectChecksum_ alone, as its checksum is compared before parsing.
void Chipcore::parseDetectionDataVelion16(const uint8_t *buffer)
{
    for (const DetectionField &f : DetectionLayout::velion16().fields) {
        storedMda_[f.key] = static_cast<int32_t>(field(buffer, f.pos, f.width));
        detectionInfo_[f.key] = storedMda_[f.key];
    }
    for (int k = 0; k < velion16MdaWords; ++k) {
        const std::string mdaKey = reserveKey("MDA_", k);
        storedMda_[mdaKey] = static_cast<int32_t>(
            field(buffer, static_cast<uint16_t>(velion16MdaWordBit + frames::dataWordBits * k),
                frames::dataWordBits));
        // The two maps count differently: MDA_0 is stored again as MANF_reserve_1, and MDA_9 as
        // MANF_reserve_10.
        detectionInfo_[reserveKey("MANF_reserve_", k + 1)] = storedMda_[mdaKey];
    }
    platformId_ = static_cast<uint16_t>(storedMda_["Platform_ID"]);
}

void Chipcore::parseDetectionDataCadmoVelion8(const uint8_t *buffer)
{
    parseWithLayout(buffer, DetectionLayout::cadmoVelion8());
    // The two types share a chip id and are told apart by the major algorithm version: 3 stays
    // typeCadmo, 4 and above become typeMiravo. This must happen before the checksum, which looks
    // up its rules by the detected type.
    if (ampTypeDetected_ == typeCadmo && detectionInfo_["AlgVer_Major"] >= miravoFirstMajor)
        ampTypeDetected_ = typeMiravo;
}

void Chipcore::parseDetectionDataVX3(const uint8_t *buffer)
{
    parseWithLayout(buffer, DetectionLayout::vx3());
}

void Chipcore::parseDetectionDataVO1_DO2(const uint8_t *buffer)
{
    parseWithLayout(buffer, DetectionLayout::vo1Do2());
    // Platform 6 marks the special variant; as above, the checksum then uses that type's row.
    if (platformId_ == 6)
        ampTypeDetected_ = typeDO2_Special;
}

void Chipcore::parseDetectionDataTarnFamily(const uint8_t *buffer)
{
    parseWithLayout(buffer, DetectionLayout::tarnFamily());
}

void Chipcore::parseDetectionDataVarnellEG(const uint8_t *buffer)
{
    parseWithLayout(buffer, DetectionLayout::varnellEG());
}

// Rebuilds the sum from the parsed entries rather than from the raw bits, so it is valid only
// after the parser has filled detectionInfo_. The table row decides which entries count and how
// they are combined.
uint16_t Chipcore::calculateDetectChecksum() const
{
    const DetectionInfoMap &m = detectionInfo_;
    const familytables::DetectionRow &row = familytables::detectionRow(ampTypeDetected_);

    uint32_t sum = 0;
    if (hasEntry(m, "reserved1"))
        sum += static_cast<uint16_t>(entry(m, "reserved1"));
    if (row.byteManfSum) {
        // Here the two entries are the halves of one word: MANF_ID 0x12 and reserved2 0x34 add
        // 0x3412. In the other case each counts as a word of its own.
        sum += lowByte(entry(m, "MANF_ID")) + 256u * lowByte(entry(m, "reserved2"));
    } else {
        sum += static_cast<uint16_t>(entry(m, "MANF_ID"));
        if (hasEntry(m, "reserved2"))
            sum += static_cast<uint16_t>(entry(m, "reserved2"));
    }
    if (row.sumsPlatform)
        sum += static_cast<uint16_t>(entry(m, "Platform_ID"));
    // A short identity has four reserve words and leaves reserved3 out; the long one has ten.
    const int lastReserve = row.shortIdentity ? 4 : 10;
    if (!row.shortIdentity && hasEntry(m, "reserved3"))
        sum += static_cast<uint16_t>(entry(m, "reserved3"));
    for (int n = 1; n <= lastReserve; ++n)
        sum += static_cast<uint16_t>(entry(m, reserveKey("MANF_reserve_", n).c_str()));
    // The version is one word with the major number in the high byte: version 3.2 adds 2 + 256 * 3
    // = 770.
    sum += lowByte(entry(m, "AlgVer_Minor")) + 256u * lowByte(entry(m, "AlgVer_Major"));
    // Only the low 16 bits are kept, to match the stored checksum: a sum of 65541 becomes 5.
    return static_cast<uint16_t>(sum);
}

// Adds the raw words of both answers. Word 0 of each is left out, and so is the stored checksum,
// which leaves 10 + 9 = 19 words.
uint16_t Chipcore::calculateDetectChecksumVelion4(const uint8_t *buffer) const
{
    uint32_t sum = 0;
    for (int c = 0; c < velion4Frames; ++c) {
        for (int j = 1; j <= velion4SumWords; ++j) {
            // The last word of the second answer is the stored checksum.
            if (c == velion4Frames - 1 && j == velion4SumWords)
                continue;
            const int pos = frames::longDetectionFrameBits * c + frames::dataWordBits * j;
            sum += field(buffer, static_cast<uint16_t>(pos), frames::dataWordBits);
        }
    }
    return static_cast<uint16_t>(sum);
}

// Adds eight wide words that start right after the command frame bits. The full 32 bits are
// returned, and a larger sum wraps.
uint32_t Chipcore::calculateDetectChecksumVelion16(const uint8_t *buffer) const
{
    uint32_t sum = 0;
    for (int k = 0; k < velion16SumWords; ++k) {
        const int pos = frames::commandFrameBits + frames::pagedWordBits * k;
        sum += field(buffer, static_cast<uint16_t>(pos), frames::pagedWordBits);
    }
    return sum;
}

// An unknown id resets the detected type but keeps the previous chipId_, so callers have to check
// the id as well, as checkAnswer does.
void Chipcore::setDetectedAmpTypeAndChipId(uint16_t chipId)
{
    const auto it = chipIdTable_.find(chipId);
    if (it == chipIdTable_.end()) {
        ampTypeDetected_ = typeUnknown;
        return;
    }
    ampTypeDetected_ = static_cast<int16_t>(it->second);
    chipId_ = chipId;
}

int16_t Chipcore::isValidKnownInstrument(uint16_t chipId)
{
    if (chipIdTable_.count(chipId))
        return vxOK;
    return logError(vxNoInstrument, "Chipcore::isValidKnownInstrument");
}

// Compares with the type this driver was made for, not with the one last detected, and queues no
// error.
bool Chipcore::isInstrumentObjectMatching(uint16_t chipId) const
{
    const auto it = chipIdTable_.find(chipId);
    return it != chipIdTable_.end() && it->second == ampTypeObject_;
}

int16_t Chipcore::isDetectedChipId(uint16_t chipId)
{
    if (chipId == chipId_)
        return vxOK;
    return logError(vxWrongInstrument, "Chipcore::isDetectedChipId");
}

int16_t Chipcore::validateDetectedChipId(uint16_t chipId)
{
    const int16_t known = isValidKnownInstrument(chipId);
    if (known != vxOK)
        return known;
    return isDetectedChipId(chipId);
}

// The answer must carry the chip id that detect() stored, so a different known chip on the link
// fails as a wrong instrument.
int16_t Chipcore::connected()
{
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, "Chipcore::connected");
    if (interfaceType_ == typeSimulation)
        return vxOK;
    return simpleCommand(connectionCommand, 0, 0, 0, "Chipcore::connected");
}

DetectionInfoMap Chipcore::getDetectionInfo() const
{
    return detectionInfo_;
}

int32_t Chipcore::getAmpTypeDetected() const
{
    return ampTypeDetected_;
}

int32_t Chipcore::getAmpTypeObject() const
{
    return ampTypeObject_;
}

int16_t Chipcore::getPlatformId() const
{
    return static_cast<int16_t>(platformId_);
}

// Looks under the driver's own type, whatever was detected; a type without a list has no valid
// platform.
bool Chipcore::isPlatformIdValid(int16_t platformId) const
{
    const auto it = validPlatformTable_.find(ampTypeObject_);
    if (it == validPlatformTable_.end())
        return false;
    return std::find(it->second.begin(), it->second.end(), platformId) != it->second.end();
}

int16_t Chipcore::setPlatformId(int16_t platformId)
{
    if (!isPlatformIdValid(platformId))
        return logError(vxBadArgument, "Chipcore::setPlatformId");
    platformId_ = static_cast<uint16_t>(platformId);
    return vxOK;
}

int32_t Chipcore::getManfId() const
{
    return manfId_;
}

int16_t Chipcore::setManfId(int16_t manfId)
{
    // The unsigned cast lets one comparison refuse negative numbers too: -1 becomes 65535, which
    // is above 2048.
    if (static_cast<uint16_t>(manfId) > maxManfId)
        return logError(vxBadArgument, "Chipcore::setManfId");
    manfId_ = manfId;
    return vxOK;
}

// The caller's array must hold at least frPointCount values; only a null pointer can be detected
// here.
int16_t Chipcore::copyResponse(const float *response, FrArray &into, const char *where)
{
    // A missing array is refused rather than read.
    if (!response)
        return logError(vxBadArgument, where);
    std::copy(response, response + frPointCount, into.begin());
    return vxOK;
}

int16_t Chipcore::setMicResponse(const float *response)
{
    return copyResponse(response, micResponse_, "Chipcore::setMicResponse");
}

int16_t Chipcore::setRecResponse(const float *response)
{
    return copyResponse(response, recResponse_, "Chipcore::setRecResponse");
}

// The pointer leads into the driver's own array: it is valid as long as the driver lives, and a
// later setMicResponse changes the values behind it.
const float *Chipcore::getMicResponse() const
{
    return micResponse_.data();
}

const float *Chipcore::getRecResponse() const
{
    return recResponse_.data();
}

float Chipcore::getRecSaturation() const
{
    return recSaturation_;
}

int16_t Chipcore::setRecSaturation(float saturation)
{
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused as well.
    if (!(saturation >= minRecSaturation && saturation <= maxRecSaturation))
        return logError(vxBadArgument, "Chipcore::setRecSaturation");
    recSaturation_ = saturation;
    return vxOK;
}

bool Chipcore::isDeviceRead() const
{
    return deviceRead_;
}
