#ifndef DRIVERS_COMMON_EARFAMILYHOOKS_H
#define DRIVERS_COMMON_EARFAMILYHOOKS_H

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "drivers/common/detectrecord.h"
#include "drivers/common/drivercontext.h"
#include "drivers/common/familyhooks.h"
#include "drivers/common/manufacturingfields.h"

namespace drivercommon
{

// The hooks a family answers from the current ear of its library state alone:
// its images, active program and platform, the image checksum kept in
// config.reserved4, and its detect record, which has the shared record's layout.
template <typename Library, Library &(*libraryState)()> class EarFamilyHooks : public FamilyHooks
{
public:
    BlockImage &image() override { return libraryState().currentEar().image; }
    BlockImage &shadow() override { return libraryState().currentEar().shadow; }
    int16_t activeProgram() const override { return libraryState().currentEar().activeProgram; }
    int16_t platformId() const override { return libraryState().currentEar().platformId; }
    void setPlatformId(int16_t id) override { libraryState().currentEar().platformId = id; }

    uint16_t storedImageChecksum() const override
    {
        return static_cast<uint16_t>(libraryState().currentEar().config.reserved4);
    }

    DetectRecord detectRecord() const override
    {
        static_assert(sizeof libraryState().currentEar().detect == sizeof(DetectRecord),
            "detect records share one layout");
        DetectRecord record;
        std::memcpy(&record, &libraryState().currentEar().detect, sizeof record);
        return record;
    }

    void storeDetectRecord(const DetectRecord &record) override
    {
        std::memcpy(&libraryState().currentEar().detect, &record, sizeof record);
    }

    // The configuration takes over the manufacturing area that detect read.
    void copyManufacturingData() override
    {
        auto &ear = libraryState().currentEar();
        takeManufacturingFields(ear.detect, ear.config);
    }

    // The shared command code's view of the library state, over this family.
    DriverContext context()
    {
        Library &s = libraryState();
        return { *this, s.interfaces, s.frame, s.selectedInterface, s.currentChannel };
    }
};

// The blocks of a program from a table of as many blocks for every program: that
// count, or 0 for no such program.
template <int programs, int blocks>
int programBlocksOf(const int (&table)[programs][blocks], int program, int *list)
{
    if (program < 0 || program >= programs)
        return 0;
    std::copy(table[program], table[program] + blocks, list);
    return blocks;
}

} // namespace drivercommon

#endif
