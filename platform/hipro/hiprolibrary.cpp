// The exported functions of the HI-PRO interface library stand-in; each one is a
// call on the simulated box.

#include "platform/hipro/hiprobox.h"
#include "platform/hipro/hiprointerface.h"

using platform::hiproBox;

extern "C" {

// The user number is only recorded; the box has a single log-in state, not one per user.
int16_t LoggedIn(int16_t user)
{
    return hiproBox().isLoggedIn(user);
}

// Fails with error 0x101 while the box is disconnected; a repeated log-in succeeds.
int16_t Login(int16_t user)
{
    return hiproBox().login(user);
}

int16_t Logout()
{
    return hiproBox().logout();
}

// Needs a log-in, else error 0x102.
int16_t GetHiProUserID(char *userId)
{
    return hiproBox().getUserId(userId);
}

int16_t SetHiProUserID(const char *userId)
{
    return hiproBox().storeUserId(userId);
}

int16_t GetSystemID(char *serial, char *hardware, char *firmware, char *bootLoader, char *options)
{
    // The array order must match the values in getSystemId, which fills the buffers by index.
    char *const texts[5] = { serial, hardware, firmware, bootLoader, options };
    return hiproBox().getSystemId(texts);
}

// Neither reading the number nor a later success clears it, so it means something only right after
// a failed status.
int16_t GetLastHiProError()
{
    return hiproBox().lastError();
}

// Like the other calls made through setting, this needs no log-in and changes no box state beyond
// the log. The string must equal the exported name, since tests match it in calls() and
// failNextCall.
int16_t SetHIInterfaceToDefault()
{
    return hiproBox().setting("SetHIInterfaceToDefault", {});
}

int16_t SetEnable50mAbat(int16_t on)
{
    return hiproBox().setting("SetEnable50mAbat", { on });
}

int16_t SetOutput3Specification(int16_t a, int16_t b, int16_t c)
{
    return hiproBox().setting("SetOutput3Specification", { a, b, c });
}

int16_t SetOutput4Specification(int16_t a, int16_t b, int16_t c)
{
    return hiproBox().setting("SetOutput4Specification", { a, b, c });
}

int16_t SetOutput6Specification(int16_t a, int16_t b, int16_t c)
{
    return hiproBox().setting("SetOutput6Specification", { a, b, c });
}

int16_t SetOutputDataLines(int16_t lines)
{
    return hiproBox().setting("SetOutputDataLines", { lines });
}

int16_t SetInputThresholdVoltage(int16_t value)
{
    return hiproBox().setting("SetInputThresholdVoltage", { value });
}

int16_t SetOutputVoltage(int16_t value)
{
    return hiproBox().setting("SetOutputVoltage", { value });
}

int16_t SetProgrammingVoltage(int16_t value)
{
    return hiproBox().setting("SetProgrammingVoltage", { value });
}

int16_t SetDSDComSpec(int16_t a, int16_t b)
{
    return hiproBox().setting("SetDSDComSpec", { a, b });
}

int16_t SetDSDComSpecRO(int16_t a, int16_t b, int16_t c)
{
    return hiproBox().setting("SetDSDComSpecRO", { a, b, c });
}

int16_t SetDSDComSpecExt(int16_t a, int16_t b, int16_t c, int16_t d, int16_t e, int16_t f,
    int16_t g, int16_t h, int16_t bitCount, int16_t j)
{
    return hiproBox().setting("SetDSDComSpecExt", { a, b, c, d, e, f, g, h, bitCount, j });
}

int16_t SetTimingSpec(int16_t value)
{
    return hiproBox().setting("SetTimingSpec", { value });
}

int16_t LearnCommandSequence(int16_t sequence)
{
    return hiproBox().learnSequence(sequence);
}

// Moves no data: the exchange happens when ExecuteCommandSequence runs sequence 3.
int16_t StartDataOutputAndInput(int16_t a, int16_t b, int16_t c)
{
    return hiproBox().setting("StartDataOutputAndInput", { a, b, c });
}

int16_t StartDataInput(int16_t a)
{
    return hiproBox().setting("StartDataInput", { a });
}

// Fails with error 0x103 unless LearnCommandSequence came before.
int16_t EndCommandSequence()
{
    return hiproBox().endSequence();
}

// Checks the log-in first (0x102), then whether the sequence was learned (0x103).
int16_t ExecuteCommandSequence(int16_t sequence)
{
    return hiproBox().executeSequence(sequence);
}

int16_t SetEnableIO(int16_t on)
{
    return hiproBox().setting("SetEnableIO", { on });
}

int16_t SetSelectedHI(int16_t channel)
{
    return hiproBox().selectChannel(channel);
}

int16_t SetOutputBitStream(HiproBitStream *stream)
{
    return hiproBox().setOutputStream(stream);
}

// On entry bitCount tells the buffer's room in bits, so set it again before each call: the
// previous one overwrote it with the count received.
int16_t GetInputData(HiproBitStream *stream)
{
    return hiproBox().getInputData(stream);
}

// By the header's formula, the fresh box's 128 reads as 0 V and 192 as 1.5 V.
int16_t GetMeasuredIOVoltageValue(uint8_t *value)
{
    return hiproBox().measuredIoVoltage(value);
}

} // extern "C"
