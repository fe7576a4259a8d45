#ifndef DRIVERS_VARNELLEG_VARNELLEGFAMILY_H
#define DRIVERS_VARNELLEG_VARNELLEGFAMILY_H

#include "drivers/common/earcommandhooks.h"
#include "drivers/varnelleg/varnellegstate.h"

// The VarnellEG family as the shared command layer sees it: the code byte 82,
// the reply codes and signatures, replies signed with the family's header, a
// load that always writes all 16 blocks, and the manufacturer data area's own
// load and lock, over the current ear of varnelleg::state().
namespace varnelleg
{

class VarnellEGFamily : public drivercommon::EarCommandHooks<LibraryState, state>
{
public:
    VarnellEGFamily();

    int loadBlocks(int page, int *list) override;
    void decodeReadBlock(int block) override;
    void takeDetectFrame(int frame, const drivercommon::CommandFrame &reply) override;

    bool ownsCommand(int command) const override;
    int ownFrameArguments(int command, int argument, int *list) const override;
    void buildOwnFrame(int command, int argument, drivercommon::CommandFrame &frame) const override;
    int16_t takeOwnReply(int command, const drivercommon::CommandFrame &reply) override;
};

// The library's one family object.
VarnellEGFamily &family();

} // namespace varnelleg

#endif
