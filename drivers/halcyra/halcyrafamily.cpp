#include "drivers/halcyra/halcyrafamily.h"

#include <iterator>

#include "drivers/common/detectlayouts.h"
#include "drivers/common/platformtable.h"
#include "drivers/halcyra/halcyraimage.h"
#include "drivers/halcyra/halcyraranges.h"

namespace halcyra
{

namespace
{

using namespace drivercommon;

constexpr uint8_t ownCode = 81;
// Frames built for another platform carry that family's code byte.
constexpr int16_t platform9 = 9;
constexpr uint8_t platform9Code = 86;
constexpr uint8_t platform16Code = 80;
constexpr uint8_t replyCodes[] = { 81, 80, 86, 88, 90, 85, 89, 84 };
constexpr uint16_t muteAnswer = 0x518B;

// The platforms as this library takes them: 500 and 700 are read and taken over
// as the ear's own.
constexpr FamilySignature signatures[] = {
    signatureOf(100, DetectAction::otherFamily),
    signatureOf(200, DetectAction::otherFamily),
    signatureOf(300, DetectAction::otherFamily),
    signatureOf(400, DetectAction::otherFamily),
    signatureOf(500, DetectAction::adoptedFamily),
    signatureOf(600, DetectAction::otherFamily),
    signatureOf(700, DetectAction::adoptedFamily),
    signatureOf(800, DetectAction::ownFamily),
};

// The areas of the shared table, read when the library loads; platform 10's last
// word is reserved3 here.
const DetectLayout ownLayout = areaLayout(ownPlatform);

const DetectLayout otherLayouts[] = {
    areaLayout(1),
    areaLayout(5),
    areaLayout(6),
    areaLayout(7),
    areaLayout(10, fieldBit(detReserved4)),
};

// Each program spans two blocks; the checksum block follows them.
constexpr int programBlockList[programCount][3] = {
    { 0, 1, 11 },
    { 1, 2, 11 },
    { 3, 4, 11 },
    { 4, 5, 11 },
    { 6, 7, 11 },
};

const FamilyTables familyTables = {
    ownCode,
    replyCodes,
    static_cast<int>(std::size(replyCodes)),
    muteAnswer,
    imageBlocks,
    writableBlocks,
    checksumWord,
    signatures,
    static_cast<int>(std::size(signatures)),
    &ownLayout,
    otherLayouts,
    static_cast<int>(std::size(otherLayouts)),
};

} // namespace

const FamilyTables &HalcyraFamily::tables() const
{
    return familyTables;
}

uint8_t HalcyraFamily::requestCode(int16_t platformId) const
{
    if (platformId == platform9)
        return platform9Code;
    return platformId == loadedPlatform ? platform16Code : ownCode;
}

int HalcyraFamily::programBlocks(int program, int *list) const
{
    return programBlocksOf(programBlockList, program, list);
}

void HalcyraFamily::encodeImages()
{
    encodeProgramWords(state().currentEar());
}

void HalcyraFamily::decodeReadBlock(int block)
{
    halcyra::decodeReadBlock(state().currentEar(), block);
}

void HalcyraFamily::clampImages()
{
    EarState &ear = state().currentEar();
    clampParams(ear.params);
    clampConfig(ear.config);
}

int HalcyraFamily::changedBlockCount() const
{
    return writableBlocks;
}

HalcyraFamily &family()
{
    static HalcyraFamily hooks;
    return hooks;
}

DriverContext driverContext()
{
    return family().context();
}

} // namespace halcyra
