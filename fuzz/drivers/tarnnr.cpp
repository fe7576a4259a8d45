// TarnNR's replies through its exported functions, over the HI-PRO stand-in.
#include "drivers/tarnnr/tarnnrexports.h"
#include "fuzz/common/simulatorentry.h"
#include "platform/tarnnrsim/tarnnrinstrument.h"

namespace krtfuzz
{

void installInstrument()
{
    static platform::TarnNRInstrument instrument { 0 };
    instrument.install();
    // Only every sixth word is set, the last being 24, because 30 ends the loop.
    for (int w = 0; w < 30; w += 6)
        instrument.memory[w] = 0x7000;
    instrument.memory[34] = 16;
    // Covers words set just above, so any further seed value for memory belongs before this call.
    instrument.writeImageChecksum();
    instrument.manufacturing
        = { 0x0005, 0x0203, 0x0016, 0x0007, 0x0008, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0 };
    instrument.writeManufacturingChecksum();
}

void runSession()
{
    Set_interface_type(0);
    Initialize();
    Set_RL_channel(0);
    Connected();
    TarnNR_Detect_data detect {};
    Detect(&detect);
    TarnNR_Config config {};
    Get_config(1, &config);
    Read(-1);
    TarnNR_Params params {};
    Get_params(1, &params);
    TarnNR_Response response {};
    Get_FR_array(60, &response);
    // Hands back the structure as Get_params left it, so values that came from the replies also
    // pass through Set_params before Load and Lock run.
    Set_params(1, &params);
    Load(-1);
    Lock();
    Close();
}

} // namespace krtfuzz
