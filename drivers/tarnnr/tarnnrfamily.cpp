/*
 * Supplies the shared command and detection code with what is particular to this family: constant
 * tables of codes, signatures, layouts and block lists, and hooks that pack, unpack and limit the
 * records. Each image hook fetches the current ear from state() when it is called, so it follows a
 * change of channel. The work itself is done by the image and range functions of this namespace.
 */
#include "drivers/tarnnr/tarnnrfamily.h"

#include <cstddef>
#include <iterator>

#include "drivers/common/detectlayouts.h"
#include "drivers/common/platformtable.h"
#include "drivers/tarnnr/tarnnrimage.h"
#include "drivers/tarnnr/tarnnrranges.h"
#include "drivers/tarnnr/tarnnrstate.h"

namespace tarnnr
{

namespace
{

using drivercommon::DetectAction;
using drivercommon::FamilySignature;

constexpr uint8_t ownCode = 80;
constexpr uint8_t platform9Code = 86;
constexpr int16_t platform9 = 9;
constexpr uint8_t replyCodes[] = { 80, 86, 88, 90, 85, 89, 84 };
constexpr uint16_t muteAnswer = 0x508B;

// The platforms as this library takes them: 500 is read and verified.
constexpr FamilySignature signatures[] = {
    signatureOf(100, DetectAction::otherFamily),
    signatureOf(200, DetectAction::otherFamily),
    signatureOf(300, DetectAction::otherFamily),
    signatureOf(400, DetectAction::otherFamily),
    signatureOf(500, DetectAction::verifiedFamily),
    signatureOf(600, DetectAction::otherFamily),
    signatureOf(700, DetectAction::ownFamily),
};

using namespace drivercommon;

// The areas of the shared table, read when the library loads; platform 10's last
// word is reserved3 here.
const DetectLayout ownLayout = areaLayout(tarnnrPlatform);

const DetectLayout otherLayouts[] = {
    areaLayout(1),
    areaLayout(5),
    areaLayout(6),
    areaLayout(7),
    areaLayout(10, fieldBit(detReserved4)),
};

const FamilyTables familyTables = {
    80,
    replyCodes,
    std::size(replyCodes),
    muteAnswer,
    imageBlocks,
    writableBlocks,
    checksumWord,
    signatures,
    std::size(signatures),
    &ownLayout,
    otherLayouts,
    std::size(otherLayouts),
};

// Each program spans two blocks; the checksum block follows them.
constexpr int programBlockList[programCount][3] = {
    { 0, 1, 11 },
    { 1, 2, 11 },
    { 3, 4, 11 },
    { 4, 5, 11 },
    { 6, 7, 11 },
};

// These checks stop the build when TarnNR_Detect_data and the shared DetectRecord drift apart in
// size or in the offsets of the two fields named.
static_assert(
    sizeof(TarnNR_Detect_data) == sizeof(DetectRecord), "detect records share one layout");
static_assert(
    offsetof(TarnNR_Detect_data, reserved4) == offsetof(DetectRecord, shorts) + 14, "reserved4");
static_assert(offsetof(TarnNR_Detect_data, MANF_reserve_1) == offsetof(DetectRecord, manfReserve),
    "MANF_reserve_1");

} // namespace

const FamilyTables &TarnNRFamily::tables() const
{
    return familyTables;
}

uint8_t TarnNRFamily::requestCode(int16_t platformId) const
{
    // Platform 9 is asked with code 86; any other id, unknown ones included, gets 80.
    return platformId == platform9 ? platform9Code : ownCode;
}

int TarnNRFamily::programBlocks(int program, int *list) const
{
    // Neighbouring programs can share a block: block 1 holds words 4 to 7, the last two words of
    // program 0 and the first two of program 1. Sending one program therefore also carries words
    // of its neighbour, and the image must be current for both.
    return programBlocksOf(programBlockList, program, list);
}

void TarnNRFamily::encodeImages()
{
    encodeProgramWords(state().currentEar());
}

void TarnNRFamily::decodeReadBlock(int block)
{
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // two-argument function of the namespace.
    tarnnr::decodeReadBlock(state().currentEar(), block);
}

void TarnNRFamily::clampImages()
{
    EarState &ear = state().currentEar();
    clampParams(ear.params);
    clampConfig(ear.config);
}

TarnNRFamily &family()
{
    // Built on the first call and kept until the program ends, so the reference stays valid for
    // callers that hold it.
    static TarnNRFamily hooks;
    return hooks;
}

drivercommon::DriverContext driverContext()
{
    return family().context();
}

} // namespace tarnnr
