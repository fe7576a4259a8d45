#include "chipcore/hiproprogrammer.h"

#include <cstring>
#include <locale>
#include <sstream>

#include "chipcore/errorcode.h"
#include "platform/clock.h"
#include "platform/hipro/hiprointerface.h"

namespace {

constexpr int16_t hiproOk = 1;
constexpr int16_t hiproUser = 99;
// Written into a box once it is set up for this suite; a box that carries it is
// not set up again.
constexpr char userIdTag[] = "MQZ D1";
constexpr double minimumFirmware = 2.1;
constexpr int16_t firmwareTooOld = 205;
constexpr int16_t transferSequence = 3;
// The box needs this long after switching sides before it can clock a frame.
constexpr int sideSettleMs = 120;

constexpr uint16_t outputStream = 1;
constexpr uint16_t inputStream = 0;

HiproBitStream bitStream(uint16_t kind, uint16_t bitCount, uint8_t *data)
{
    HiproBitStream stream{};
    stream.kind = kind;
    stream.bitCount = bitCount;
    stream.data = data;
    return stream;
}

} // namespace

int16_t HiproProgrammer::open()
{
    lastError_ = LoggedIn(hiproUser);
    if (lastError_ == hiproOk)
        return vxOK;
    lastError_ = logInAndSetUp();
    if (lastError_ == hiproOk)
        return vxOK;
    lastError_ = boxErrorNumber();
    return vxNoProgrammer;
}

int16_t HiproProgrammer::logInAndSetUp()
{
    if (LoggedIn(hiproUser) == hiproOk)
        return hiproOk;
    int16_t status = Login(hiproUser);
    if (status != hiproOk)
        return status;
    char userId[HIPRO_USER_ID_SIZE] = {};
    status = GetHiProUserID(userId);
    userId[HIPRO_USER_ID_SIZE - 1] = '\0';
    if (std::strcmp(userId, userIdTag) != 0) {
        configureBox();
        learnCommandSequences();
        status = SetHiProUserID(userIdTag);
    }
    if (status != hiproOk)
        return status;
    return firmwareStatus();
}

void HiproProgrammer::configureBox()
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

void HiproProgrammer::learnCommandSequences()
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

int16_t HiproProgrammer::firmwareStatus()
{
    char texts[5][HIPRO_SYSTEM_ID_SIZE] = {};
    GetSystemID(texts[0], texts[1], texts[2], texts[3], texts[4]);
    texts[2][HIPRO_SYSTEM_ID_SIZE - 1] = '\0';
    // Decimal text with a point, whatever locale the program runs in.
    std::istringstream text(texts[2]);
    text.imbue(std::locale::classic());
    double version = 0;
    text >> version;
    return version < minimumFirmware ? firmwareTooOld : hiproOk;
}

int16_t HiproProgrammer::close()
{
    Logout();
    lastError_ = hiproOk;
    return vxOK;
}

int16_t HiproProgrammer::readWrite(uint16_t bitCount, const uint8_t *send, uint8_t *receive)
{
    SetSelectedHI(side() != 0 ? 1 : 0);
    platform::sleepMs(sideSettleMs);
    if (!transfer(bitCount, send, receive)) {
        lastError_ = boxErrorNumber();
        return vxNoInstrument;
    }
    lastError_ = hiproOk;
    return vxOK;
}

bool HiproProgrammer::transfer(uint16_t bitCount, const uint8_t *send, uint8_t *receive)
{
    // The box only reads the output stream.
    HiproBitStream output = bitStream(outputStream, bitCount, const_cast<uint8_t *>(send));
    SetEnableIO(1);
    bool ok = SetOutputBitStream(&output) == hiproOk;
    if (ok) {
        SetOutputVoltage(185);
        ok = SetDSDComSpecExt(5, 0, 0, 0, 1, 1, 1, 1, static_cast<int16_t>(bitCount), 100) == hiproOk
            && SetTimingSpec(184) == hiproOk && SetEnable50mAbat(1) == hiproOk
            && ExecuteCommandSequence(transferSequence) == hiproOk;
    }
    if (!ok) {
        SetEnableIO(0);
        return false;
    }
    SetOutput4Specification(7, 7, 4);
    HiproBitStream input = bitStream(inputStream, bitCount, receive);
    GetInputData(&input);
    SetOutputDataLines(5);
    SetEnableIO(0);
    return input.bitCount != 0;
}

int16_t HiproProgrammer::boxErrorNumber()
{
    return GetLastHiProError() & 0xFF;
}
