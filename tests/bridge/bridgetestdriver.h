#ifndef TESTS_BRIDGE_BRIDGETESTDRIVER_H
#define TESTS_BRIDGE_BRIDGETESTDRIVER_H

#include <string>
#include <vector>

#include "chipcore/chipcore.h"

// A Velion16-like chip driver for the bridge's tests: five programs, a small
// configuration table, image operations without an instrument, a record of the
// instrument operations called on it and of what the bridge passed to setToTest.
class BridgeTestDriver : public Chipcore
{
public:
    explicit BridgeTestDriver(int16_t side);

    int16_t connected() override { return recorded("connected", Chipcore::connected()); }
    int16_t read() override { return recorded("read", 0); }
    int16_t load() override { return recorded("load", 0); }
    int16_t lock() override { return recorded("lock", 0); }
    int16_t loadUpdates() override { return recorded("loadUpdates", 0); }
    int16_t mute() override { return recorded("mute", Chipcore::mute()); }
    int16_t getEEPROMData() override
    {
        return recorded("getEEPROMData", Chipcore::getEEPROMData());
    }
    int16_t setAudioOn(int32_t program) override
    {
        return recorded(
            "setAudioOn(" + std::to_string(program) + ")", Chipcore::setAudioOn(program));
    }
    int16_t testTone(int16_t count) override
    {
        return recorded("testTone(" + std::to_string(count) + ")", Chipcore::testTone(count));
    }
    int16_t setToTest(int32_t platformId) override;

    // The instrument operations called, in order.
    std::vector<std::string> operations;
    int32_t lastTestPlatform = -1;
    int setParamsCalls = 0;
    FrArray micResponse() const { return micResponse_; }
    FrArray recResponse() const { return recResponse_; }

protected:
    void packConfigs() override { }
    void unpackConfigs() override { }
    void saveDataAfterSuccesfullReadOrLoad() override { }
    ParamsMap handlePerAmpSpecificConfigs(ParamsMap configs) override { return configs; }
    int16_t validateParams(ProgramsMap programs) override;

private:
    int16_t recorded(const std::string &operation, int16_t result)
    {
        operations.push_back(operation);
        return result;
    }
};

#endif
