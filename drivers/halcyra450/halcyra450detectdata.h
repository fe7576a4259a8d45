#ifndef DRIVERS_HALCYRA450_HALCYRA450DETECTDATA_H
#define DRIVERS_HALCYRA450_HALCYRA450DETECTDATA_H

#include "drivers/common/detectrecord.h"
#include "drivers/common/familyhooks.h"
#include "drivers/halcyra450/halcyra450state.h"

// The manufacturing areas as this library reads them: its own four detect
// frames, the layouts of the other families, and where the detected words go.
namespace halcyra450
{

const drivercommon::DetectLayout &ownDetectLayout();
// The layout of another family's platform, or null when the library knows none.
const drivercommon::DetectLayout *otherDetectLayout(int16_t platformId);

drivercommon::DetectRecord detectRecord(const Halcyra450_Detect_data &data);
// Takes the fields frame of layout delivers from the reply in the library's frame.
void decodeDetectInto(
    const drivercommon::DetectLayout &layout, int frame, Halcyra450_Detect_data &data);
// MANF_ID, reserved1 to reserved3 and the ten MANF_reserve_ words of the detect
// record into the configuration; reserved4 stays.
void copyDetectToConfig(EarState &ear);

} // namespace halcyra450

#endif
