// Halcyra's replies through its exported functions, over the HI-PRO stand-in.
#include "drivers/halcyra/halcyraexports.h"
#include "fuzz/common/simulatorentry.h"
#include "platform/halcyrasim/halcyrainstrument.h"

namespace krtfuzz
{

// The words are filled first and each checksum is written after its own area, so the session meets
// a consistent instrument.
void installInstrument()
{
    static platform::HalcyraInstrument instrument { 0 };
    instrument.install();
    // Sets words 0, 6, 12, 18 and 24 to the same value; the words between them are left as they
    // were.
    for (int w = 0; w < 30; w += 6)
        instrument.memory[w] = 0x7000;
    instrument.memory[34] = 18;
    instrument.memory[49] = 0xC800;
    instrument.writeImageChecksum();
    instrument.manufacturing
        = { 0x0005, 0x0203, 0x0012, 0x0007, 0x0008, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0 };
    instrument.writeManufacturingChecksum();
}

// No result is checked, so a call that fails on odd or missing replies does not keep the later
// ones from running.
void runSession()
{
    Set_interface_type(0);
    Initialize();
    Set_RL_channel(0);
    Connected();
    Halcyra_Detect_data detect {};
    Detect(&detect);
    Halcyra_Config config {};
    Get_config(1, &config);
    Read(-1);
    Halcyra_Params params {};
    Get_params(1, &params);
    Halcyra_Response response {};
    Get_FR_array(60, &response);
    Load(-1);
    Lock();
    Close();
}

} // namespace krtfuzz
