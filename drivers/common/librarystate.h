#ifndef DRIVERS_COMMON_LIBRARYSTATE_H
#define DRIVERS_COMMON_LIBRARYSTATE_H

#include <cstdint>

#include "drivers/common/blockimage.h"
#include "drivers/common/commandframe.h"
#include "drivers/common/driverresults.h"
#include "drivers/common/interfacedispatch.h"
#include "drivers/common/transportprofile.h"

namespace drivercommon
{

// Where an ear (or an area of it) stands. The exports refuse an ear that is
// closed and take the read image only once it was read.
enum EarStatus : int16_t {
    earClosed = -1, // the interface is not open
    earOpen = 0, // the interface is open, nothing read yet
    earRead = 1, // the image was read
};

// The one state of a loaded library, shared by every caller in the process: two
// ears, the selected interface and side, and the interfaces, driven as profile
// says.
template <typename Ear> struct LibraryStateOf {
    explicit LibraryStateOf(const TransportProfile &profile = TransportProfile())
        : interfaces(profile)
    {
    }

    Ear ears[2];
    int16_t selectedInterface = typeNone;
    int16_t currentChannel = 0;
    InterfaceDispatch interfaces;

    Ear &currentEar() { return ears[currentChannel]; }
};

// The state of a library on the shared command frame.
template <typename Ear> struct CommandLibraryState : LibraryStateOf<Ear> {
    using LibraryStateOf<Ear>::LibraryStateOf;

    CommandFrame frame;
};

// What a library on the shared block image keeps of one ear: its records, and
// its memory as last packed or read (image) and as the instrument is known to
// hold it (shadow). The frames are built for platformId.
template <int16_t platform, typename Params, typename Config, typename Detect>
struct BlockEarState {
    EarStatus status = earClosed;
    int16_t platformId = platform;
    int16_t activeProgram = 0;
    Params params {};
    Config config {};
    Detect detect {};
    BlockImage image;
    BlockImage shadow;
};

} // namespace drivercommon

#endif
