#ifndef DRIVERS_COMMON_COMMANDTRANSFER_H
#define DRIVERS_COMMON_COMMANDTRANSFER_H

#include <cstdint>

#include "drivers/common/drivercontext.h"
#include "drivers/common/frametransfer.h"

namespace drivercommon
{

// Sends the commands of a family whose shared hooks keep the current ear's block
// image and its shadow: reads and writes the image as the instrument holds it.
class CommandTransfer
{
public:
    static constexpr int maxFrames = FrameTransfer::maxFrames;

    explicit CommandTransfer(const DriverContext &context);

    // The result of the last frame, or the first transport error or rejected
    // reply. Under simulation nothing is sent and the result is 0.
    int16_t transfer(int command, int argument, int16_t platformId)
    {
        return frames_.transfer(command, argument, platformId);
    }
    // Reads every block, checks the image checksum (0 or 6) and limits the
    // values read; a good read brings the shadow image up to date.
    int16_t readInstrument();
    // Packs the images and writes the blocks of page: -1 all, -2 those that
    // differ from the shadow, 0 to 4 a program. Only the blocks written reach the
    // shadow image.
    int16_t load(int page);
    int16_t lock();

    // Packs the frame as the selected interface wants it and exchanges it; the
    // reply is unpacked into the frame when the exchange succeeds.
    int16_t exchangeFrame(int command) { return frames_.exchangeFrame(command); }

private:
    DriverContext c_;
    FrameTransfer frames_;
};

} // namespace drivercommon

#endif
