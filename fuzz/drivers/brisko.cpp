// Brisko's replies through its exported functions, over the HI-PRO stand-in.
#include "drivers/brisko/briskoexports.h"
#include "fuzz/common/simulatorentry.h"
#include "platform/briskosim/briskoinstrument.h"

namespace krtfuzz
{

void installInstrument()
{
    // Static because the session talks to the instrument after this function has returned.
    static platform::BriskoInstrument instrument { 0 };
    instrument.install();
    // Bit 15 plus a 5 placed from bit 9 up, which makes 0x8A00.
    instrument.memory[0] = 0x8000 | (5 << 9);
    instrument.memory[38] = 0x8007;
    instrument.memory[52] = 2;
    instrument.memory[53] = 9;
    // Comes after the last write to memory, since a later change would leave the checksum stale.
    instrument.writeImageChecksum();
    instrument.manufacturing
        = { 0x0005, 0x0203, 0x0007, 0x0008, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0 };
    instrument.writeManufacturingChecksum();
}

void runSession()
{
    Brisko_Set_interface_type(0);
    Brisko_Set_RL_channel(0);
    Brisko_Initialize();
    Brisko_Connected();
    // Empty braces zero the structure, so fields that a failed call leaves alone still have
    // defined values.
    Brisko_Detect_data detect {};
    Brisko_Detect(&detect);
    Brisko_Config config {};
    Brisko_Get_config(1, &config);
    Brisko_Read(-1);
    Brisko_Params params {};
    Brisko_Get_params(1, &params);
    Brisko_Response response {};
    Brisko_Get_FR_array(60, &response);
    Brisko_Load(-1);
    Brisko_Lock();
    Brisko_Close();
}

} // namespace krtfuzz
