/*
 * Sets up a five-program chip driver with fixed limits and stored values, and notes two of the
 * calls made on it.
 */
#include "bridgetestdriver.h"

BridgeTestDriver::BridgeTestDriver(int16_t side)
{
    setWhichSide(side);
    ampTypeObject_ = typeVelion16;
    defaultPlatformId_ = 24;
    platformId_ = 24;
    numberOfPrograms_ = 5;
    configLimits_ = { { "VC_MAP", 3 }, { "Program_StartUp", 4 }, { "test", 1 } };
    fillValidationMaps();
    programLimits_["C1_TK"] = 15;
    initializeSimulateVariables();
    storedConfig_["VC_MAP"] = 2;
    storedConfig_["Program_StartUp"] = 0;
    // C1_TK holds the program's own index, so program 4 reads back 4, within the limit of 15.
    for (int program = 0; program < numberOfPrograms_; ++program)
        storedPrograms_[program]["C1_TK"] = program;
}

int16_t BridgeTestDriver::setToTest(int32_t platformId)
{
    lastTestPlatform = platformId;
    return 0;
}

int16_t BridgeTestDriver::validateParams(ProgramsMap programs)
{
    ++setParamsCalls;
    return Chipcore::validateParams(programs);
}
