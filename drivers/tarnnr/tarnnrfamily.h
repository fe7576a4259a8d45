#ifndef DRIVERS_TARNNR_TARNNRFAMILY_H
#define DRIVERS_TARNNR_TARNNRFAMILY_H

#include "drivers/common/drivercontext.h"
#include "drivers/common/familyhooks.h"

// The TarnNR family as the shared command and detection code sees it: its code
// bytes, block lists, signatures and detect layouts, over the current ear of the
// library state.
namespace tarnnr {

constexpr int16_t tarnnrPlatform = 16;
constexpr int16_t tarnnrPlatformAlt = 22;

class TarnNRFamily : public drivercommon::FamilyHooks {
public:
    const drivercommon::FamilyTables &tables() const override;
    uint8_t requestCode(int16_t platformId) const override;
    int programBlocks(int program, int *list) const override;

    drivercommon::BlockImage &image() override;
    drivercommon::BlockImage &shadow() override;
    int16_t activeProgram() const override;
    int16_t platformId() const override;
    void setPlatformId(int16_t id) override;

    void encodeImages() override;
    void decodeReadBlock(int block) override;
    uint16_t storedImageChecksum() const override;
    void clampImages() override;

    drivercommon::DetectRecord detectRecord() const override;
    void storeDetectRecord(const drivercommon::DetectRecord &record) override;
    void copyManufacturingData() override;
};

// The library's one family object and the shared code's view of the state.
TarnNRFamily &family();
drivercommon::DriverContext driverContext();

} // namespace tarnnr

#endif
