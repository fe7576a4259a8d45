#ifndef DRIVERS_COMMON_FAMILYHOOKS_H
#define DRIVERS_COMMON_FAMILYHOOKS_H

#include <cstdint>

#include "drivers/common/blockimage.h"
#include "drivers/common/commandhooks.h"
#include "drivers/common/detectrecord.h"

namespace drivercommon
{

// What an instrument answers to the short connected frame: its signature in
// elements 0 to 15, compared under mask. The family code names the family; what
// the detection does with it depends on whose family it is.
enum class DetectAction : int8_t {
    ownFamily, // read and verify the manufacturing area, take over the platform
    verifiedFamily, // read and verify the manufacturing area with the family's platform
    otherFamily, // read the family's manufacturing area in its own layout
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
// frames, how many there are, the fields each delivers, the fields set to 0
// after each frame and the fields the reading leaves out.
struct DetectLayout {
    int16_t platformId;
    uint8_t codeByte;
    int frameCount;
    const DetectLayoutField *fields;
    int fieldCount;
    const DetectField *cleared;
    int clearedCount;
    // The fields, one bit each (bit n for field n), that this reading of the
    // area leaves as they are: neither read nor cleared.
    uint32_t skipped = 0;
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
    // Whether the instrument signs its replies to a read, a detect and a mute
    // with the family's header (the mute answer): a reply without it gives 10,
    // and ends a read or a detect at once.
    bool signedReplies = false;
    // Whether a connected reply passes the reply checks before its signature is
    // matched.
    bool checksConnectedReply = false;
    // Whether a transfer under simulation goes to the interface, which answers
    // it, rather than giving 0 at once.
    bool exchangesUnderSimulation = false;
    // Whether the family knows the commands that ask for and reset the boot
    // status.
    bool statusCommands = true;
};

// The current ear's state as the shared command and detection code reaches it,
// and the steps whose work is the library's own.
class FamilyHooks : public CommandHooks
{
public:
    // The blocks of a program load, in the order sent; 0 for no such program.
    virtual int programBlocks(int program, int *list) const = 0;

    virtual BlockImage &shadow() = 0;
    virtual int16_t platformId() const = 0;
    virtual void setPlatformId(int16_t id) = 0;

    // Packs the parameter and configuration images into the block image with a
    // fresh image checksum.
    virtual void encodeImages() = 0;
    // The image checksum as the configuration keeps it.
    virtual uint16_t storedImageChecksum() const = 0;
    // Limits the values read to the family's ranges.
    virtual void clampImages() = 0;

    virtual DetectRecord detectRecord() const = 0;
    virtual void storeDetectRecord(const DetectRecord &record) = 0;
    // Copies the manufacturing words of the detect record into the configuration.
    virtual void copyManufacturingData() = 0;

    // -1 every writable block, -2 those that differ from the shadow, else the
    // program's blocks with every other changed one before its checksum block.
    int loadBlocks(int page, int *list) override;
    // Decodes the frame in the own layout into the detect record.
    void takeDetectFrame(int frame, const CommandFrame &reply) override;

    // The blocks a load of changed blocks compares with the shadow.
    virtual int changedBlockCount() const { return tables().readBlocks; }
    // Whether a failed own-family detect asks the instrument for its boot status.
    virtual bool queriesBootStatus() const { return true; }
};

} // namespace drivercommon

#endif
