#ifndef DRIVERS_COMMON_FRAMETRANSFER_H
#define DRIVERS_COMMON_FRAMETRANSFER_H

#include <cstdint>

namespace drivercommon
{

class CommandFrame;
class CommandHooks;
class InterfaceDispatch;

// Turns one command into its frames, sends them through the selected interface
// and checks and takes in every reply, as the family's hooks and tables say.
class FrameTransfer
{
public:
    static constexpr int maxFrames = 32;

    FrameTransfer(CommandHooks &family, InterfaceDispatch &interfaces, CommandFrame &frame,
        const int16_t &selectedInterface, const int16_t &currentChannel)
        : family_(family)
        , interfaces_(interfaces)
        , frame_(frame)
        , selectedInterface_(selectedInterface)
        , currentChannel_(currentChannel)
    {
    }

    // The result of the last frame (the family code for a connected frame), or
    // the first transport error or rejected reply. Under simulation nothing is
    // sent and the result is 0, unless the family's interface answers it.
    int16_t transfer(int command, int argument, int16_t platformId);
    // Fills the frame for one frame of command and argument.
    void buildFrame(int command, int argument, int16_t platformId);
    // Packs the frame as the selected interface wants it and exchanges it; the
    // reply is unpacked into the frame when the exchange succeeds.
    int16_t exchangeFrame(int command);

private:
    // The frame arguments of a command, or -1 when it has none to send.
    int frameArguments(int command, int argument, int *list) const;
    // 0 when the reply is acknowledged with a code byte of the family, else 2.
    int16_t checkReply() const;
    // Takes in an accepted reply; the result of the command's own check.
    int16_t takeReply(int command, int argument);

    CommandHooks &family_;
    InterfaceDispatch &interfaces_;
    CommandFrame &frame_;
    const int16_t &selectedInterface_;
    const int16_t &currentChannel_;
};

} // namespace drivercommon

#endif
