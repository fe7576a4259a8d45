// Halcyra450's replies through its exported functions, over the HI-PRO stand-in.
#include "drivers/halcyra450/halcyra450exports.h"
#include "fuzz/common/simulatorentry.h"
#include "platform/halcyra450sim/halcyra450instrument.h"

namespace krtfuzz
{

void installInstrument()
{
    // Lives on after the function, as runSession reaches it only later through the simulator.
    static platform::Halcyra450Instrument instrument { 0 };
    instrument.install();
    // Five words are written, 0 to 24 in steps of 6, so word 34 below lies outside the loop's
    // reach.
    for (int w = 0; w < 30; w += 6)
        instrument.memory[w] = 0x7000;
    instrument.memory[34] = 6;
    instrument.writeImageChecksum();
    instrument.manufacturing
        = { 0x0005, 0x0203, 0x0008, 0x0007, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0 };
    // Must follow the assignment above, which replaces the whole manufacturing area.
    instrument.writeManufacturingChecksum();
}

void runSession()
{
    Set_interface_type(0);
    Set_RL_channel(0);
    InitializeDriver();
    Connected();
    // Zeroed like the other structures here, so nothing undefined is passed on if the replies run
    // out early.
    Halcyra450_Detect_data detect {};
    Detect(&detect);
    Halcyra450_Config config {};
    Get_config(1, &config);
    Read();
    Halcyra450_Params params {};
    Get_params(1, &params);
    Halcyra450_Response response {};
    Get_FR_array(60, &response);
    Load(-1);
    Lock();
    Close();
}

} // namespace krtfuzz
