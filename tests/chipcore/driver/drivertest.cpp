/*
 * Gives the driver tests a common starting state and builds simulated instruments whose identity
 * fields carry a matching checksum. Set-up resets the shared platform objects and points them at
 * fakes held by the fixture, and tear-down takes those fakes out again. An identity instrument
 * gets its bit positions from a table chosen by amplifier type, so the table and the checksum sum
 * have to change together.
 */
#include "drivertest.h"

#include <cstdlib>

#include "interfaces/kelpie/kelpie.h"
#include "platform/hipro/hiprobox.h"
#include "platform/programfolder.h"
#include "platform/simulator/instrumentsimulator.h"

const char *const textNoProgrammer = "vxNoProgrammer - No programmer interface found.";
const char *const textNoInstrument = "vxNoInstrument - No hearing instrument found.";
const char *const textBadArgument = "vxBadArgument - Function was passed invalid data.";
const char *const textChecksumError = "vxChecksumError - Data received checksum calculation does "
                                      "not match checksum included in data..";
const char *const textWrongInstrument
    = "vxWrongInstrument - Instrument connected is not the one expected.";
const char *const textProxelNotInitialized
    = "vxProxelNotInitialized - Attempt to use proxel driver before initializing it.";

namespace
{

// Positions count bits from the start of the answers laid end to end: with frames of 80 bits,
// position 144 is bit 64 of the second frame.
struct IdentityLayout {
    int frameBits;
    int frameCount;
    int platformPos;
    int platformWidth;
    int minorPos;
    int majorPos;
    int manfPos;
    int manfWidth;
    int checksumPos;
    int checksumWidth;
};

// Where each family keeps the fields the identity instrument fills.
IdentityLayout identityLayout(int32_t ampType)
{
    switch (ampType) {
    case typeVO1:
    case typeDO2:
        return { 80, 4, 48, 8, 32, 40, 16, 8, 144, 16 };
    case typeCadmo:
    case typeVelion8:
        return { 80, 4, 48, 16, 32, 40, 16, 8, 304, 16 };
    case typeVarnellEg:
        return { 80, 4, 16, 15, 32, 40, 96, 16, 304, 16 };
    case typeVelion4:
    case typeVelion6:
        return { 176, 2, 16, 15, 32, 40, 48, 12, 336, 16 };
    case typeVelion16:
        return { 320, 1, 32, 16, 72, 80, 96, 12, 288, 32 };
    default:
        // VX3 and the Tarn family.
        return { 80, 4, 48, 8, 32, 40, 16, 8, 304, 16 };
    }
}

} // namespace

void DriverTest::SetUp()
{
    platform::hiproBox().reset();
    platform::instrumentSimulator().reset();
    // The server and the clock are members of the fixture and are handed over by address, so
    // TearDown has to withdraw both before the members are destroyed.
    platform::noahlink::installThreeWireServer(&server);
    platform::setClock(&clock);
    platform::setProgramFolder(std::string(PROXEL_FIXTURE_DIR) + "/full");
    // A value left in the environment by an earlier test would otherwise carry over into this one.
    unsetenv("PONTIX_STANDIN_INIT");
    unsetenv("PONTIX_STANDIN_TIMING");
}

void DriverTest::TearDown()
{
    // Closing comes first, while the fake server is still installed.
    nl_close();
    platform::noahlink::installThreeWireServer(nullptr);
    platform::setClock(nullptr);
    platform::setProgramFolder("");
}

std::vector<platform::SimFrame> DriverTest::takeFrames()
{
    // Copied before the simulator's list is cleared, so the caller's frames stay valid.
    std::vector<platform::SimFrame> frames = platform::instrumentSimulator().frames();
    platform::instrumentSimulator().clearFrames();
    return frames;
}

std::string line(const std::string &where, const std::string &codeText)
{
    // Gives, for example, "Chipcore::setConfig(): " followed by the code's text.
    return where + "(): " + codeText;
}

SimulatedInstrument DriverTest::identityInstrument(
    const TestFamily &family, uint32_t platformId, uint32_t checksumDelta)
{
    // platformId has to fit the layout's width: setField drops the higher bits, while the sum
    // below takes the whole value.
    const IdentityLayout l = identityLayout(family.ampType);
    SimulatedInstrument instrument(static_cast<uint8_t>(family.chipId), l.frameBits, l.frameCount);
    instrument.setField(l.platformPos, l.platformWidth, platformId);
    instrument.setField(l.minorPos, 8, 1);
    instrument.setField(l.majorPos, 8, 2);
    instrument.setField(l.manfPos, l.manfWidth, 5);
    // Platform, manufacturer and version words are the only ones not zero: the
    // version word reads 0x0201 in every layout, and the Velion16 sum takes the
    // version bytes into one 32-bit word (build 0, minor 1, major 2).
    const uint32_t versionWord = family.ampType == typeVelion16 ? 0x20100 : 0x201;
    // Platform 3 in a layout with a 16-bit checksum gives 3 + 5 + 0x201 = 521. The field keeps the
    // low checksumWidth bits of the sum.
    instrument.setField(
        l.checksumPos, l.checksumWidth, platformId + 5 + versionWord + checksumDelta);
    return instrument;
}
