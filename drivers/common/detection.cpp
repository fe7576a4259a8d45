/*
 * Finds out which family answers on the interface and brings its manufacturing area into the
 * family's detect record. A connected transfer yields either a family code or a plain result code,
 * and the signature table tells the two apart and names the action to take. For another family,
 * detect decodes the area frame by frame through a layout; otherwise it goes through
 * verifyManufacturingArea, which compares the checksum before the configuration takes the data.
 * The detect record behind the family hooks is the shared state between these steps.
 */
#include "drivers/common/detection.h"

#include "drivers/common/commandframe.h"
#include "drivers/common/detectlayouts.h"
#include "drivers/common/driverresults.h"
#include "drivers/common/frameexchange.h"

namespace drivercommon
{

int16_t matchFamilySignature(const FamilyTables &tables, uint16_t header)
{
    // Table order decides when several signatures match: an entry that compares few bits can hide
    // a stricter one placed after it.
    for (int i = 0; i < tables.signatureCount; ++i) {
        const FamilySignature &s = tables.signatures[i];
        if ((header & s.mask) == (s.signature & s.mask))
            return s.familyCode;
    }
    return vxNoInstrument;
}

void decodeDetectFrame(
    const DetectLayout &layout, int frame, const CommandFrame &reply, DetectRecord &record)
{
    const auto taken = [&layout](DetectField field) { return (layout.skipped >> field & 1u) == 0; };
    for (int i = 0; i < layout.fieldCount; ++i) {
        const DetectLayoutField &f = layout.fields[i];
        // The shift brings the field down to bit 0 and the mask cuts it to its width: from the
        // word 0x0203, bit 8 with width 8 gives 2, and bit 0 with width 8 gives 3.
        if (f.frame == frame && taken(f.field))
            record.set(f.field,
                static_cast<uint16_t>(
                    (reply.payloadWord(f.word) >> f.bit) & ((1u << f.width) - 1)));
    }
    for (int i = 0; i < layout.clearedCount; ++i) {
        if (taken(layout.cleared[i]))
            record.set(layout.cleared[i], 0);
    }
}

const FamilySignature *familySignatureOf(
    const FamilySignature *signatures, int count, int16_t familyCode)
{
    for (int i = 0; i < count; ++i) {
        if (signatures[i].familyCode == familyCode)
            return &signatures[i];
    }
    return nullptr;
}

int16_t otherFamilyPlatform(const FamilyTables &tables, int16_t familyCode)
{
    const FamilySignature *s
        = familySignatureOf(tables.signatures, tables.signatureCount, familyCode);
    return s && s->action == DetectAction::otherFamily ? s->platformId : 0;
}

const FamilySignature *Detection::signature(int16_t familyCode) const
{
    const FamilyTables &tables = c_.family.tables();
    return familySignatureOf(tables.signatures, tables.signatureCount, familyCode);
}

int16_t Detection::connected()
{
    const int16_t result = transfer_.transfer(cmdConnected, pageAll, c_.family.platformId());
    // Family codes and result codes share one number range, so a number found in the table counts
    // as a family and anything else goes back as the transfer's own result.
    const FamilySignature *s = signature(result);
    if (!s)
        return result;
    return s->action == DetectAction::ownFamily ? vxOK : vxWrongInstrument;
}

int16_t Detection::decodeDetectReply(int16_t platformId)
{
    const FamilyTables &tables = c_.family.tables();
    const DetectLayout *layout = layoutOf(tables.otherLayouts, tables.otherLayoutCount, platformId);
    if (!layout)
        return vxNoInstrument;
    return readDetectFrames(
        c_.frame, *layout, [this] { return transfer_.exchangeFrame(cmdDETECT); },
        [this, layout](int frame) {
            // The record is loaded and stored again for each frame, so fields taken from earlier
            // frames survive while this frame adds its own.
            DetectRecord record = c_.family.detectRecord();
            decodeDetectFrame(*layout, frame, c_.frame, record);
            c_.family.storeDetectRecord(record);
        });
}

int16_t Detection::verifyManufacturingArea(int16_t platformId)
{
    if (c_.selectedInterface == typeSimulation)
        return vxOK;
    const int16_t read = transfer_.transfer(cmdDETECT, pageAll, platformId);
    if (read != vxOK)
        return read;
    const DetectRecord record = c_.family.detectRecord();
    // Both sides are compared as unsigned 16-bit numbers, because reserved4 is held signed: a
    // stored 0x9000 reads back as -28672 and must still equal a sum of 0x9000. On a mismatch the
    // configuration keeps its old manufacturing data.
    if (manufacturingChecksum(record) != static_cast<uint16_t>(record.get(detReserved4)))
        return vxChecksumError;
    c_.family.copyManufacturingData();
    return vxOK;
}

int16_t Detection::bootStatus(int16_t platformId)
{
    if (c_.selectedInterface == typeSimulation)
        return vxOK;
    return transfer_.transfer(cmdGetStatus, pageAll, platformId);
}

int16_t Detection::detect(DetectRecord &out)
{
    FamilyHooks &family = c_.family;
    const int16_t result = transfer_.transfer(cmdConnected, pageAll, family.platformId());
    if (result == vxOK)
        return vxOK;
    const FamilySignature *s = signature(result);
    if (!s) {
        out = family.detectRecord();
        return result;
    }
    if (s->action == DetectAction::otherFamily) {
        const int16_t decoded = decodeDetectReply(s->platformId);
        out = family.detectRecord();
        return decoded;
    }
    const int16_t verified = verifyManufacturingArea(s->platformId);
    if (s->action == DetectAction::verifiedFamily) {
        out = family.detectRecord();
        return verified;
    }
    // With no answer to the area read, a family that supports it is asked for its boot status
    // instead; that result is returned and out stays untouched.
    if (verified == vxNoInstrument && family.queriesBootStatus())
        return bootStatus(family.platformId());
    if (verified != vxOK)
        return verified;
    // Failed reads have returned by now, so a bad area cannot change the platform id here.
    family.setPlatformId(static_cast<int16_t>(family.detectRecord().get(detPlatformId)));
    family.copyManufacturingData();
    out = family.detectRecord();
    return vxOK;
}

} // namespace drivercommon
