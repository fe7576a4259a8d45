// Velion4's replies through its exported functions, over the HI-PRO stand-in.
#include "drivers/velion4/velion4exports.h"
#include "fuzz/common/simulatorentry.h"
#include "platform/velionsim/velion4instrument.h"

namespace krtfuzz
{

void installInstrument()
{
    static platform::Velion4Instrument instrument { 0 };
    instrument.install();
    // Fills the second to fourth word of each group of six: 1, 2, 3, 7, 8, 9 and so on up to 27.
    // The factor puts the index in both bytes, so word 7 becomes 0x0707.
    for (int w = 0; w < 30; ++w)
        if (w % 6 >= 1 && w % 6 <= 3)
            instrument.memory[w] = static_cast<uint16_t>(0x0101 * w);
    instrument.memory[32] = 0x200;
    // Distinct rising values, 0 to 294, make a word read from the wrong place visible.
    for (int w = 0; w < 99; ++w)
        instrument.mda[w] = static_cast<uint16_t>(3 * w);
    for (int w = 0; w < 19; ++w)
        instrument.identity[w] = static_cast<uint16_t>(w + 1);
    // Last, once memory, mda and identity are all filled.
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
    Velion4_Params params {};
    Get_params(1, &params);
    Velion4_Config config {};
    Get_config(1, &config);
    Velion4_MDA mda {};
    Get_MDA(0, 1, &mda);
    Velion4_Response response {};
    Get_FR_array(60, &response);
    Load(-1);
    Lock(-1);
    Close();
}

} // namespace krtfuzz
