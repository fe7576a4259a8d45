/*
 * Brings the box into a known state and clocks frames through it. logInAndSetUp must succeed
 * before exchange, because exchange runs a command sequence that the setup taught the box. The
 * identifier stored in the box tells whether that setup can be skipped. Calls whose status is
 * checked form a chain in which the first failure is kept and the later steps are passed over.
 */
#include "chipcore/shared/hiprosetup.h"

#include <cstring>
#include <locale>
#include <sstream>

#include "platform/hipro/hiprointerface.h"

namespace hiprosetup
{

namespace
{

constexpr double minimumFirmware = 2.1;
// The box reports its line voltage as one byte, (byte - 128) x 3 / 128 V; a
// powered instrument holds it between these bounds.
constexpr double lowestLineVolts = 0.5;
constexpr double highestLineVolts = 2.0;
constexpr int16_t transferSequence = 3;
constexpr uint16_t outputStream = 1;
constexpr uint16_t inputStream = 0;

HiproBitStream bitStream(uint16_t kind, uint16_t bitCount, uint8_t *data)
{
    // The empty braces zero the fields not set here; data still points to the caller's buffer.
    HiproBitStream stream {};
    stream.kind = kind;
    stream.bitCount = bitCount;
    stream.data = data;
    return stream;
}

void configureBox()
{
    SetHIInterfaceToDefault();
    SetEnable50mAbat(1);
    SetOutput4Specification(2, 2, 0);
    SetOutput3Specification(7, 7, 4);
    SetOutput6Specification(0, 2, 0);
    SetOutputDataLines(7);
    SetInputThresholdVoltage(106);
    SetOutputVoltage(185);
    SetProgrammingVoltage(120);
}

// The statuses of the teaching calls are not checked: a sequence the box failed
// to learn shows as a failing exchange.
void learnCommandSequences()
{
    SetDSDComSpec(80, 500);
    LearnCommandSequence(10);
    SetOutput4Specification(6, 2, 4);
    SetOutputDataLines(4);
    StartDataOutputAndInput(0, 79, 1);
    SetOutput4Specification(6, 2, 4);
    SetOutputDataLines(0);
    EndCommandSequence();

    SetDSDComSpecRO(16, 16, 200);
    // Taught under the number that exchange runs later; the two must stay the same.
    LearnCommandSequence(transferSequence);
    SetOutput4Specification(1, 1, 1);
    SetEnableIO(1);
    StartDataOutputAndInput(0, 1, 1);
    SetOutput4Specification(1, 1, 1);
    SetEnableIO(0);
    EndCommandSequence();

    LearnCommandSequence(50);
    SetEnableIO(1);
    SetOutput4Specification(6, 2, 0);
    SetOutputDataLines(0);
    StartDataInput(1);
    SetOutput4Specification(6, 2, 4);
    SetOutputDataLines(0);
    EndCommandSequence();
}

int16_t firmwareStatus()
{
    char texts[5][HIPRO_SYSTEM_ID_SIZE] = {};
    GetSystemID(texts[0], texts[1], texts[2], texts[3], texts[4]);
    texts[2][HIPRO_SYSTEM_ID_SIZE - 1] = '\0';
    // Decimal text with a point, whatever locale the program runs in.
    std::istringstream text(texts[2]);
    // Text that is no number leaves version at 0, which counts as too old; "2.1" itself passes.
    text.imbue(std::locale::classic());
    double version = 0;
    text >> version;
    return version < minimumFirmware ? firmwareTooOld : ok;
}

} // namespace

int16_t logInAndSetUp(const char *tag)
{
    // An existing login returns at once, without a new look at the identifier or firmware.
    if (LoggedIn(user) == ok)
        return ok;
    int16_t status = Login(user);
    if (status != ok)
        return status;
    char userId[HIPRO_USER_ID_SIZE] = {};
    status = GetHiProUserID(userId);
    userId[HIPRO_USER_ID_SIZE - 1] = '\0';
    if (std::strcmp(userId, tag) != 0) {
        configureBox();
        learnCommandSequences();
        // Written after the setup calls, so a setup cut short before this point is run again at
        // the next login.
        status = SetHiProUserID(tag);
    }
    if (status != ok)
        return status;
    return firmwareStatus();
}

int16_t exchange(
    uint16_t bitCount, const uint8_t *send, uint8_t *receive, bool noReplyOnFailedSequence)
{
    // The box only reads the output stream.
    HiproBitStream output = bitStream(outputStream, bitCount, const_cast<uint8_t *>(send));
    SetEnableIO(1);
    int16_t status = SetOutputBitStream(&output);
    if (status == ok) {
        SetOutputVoltage(185);
        status = SetDSDComSpecExt(5, 0, 0, 0, 1, 1, 1, 1, static_cast<int16_t>(bitCount), 100);
    }
    if (status == ok)
        status = SetTimingSpec(184);
    if (status == ok)
        status = SetEnable50mAbat(1);
    if (status == ok) {
        status = ExecuteCommandSequence(transferSequence);
        if (status != ok && noReplyOnFailedSequence)
            status = nothingReceived;
    }
    if (status != ok) {
        // I/O is switched off on this path too, as it was enabled before the first step that can
        // fail.
        SetEnableIO(0);
        return status;
    }
    SetOutput4Specification(7, 7, 4);
    HiproBitStream input = bitStream(inputStream, bitCount, receive);
    GetInputData(&input);
    SetOutputDataLines(5);
    SetEnableIO(0);
    // The stream went in by pointer with the requested count; the count it holds after the call
    // decides whether a reply came.
    return input.bitCount != 0 ? ok : nothingReceived;
}

int16_t instrumentOnLine()
{
    uint8_t measured = 0;
    GetMeasuredIOVoltageValue(&measured);
    // A byte of 192 gives 64 x 3 / 128 = 1.5 V and counts as powered; 149 gives 0.49 V and 214
    // gives 2.01 V, both outside. If the call leaves the initial 0, the result is -3 V, so no
    // instrument is reported.
    const double volts = (static_cast<int>(measured) - 128) * 3.0 / 128.0;
    return volts > lowestLineVolts && volts < highestLineVolts ? 1 : 0;
}

} // namespace hiprosetup
