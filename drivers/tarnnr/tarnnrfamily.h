#ifndef DRIVERS_TARNNR_TARNNRFAMILY_H
#define DRIVERS_TARNNR_TARNNRFAMILY_H

#include "drivers/common/drivercontext.h"
#include "drivers/common/earfamilyhooks.h"
#include "drivers/tarnnr/tarnnrstate.h"

// The TarnNR family as the shared command and detection code sees it: its code
// bytes, block lists, signatures and detect layouts, over the current ear of the
// library state.
namespace tarnnr
{

class TarnNRFamily : public drivercommon::EarFamilyHooks<LibraryState, state>
{
public:
    const drivercommon::FamilyTables &tables() const override;
    uint8_t requestCode(int16_t platformId) const override;
    int programBlocks(int program, int *list) const override;

    void encodeImages() override;
    void decodeReadBlock(int block) override;
    void clampImages() override;
};

// The library's one family object and the shared code's view of the state.
TarnNRFamily &family();
drivercommon::DriverContext driverContext();

} // namespace tarnnr

#endif
