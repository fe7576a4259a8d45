#ifndef TESTS_BRIDGE_BRIDGETESTDRIVER_H
#define TESTS_BRIDGE_BRIDGETESTDRIVER_H

#include "chipcore/chipcore.h"

// A Velion16-like chip driver for the bridge's tests: five programs, a small
// configuration table, image operations without an instrument, and a record of
// what the bridge passed to setToTest.
class BridgeTestDriver : public Chipcore {
public:
    explicit BridgeTestDriver(int16_t side);

    int16_t read() override { return 0; }
    int16_t load() override { return 0; }
    int16_t lock() override { return 0; }
    int16_t loadUpdates() override { return 0; }
    int16_t setToTest(int32_t platformId) override;

    int32_t lastTestPlatform = -1;
    int setParamsCalls = 0;
    FrArray micResponse() const { return micResponse_; }
    FrArray recResponse() const { return recResponse_; }

protected:
    void packConfigs() override {}
    void unpackConfigs() override {}
    void saveDataAfterSuccesfullReadOrLoad() override {}
    ParamsMap handlePerAmpSpecificConfigs(ParamsMap configs) override { return configs; }
    int16_t validateParams(ProgramsMap programs) override;
};

#endif
