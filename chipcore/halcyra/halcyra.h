#ifndef CHIPCORE_HALCYRA_HALCYRA_H
#define CHIPCORE_HALCYRA_HALCYRA_H

#include <cstdint>

#include "chipcore/halcyra/halcyratarget.h"
#include "chipcore/packed/genericpacked.h"

class HalcyraModeller;

// The driver of the Halcyra chip: twelve 64-bit blocks holding five programs of
// 96 bits, the configuration from bit 480, the manufacturer data from bit 528
// and the image sum in the last word.
class KRT_EXPORT Halcyra : public GenericPacked
{
public:
    Halcyra();
    Halcyra(const Halcyra &other);
    Halcyra &operator=(const Halcyra &other);
    ~Halcyra() override;

    // The modeller's response of the active program; the array belongs to the
    // modeller and is overwritten by its next computation.
    float *getFRArray(int16_t inputLevel);
    // Fits program 0 to the target on the stored maps; nothing is sent.
    int16_t autoFit(int16_t platformId, int16_t manId, const Halcyra_Target *target);

    int16_t setMda(ParamsMap mda, int32_t passcode) override;
    int16_t setToTest(int32_t value) override;

protected:
    void initializeSimulateVariables() override;
    void packConfigs() override;
    void unpackConfigs() override;
    void fillValidationMaps() override;
    ParamsMap handlePerAmpSpecificConfigs(ParamsMap configs) override;
    void unpackAmpSpecificParams(int32_t startBit, int32_t program) override;
    void packAmpSpecificParams(int32_t startBit, int32_t program) override;
    void packMda() override;
    void unpackMda() override;

private:
    HalcyraModeller &modeller() const;
};

#endif
