#ifndef DRIVERS_COMMON_DETECTION_H
#define DRIVERS_COMMON_DETECTION_H

#include <cstddef>
#include <cstdint>

#include "drivers/common/commandtransfer.h"
#include "drivers/common/detectrecord.h"
#include "drivers/common/familyhooks.h"

namespace drivercommon
{

// The family code of the first signature that elements 0 to 15 of a connected
// reply match, or 2.
int16_t matchFamilySignature(const FamilyTables &tables, uint16_t header);

// The signature of the family code among count signatures, or null for a code
// none of them has.
const FamilySignature *familySignatureOf(
    const FamilySignature *signatures, int count, int16_t familyCode);

template <std::size_t N>
const FamilySignature *familySignatureOf(const FamilySignature (&signatures)[N], int16_t familyCode)
{
    return familySignatureOf(signatures, static_cast<int>(N), familyCode);
}

// The platform of a family code whose detect reads that family's area in its
// own layout, else 0.
int16_t otherFamilyPlatform(const FamilyTables &tables, int16_t familyCode);

// Takes the fields that frame of a detect exchange delivers from the reply.
void decodeDetectFrame(
    const DetectLayout &layout, int frame, const CommandFrame &reply, DetectRecord &record);

// Which family sits on the interface, and its manufacturing data.
class Detection
{
public:
    Detection(const DriverContext &context, CommandTransfer &transfer)
        : c_(context)
        , transfer_(transfer)
    {
    }

    // 0 for an instrument of the library's own family, 10 for another family,
    // else the transfer's result (2 when nothing answers).
    int16_t connected();
    // Reads the manufacturing data of whatever instrument answers; out receives
    // the ear's detect record where the result says it is meaningful.
    int16_t detect(DetectRecord &out);
    // Reads the library's own manufacturing area and checks its sum: 0, 6 or a
    // transfer error; on 0 the manufacturing words reach the configuration.
    int16_t verifyManufacturingArea(int16_t platformId);

private:
    const FamilySignature *signature(int16_t familyCode) const;
    int16_t decodeDetectReply(int16_t platformId);
    int16_t bootStatus(int16_t platformId);

    DriverContext c_;
    CommandTransfer &transfer_;
};

} // namespace drivercommon

#endif
