#ifndef DRIVERS_VARNELLEG_VARNELLEGMDA_H
#define DRIVERS_VARNELLEG_VARNELLEGMDA_H

#include "drivers/common/familyhooks.h"
#include "drivers/varnelleg/varnellegrecords.h"

// The manufacturer data area record as the shared detect decoding fills it: the
// detect record's reserved3 is test, and its reserved4 carries the area checksum
// of the layouts that deliver one, which goes to the library's checksum word.
namespace varnelleg
{

// The four detect frames of the VarnellEG area itself.
const drivercommon::DetectLayout &ownMdaLayout();
// The layout of another family's platform, or null when the library knows none.
const drivercommon::DetectLayout *otherMdaLayout(int16_t platformId);

// Takes the fields frame of layout delivers from the reply in the library's frame.
void decodeMdaFrame(const drivercommon::DetectLayout &layout, int frame, EG_MDA &mda);

} // namespace varnelleg

#endif
