/*
 * Builds a chip driver for tests from one row of a family table. testFamily() looks a row up by
 * its ampType, and the TestDriver constructor copies that row's constants into the base driver's
 * fields before it creates the helper objects and runs the base's own setup.
 */
#include "testdriver.h"

#include <memory>

#include "chipcore/bitsoperations16.h"
#include "chipcore/bitsoperations32.h"
#include "testmodeller.h"

const std::vector<TestFamily> &testFamilies()
{
    // Built once on the first call, so references to its rows stay valid afterwards.
    static const std::vector<TestFamily> families = {
        { "VO1", typeVO1, 0x5A, 90, 3, 5 },
        { "DO2", typeDO2, 0xAA, 85, 4, 5 },
        { "VX3", typeVX3, 0x9A, 89, 6, 5 },
        { "Brisko", typeBrisko, 0x1A, 88, 7, 5 },
        { "Velion4", typeVelion4, 0x3A, 92, 21, 5 },
        { "Tarn", typeTarn, 0x6A, 86, 9, 5 },
        { "Cadmo", typeCadmo, 0x2A, 84, 10, 5 },
        { "TarnNR", typeTarnNr, 0x0A, 80, 16, 5 },
        { "Halcyra", typeHalcyra, 0x8A, 81, 16, 5 },
        { "VarnellEG", typeVarnellEg, 0x4A, 82, 19, 10 },
        { "Velion6", typeVelion6, 0xDA, 91, 20, 5 },
        { "Velion8", typeVelion8, 0xBA, 93, 23, 5 },
        { "Velion16", typeVelion16, 0x06, 96, 24, 6 },
        { "Halcyra450", typeHalcyra450, 0xEA, 87, 8, 5 },
    };
    return families;
}

const TestFamily &testFamily(int32_t ampType)
{
    for (const TestFamily &f : testFamilies()) {
        if (f.ampType == ampType)
            return f;
    }
    // An unknown type yields the first row, VO1, without any error.
    return testFamilies().front();
}

TestDriver::TestDriver(const TestFamily &family)
{
    ampTypeObject_ = family.ampType;
    chipId_ = family.chipId;
    defaultPlatformId_ = family.defaultPlatformId;
    platformId_ = family.defaultPlatformId;
    numberOfPrograms_ = family.programs;
    // Velion16 is the one family that gets the 32-bit operations.
    if (family.ampType == typeVelion16)
        bitsOperations_ = std::make_shared<BitsOperations_32>(family.commandCode);
    else
        bitsOperations_ = std::make_shared<BitsOperations_16>(family.commandCode);
    modeller_ = std::make_shared<TestModeller>();
    fillValidationMaps();
    initializeSimulateVariables();
}
