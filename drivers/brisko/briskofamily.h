#ifndef DRIVERS_BRISKO_BRISKOFAMILY_H
#define DRIVERS_BRISKO_BRISKOFAMILY_H

#include "drivers/brisko/briskostate.h"
#include "drivers/common/drivercontext.h"
#include "drivers/common/earfamilyhooks.h"

// The Brisko family as the shared command and detection code sees it: its code
// bytes, block lists, signatures, detect layouts and its own single-frame
// commands, over the current ear of the library state.
namespace brisko
{

// The command numbers of the Brisko instrument besides the shared ones.
enum BriskoCommand : int16_t {
    cmdCal = 5,
    cmdSetVCStart = 6,
    cmdGetVCStart = 7,
    cmdLoadVCTable = 11,
    cmdSetValidationMode = 12,
    cmdDoTone = 13,
};

// The family code byte of every Brisko request.
constexpr uint8_t briskoCode = 88;
// What a volume-control start query gives: this plus the start value.
constexpr int16_t vcStartBase = 100;

class BriskoFamily : public drivercommon::EarFamilyHooks<LibraryState, state>
{
public:
    const drivercommon::FamilyTables &tables() const override;
    uint8_t requestCode(int16_t platformId) const override;
    int programBlocks(int program, int *list) const override;

    void encodeImages() override;
    void decodeReadBlock(int block) override;
    void clampImages() override;
    void copyManufacturingData() override;

    int changedBlockCount() const override;
    bool ownsCommand(int command) const override;
    void buildOwnFrame(int command, int argument, drivercommon::CommandFrame &frame) const override;
    int16_t takeOwnReply(int command, const drivercommon::CommandFrame &reply) override;
    bool queriesBootStatus() const override { return false; }
};

// The library's one family object and the shared code's view of the state.
BriskoFamily &family();
drivercommon::DriverContext driverContext();

} // namespace brisko

#endif
