#ifndef DRIVERS_COMMON_COMMANDHOOKS_H
#define DRIVERS_COMMON_COMMANDHOOKS_H

#include <cstdint>

namespace drivercommon
{

class BlockImage;
class CommandFrame;
struct FamilyTables;

// What the shared command layer asks of a family to build the frames of one
// command, send them and take in the replies, over the library's current ear.
class CommandHooks
{
public:
    virtual ~CommandHooks();

    virtual const FamilyTables &tables() const = 0;
    // The code byte of a request built for this platform.
    virtual uint8_t requestCode(int16_t platformId) const = 0;
    virtual BlockImage &image() = 0;
    virtual int16_t activeProgram() const = 0;
    // The blocks a load of page writes, in the order sent; -1 for no such page.
    virtual int loadBlocks(int page, int *list) = 0;
    // Unpacks the fields of one block just read into the images; the block's
    // words are in the image already.
    virtual void decodeReadBlock(int block) = 0;
    // Takes the fields frame of the own detect delivers from the reply.
    virtual void takeDetectFrame(int frame, const CommandFrame &reply) = 0;

    // Commands whose frames and reply the family defines itself. Their frame
    // arguments are one frame taking the command's argument unless the family
    // says otherwise.
    virtual bool ownsCommand(int) const { return false; }
    virtual int ownFrameArguments(int, int argument, int *list) const
    {
        list[0] = argument;
        return 1;
    }
    virtual void buildOwnFrame(int, int, CommandFrame &) const { }
    // The command's result from an accepted reply.
    virtual int16_t takeOwnReply(int, const CommandFrame &) { return 0; }
};

} // namespace drivercommon

#endif
