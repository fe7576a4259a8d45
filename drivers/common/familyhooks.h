#ifndef DRIVERS_COMMON_FAMILYHOOKS_H
#define DRIVERS_COMMON_FAMILYHOOKS_H

#include <cstdint>

#include "drivers/common/blockimage.h"
#include "drivers/common/detectrecord.h"

namespace drivercommon {

class CommandFrame;

// What an instrument answers to the short connected frame: its signature in
// elements 0 to 15, compared under mask. The family code names the family; what
// the detection does with it depends on whose family it is.
enum class DetectAction : int8_t {
    ownFamily,      // read and verify the manufacturing area, take over the platform
    verifiedFamily, // read and verify the manufacturing area with the family's platform
    otherFamily,    // read the family's manufacturing area in its own layout
    // another family read and verified as the own one, whose platform the ear
    // then takes over
    adoptedFamily,
};

struct FamilySignature {
    uint16_t signature;
    uint16_t mask;
    int16_t familyCode;
    int16_t platformId;
    DetectAction action;
};

// One field of a detect reply: word of frame, its bits from bit, into field.
struct DetectLayoutField {
    int8_t frame;
    int8_t word;
    int8_t bit;
    int8_t width;
    DetectField field;
};

// How the manufacturing area of a platform is read: the code byte of its detect
// frames, how many there are, the fields each delivers and the fields set to 0
// after each frame.
struct DetectLayout {
    int16_t platformId;
    uint8_t codeByte;
    int frameCount;
    const DetectLayoutField *fields;
    int fieldCount;
    const DetectField *cleared;
    int clearedCount;
};

// The values a product library puts into the shared command and detection code.
struct FamilyTables {
    uint8_t muteCode;
    const uint8_t *replyCodes;
    int replyCodeCount;
    uint16_t muteAnswer;
    int readBlocks;
    int writableBlocks;
    int checksumWord;
    const FamilySignature *signatures;
    int signatureCount;
    const DetectLayout *ownLayout;
    const DetectLayout *otherLayouts;
    int otherLayoutCount;
};

// The current ear's state as the shared code reaches it, and the steps whose
// work is the library's own.
class FamilyHooks {
public:
    virtual ~FamilyHooks();

    virtual const FamilyTables &tables() const = 0;
    // The code byte of a request built for this platform.
    virtual uint8_t requestCode(int16_t platformId) const = 0;
    // The blocks of a program load, in the order sent; 0 for no such program.
    virtual int programBlocks(int program, int *list) const = 0;

    virtual BlockImage &image() = 0;
    virtual BlockImage &shadow() = 0;
    virtual int16_t activeProgram() const = 0;
    virtual int16_t platformId() const = 0;
    virtual void setPlatformId(int16_t id) = 0;

    // Packs the parameter and configuration images into the block image with a
    // fresh image checksum.
    virtual void encodeImages() = 0;
    // Unpacks the fields of one block just read into the images.
    virtual void decodeReadBlock(int block) = 0;
    // The image checksum as the configuration keeps it.
    virtual uint16_t storedImageChecksum() const = 0;
    // Limits the values read to the family's ranges.
    virtual void clampImages() = 0;

    virtual DetectRecord detectRecord() const = 0;
    virtual void storeDetectRecord(const DetectRecord &record) = 0;
    // Copies the manufacturing words of the detect record into the configuration.
    virtual void copyManufacturingData() = 0;

    // The blocks a load of changed blocks compares with the shadow.
    virtual int changedBlockCount() const { return tables().readBlocks; }
    // Single-frame commands whose frame and reply the family defines itself; the
    // frame takes the command's argument.
    virtual bool ownsCommand(int) const { return false; }
    virtual void buildOwnFrame(int, int, CommandFrame &) const {}
    // The command's result from an accepted reply.
    virtual int16_t takeOwnReply(int, const CommandFrame &) { return 0; }
    // Whether a failed own-family detect asks the instrument for its boot status.
    virtual bool queriesBootStatus() const { return true; }
    // Whether another family's detect reports its first failed frame rather than
    // its last.
    virtual bool reportsFirstFailedFrame() const { return false; }
};

} // namespace drivercommon

#endif
