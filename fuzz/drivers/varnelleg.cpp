// VarnellEG's replies through its exported functions, over the HI-PRO stand-in.
#include "drivers/varnelleg/varnellegexports.h"
#include "fuzz/common/simulatorentry.h"
#include "platform/varnellegsim/varnelleginstrument.h"

namespace krtfuzz
{

void installInstrument()
{
    static platform::VarnellEGInstrument instrument { 0 };
    instrument.install();
    // Ten words are set, 0 to 54 in steps of 6; word 61 is set separately after them.
    for (int w = 0; w < 60; w += 6)
        instrument.memory[w] = 0x7000;
    instrument.memory[61] = 9;
    instrument.writeImageChecksum();
    instrument.area = { 19, 0x0203, 0x0101, 0x0202, 5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0 };
    // The image and the area have a checksum each, and this one has to wait until the area is
    // assigned.
    instrument.writeAreaChecksum();
}

// Runs straight through whatever the calls return, so Close is reached even when the stream ends
// early.
void runSession()
{
    Set_interface_type(0);
    Initialize();
    Set_RL_channel(0);
    Connected();
    EG_MDA detect {};
    Detect(&detect);
    Read(-1);
    EG_Params params {};
    Get_params(1, &params);
    EG_Config config {};
    Get_config(1, &config);
    EG_MDA mda {};
    Get_MDA(1, &mda);
    EG_Response response {};
    Get_FR_array(60, &response, 0);
    Load(-1);
    Lock(-1);
    Close();
}

} // namespace krtfuzz
