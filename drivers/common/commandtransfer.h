#ifndef DRIVERS_COMMON_COMMANDTRANSFER_H
#define DRIVERS_COMMON_COMMANDTRANSFER_H

#include <cstdint>

#include "drivers/common/drivercontext.h"

namespace drivercommon {

// Turns one command into its frames, sends them through the selected interface
// and checks and takes in every reply; reads and writes the current ear's
// block image.
class CommandTransfer {
public:
    static constexpr int maxFrames = 32;

    explicit CommandTransfer(const DriverContext &context) : c_(context) {}

    // The result of the last frame, or the first transport error or rejected
    // reply. Under simulation nothing is sent and the result is 0.
    int16_t transfer(int command, int argument, int16_t platformId);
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
    int16_t exchangeFrame(int command);

private:
    // The frame arguments of a command, or -1 when it has none to send.
    int frameArguments(int command, int argument, int *list) const;
    int loadBlocks(int page, int *list) const;
    void buildFrame(int command, int argument, int16_t platformId);
    // 0 when the reply is acknowledged with a code byte of the family, else 2.
    int16_t checkReply() const;
    // Takes in an accepted reply; the result of the command's own check.
    int16_t takeReply(int command, int argument);

    DriverContext c_;
};

} // namespace drivercommon

#endif
