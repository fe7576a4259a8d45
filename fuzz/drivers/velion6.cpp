// Velion6's replies through its exported functions, over the HI-PRO stand-in.
#include "drivers/velion6/velion6exports.h"
#include "fuzz/common/simulatorentry.h"
#include "platform/velionsim/velion6instrument.h"

namespace krtfuzz
{

void installInstrument()
{
    // Static, so the instrument outlives this call and is still there when the session talks to
    // it.
    static platform::Velion6Instrument instrument { 0 };
    instrument.install();
    // Each word gets its own value, from 0 up to 7 * 101 = 707, so a word read from the wrong
    // place shows.
    for (int w = 0; w < 102; ++w)
        instrument.memory[w] = static_cast<uint16_t>(7 * w);
    instrument.config = { 1, 2, 3, 4, 0, 9, 9, 9, 9, 9 };
    for (int w = 0; w < 99; ++w)
        instrument.mda[w] = static_cast<uint16_t>(w);
    for (int w = 0; w < 19; ++w)
        instrument.identity[w] = static_cast<uint16_t>(100 + w);
    // Comes after all the fills: checksums taken earlier would not match the final contents.
    instrument.writeChecksums();
}

void runSession()
{
    Set_interface_type(0);
    InitializeDriver();
    Set_RL_channel(0);
    Connected();
    Generic_Detect_data detect {};
    Detect(&detect);
    Read(-1);
    Velion6_Config config {};
    Get_config(1, &config);
    Velion6_ParamsClassic classic {};
    Get_paramsClassic(1, &classic);
    Velion6_MDA mda {};
    Get_MDA(0, 1, &mda);
    Load(-1);
    Lock(-1);
    Close();
}

} // namespace krtfuzz
