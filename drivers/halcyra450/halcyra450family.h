#ifndef DRIVERS_HALCYRA450_HALCYRA450FAMILY_H
#define DRIVERS_HALCYRA450_HALCYRA450FAMILY_H

#include "drivers/common/earcommandhooks.h"
#include "drivers/halcyra450/halcyra450state.h"

// The Halcyra450 family as the shared command layer sees it: the code byte 87,
// the reply codes and signatures, replies signed with the family's header (a
// connected reply checked as well), and transfers that go to the interface even
// under simulation, over the current ear of halcyra450::state().
namespace halcyra450
{

class Halcyra450Family : public drivercommon::EarCommandHooks<LibraryState, state>
{
public:
    Halcyra450Family();

    // -1 the 12 writable blocks, -2 those of the 13 that differ from the shadow;
    // there are no program pages.
    int loadBlocks(int page, int *list) override;
    void decodeReadBlock(int block) override;
    void takeDetectFrame(int frame, const drivercommon::CommandFrame &reply) override;
};

// The library's one family object.
Halcyra450Family &family();

} // namespace halcyra450

#endif
