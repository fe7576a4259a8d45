#ifndef CHIPCORE_CADMO_CADMO_H
#define CHIPCORE_CADMO_CADMO_H

#include <cstdint>
#include <vector>

#include "chipcore/cadmo/cadmodatalog.h"
#include "chipcore/cadmo/cadmotargets.h"
#include "chipcore/packed/genericpacked.h"

class CadmoModeller;

// The driver of the Cadmo chip: nineteen 64-bit blocks, of which the first
// eighteen are written and covered by the image sum; five programs of 192 bits
// from bit 0, with the configuration and calibration fields in their unused
// bits and the manufacturer data from bit 952. Block 18 (volume-control
// position, platform and algorithm version) is only read, so the instrument
// keeps its own values there. Besides the image the chip offers a data log, a
// volume-control start position, tones, a validation mode and an auto-save
// flag kept in the image.
class KRT_EXPORT Cadmo : public GenericPacked
{
public:
    Cadmo();
    Cadmo(const Cadmo &other);
    Cadmo &operator=(const Cadmo &other);
    ~Cadmo() override;

    int16_t setMda(ParamsMap mda, int32_t passcode) override;
    int16_t setToTest(int32_t value) override;

    int16_t getAutoSave() const;
    // Kept for the next load, which writes it into the image.
    int16_t setAutoSave(int16_t value);
    // 1 when a HI-PRO box measures a line voltage between 0.5 V and 2.0 V.
    int16_t isConnectedStealth();
    int16_t resetDataLog(int16_t version);
    int16_t getDataLog(int16_t version, Cadmo_DataLog *record);
    int16_t getVcStart(int16_t *position);
    int16_t setVcStart(int16_t position);
    int16_t playTone(int16_t first, int16_t second, int16_t third);
    int16_t setValidationMode(int16_t mode);
    // The modeller's response of the active program; the array belongs to the
    // modeller and is overwritten by its next computation.
    float *getFRArray(int16_t inputLevel);
    int16_t autoFit(int16_t platformId, int16_t manId, const Cadmo_Target *target);
    int16_t autoFit2(int16_t option, const Cadmo_Target2 *target);

protected:
    void initializeSimulateVariables() override;
    void packConfigs() override;
    void unpackConfigs() override;
    void fillValidationMaps() override;
    ParamsMap handlePerAmpSpecificConfigs(ParamsMap configs) override;
    void unpackContiguousBEQs(int32_t startBit, int32_t program) override;
    void packContiguousBEQs(int32_t startBit, int32_t program) override;
    void unpackAmpSpecificParams(int32_t startBit, int32_t program) override;
    void packAmpSpecificParams(int32_t startBit, int32_t program) override;
    void packMda() override;
    void unpackMda() override;

private:
    CadmoModeller &modeller() const;
    void takeFittedMaps();
    // One command frame of bitCount bits with the payload words after the header;
    // on success bits holds the answer.
    int16_t command(uint16_t code, uint16_t data, uint16_t bitCount,
        const std::vector<uint32_t> &payload, std::vector<uint8_t> &bits, const char *where);

    int16_t heldVcStart_ = 0;
    int16_t autoSave_ = 0;
};

#endif
