// Velion8's replies, its data log among them, through its exported functions,
// over the HI-PRO stand-in.
#include "drivers/velion8/velion8exports.h"
#include "fuzz/common/simulatorentry.h"
#include "platform/velion8sim/velion8instrument.h"

namespace krtfuzz
{

void installInstrument()
{
    static platform::Velion8Instrument instrument { 0 };
    instrument.install();
    // No words are filled in here, so the image, manufacturing and log areas keep what the
    // constructor gave them and only need their checksums to match.
    instrument.writeImageChecksum();
    instrument.writeManufacturingChecksum();
    instrument.writeDatalogChecksum();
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
    Velion8_Params params {};
    Get_params(1, &params);
    Velion8_Config config {};
    Get_config(1, &config);
    Velion8_DataLog log {};
    Get_DataLog(1, &log);
    Velion8_Response response {};
    Get_FR_array(60, &response);
    Load(-1);
    Lock();
    Close();
}

} // namespace krtfuzz
