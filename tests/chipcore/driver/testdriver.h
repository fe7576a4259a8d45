#ifndef TESTS_CHIPCORE_DRIVER_TESTDRIVER_H
#define TESTS_CHIPCORE_DRIVER_TESTDRIVER_H

#include <string>
#include <vector>

#include "chipcore/chipcore.h"

// What a concrete chip driver's constructor sets, per family.
struct TestFamily {
    const char *name;
    int32_t ampType;
    uint16_t chipId;
    uint16_t commandCode;
    uint16_t defaultPlatformId;
    int32_t programs;
};

// The families every detection knows, in the order of the family table.
const std::vector<TestFamily> &testFamilies();
const TestFamily &testFamily(int32_t ampType);

// A driver class with trivial image operations in place of those its base
// leaves without a body.
template <class Base> class CompletedDriver : public Base
{
public:
    int16_t read() override { return 0; }
    int16_t load() override { return 0; }
    int16_t lock() override { return 0; }
    int16_t loadUpdates() override { return 0; }
    int16_t setToTest(int32_t) override { return 0; }

protected:
    void packConfigs() override { }
    void unpackConfigs() override { }
    void saveDataAfterSuccesfullReadOrLoad() override { }
    ParamsMap handlePerAmpSpecificConfigs(ParamsMap configs) override { return configs; }
};

// A chip driver for tests only: the base with one family's constants and its
// protected parts opened up.
class TestDriver : public CompletedDriver<Chipcore>
{
public:
    explicit TestDriver(const TestFamily &family);

    using Chipcore::fillValidationMaps;
    using Chipcore::initializeSimulateVariables;
    using Chipcore::isDetectedChipId;
    using Chipcore::isInstrumentObjectMatching;
    using Chipcore::isValidKnownInstrument;
    using Chipcore::logProgramParams;
    using Chipcore::logStringIntParams;
    using Chipcore::logStringLongParams;
    using Chipcore::testCheckSumMatchFlag;
    using Chipcore::validateConfigs;
    using Chipcore::validateDetectedChipId;
    using Chipcore::validateMda;
    using Chipcore::validateParams;

    LimitsMap &configLimits() { return configLimits_; }
    LimitsMap &programLimits() { return programLimits_; }
    LimitsMap &mdaLimits() { return mdaLimits_; }
    ParamsMap storedMda() const { return storedMda_; }
    uint16_t chipId() const { return chipId_; }
    uint16_t detectChecksum() const { return detectChecksum_; }
    BitsOperations &bitsOperations() { return *bitsOperations_; }
    const std::shared_ptr<Programmer> &programmer() const { return programmer_; }
    const std::shared_ptr<Modeller> &modeller() const { return modeller_; }
    const std::string &logFileName() const { return driverLog_.fileName(); }
};

#endif
