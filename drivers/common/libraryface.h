#ifndef DRIVERS_COMMON_LIBRARYFACE_H
#define DRIVERS_COMMON_LIBRARYFACE_H

#include <cstdint>
#include <cstring>

#include "drivers/common/commandtransfer.h"
#include "drivers/common/detection.h"
#include "drivers/common/driverresults.h"
#include "drivers/common/librarystate.h"
#include "platform/clock.h"

// The exports a product library answers alike, over its LibraryState: two ears,
// each with an EarStatus, the selected interface and side, and the interface
// dispatch.
namespace drivercommon
{

// The hook of a library that keeps nothing else per ear with the status.
struct KeepEar {
    template <typename Ear> void operator()(Ear &, EarStatus) const { }
};

// alsoSet(ear, status) sets what else the library keeps per ear with the status.
template <typename Library, typename AlsoSet = KeepEar>
void setEarStatus(Library &library, EarStatus status, AlsoSet alsoSet = {})
{
    for (auto &ear : library.ears) {
        ear.status = status;
        alsoSet(ear, status);
    }
}

// Opens the selected interface: both ears are open after it, or neither.
template <typename Library, typename AlsoSet = KeepEar>
int16_t openLibrary(Library &library, AlsoSet alsoSet = {})
{
    const int16_t opened = library.interfaces.open(library.selectedInterface);
    setEarStatus(library, opened == vxOK ? earOpen : earClosed, alsoSet);
    return opened;
}

template <typename Library, typename AlsoSet = KeepEar>
int16_t closeLibrary(Library &library, AlsoSet alsoSet = {})
{
    const int16_t closed = library.interfaces.close(library.selectedInterface);
    setEarStatus(library, earClosed, alsoSet);
    return closed;
}

template <typename Library> bool isOpen(Library &library)
{
    return library.currentEar().status != earClosed;
}

// Another interface closes the one in use first, through the library's close,
// even when it is then refused; known says whether the library drives it.
template <typename Library, typename Close>
int16_t selectInterface(Library &library, int16_t type, bool known, Close close)
{
    if (type != library.selectedInterface)
        close();
    if (!known)
        return vxBadArgument;
    library.selectedInterface = type;
    return vxOK;
}

template <typename Library> int16_t selectInterface(Library &library, int16_t type)
{
    return selectInterface(library, type, type >= typeHipro && type <= typeProxel,
        [&library] { closeLibrary(library); });
}

// The side is box state on some interfaces: a switch that failed is reported, so
// that the caller does not take the side as selected.
template <typename Library> int16_t selectChannel(Library &library, int16_t channel)
{
    if (channel != channelLeft && channel != channelRight)
        return vxBadArgument;
    library.currentChannel = channel;
    return library.interfaces.setSide(library.selectedInterface, channel);
}

// A program 0 to count - 1 is stored, another refused.
inline int16_t storeProgram(int16_t program, int16_t count, int16_t &to)
{
    if (program < 0 || program >= count)
        return vxBadArgument;
    to = program;
    return vxOK;
}

// A record the caller hands in goes to take; a null one is refused.
template <typename Record, typename Take> int16_t handIn(const Record *record, Take take)
{
    if (!record)
        return vxBadArgument;
    take(*record);
    return vxOK;
}

// A platform id the library drives (known) is stored, another refused.
inline int16_t storePlatform(int16_t id, bool known, int16_t &to)
{
    if (!known)
        return vxBadArgument;
    to = id;
    return vxOK;
}

inline int16_t connectedFamily(const DriverContext &context)
{
    CommandTransfer t(context);
    return Detection(context, t).connected();
}

// The steps of the connected and detect exports that a library with its own
// command layer takes itself: the family code its short frame answers, the
// platform of another family it reads (0 for a family it does not), the reading
// of the own and of another family's manufacturing area, and what the ear takes
// over from its own area.
struct DetectSteps {
    int16_t ownFamilyCode;
    int16_t (*connectedFamily)();
    int16_t (*platformOfFamily)(int16_t familyCode);
    int16_t (*readOwnArea)();
    void (*takeOwnArea)();
    int16_t (*readOtherArea)(int16_t platformId);
    // Whether the ear's identity is handed out also when another family's area
    // was not read in full, or the family is unknown.
    bool handsOutUnreadIdentity;
};

// 0 for an instrument of the own family, 10 for another family the library
// reads, else what the short frame's transfer gave.
inline int16_t connectedInstrument(const DetectSteps &steps)
{
    const int16_t family = steps.connectedFamily();
    if (family == steps.ownFamilyCode)
        return vxOK;
    return steps.platformOfFamily(family) != 0 ? vxWrongInstrument : family;
}

// Reads the manufacturing area of whatever instrument answers into the ear's
// identity, and hands that out. An own area that failed its reading is never
// handed out.
template <typename Record>
int16_t detectInstrument(const DetectSteps &steps, const Record &identity, Record *out)
{
    if (!out)
        return vxBadArgument;
    const int16_t family = steps.connectedFamily();
    if (family == vxOK)
        return vxOK;
    int16_t result = family;
    if (family == steps.ownFamilyCode) {
        result = steps.readOwnArea();
        if (result != vxOK)
            return result;
        steps.takeOwnArea();
    } else if (const int16_t platform = steps.platformOfFamily(family)) {
        result = steps.readOtherArea(platform);
    }
    if (result == vxOK || steps.handsOutUnreadIdentity)
        *out = identity;
    return result;
}

// The detect export of a library on the shared command code; its record has the
// shared detect record's layout.
template <typename Record> int16_t detectInto(const DriverContext &context, Record *detect)
{
    static_assert(sizeof(Record) == sizeof(DetectRecord), "a detect record has the shared layout");
    if (!detect)
        return vxBadArgument;
    CommandTransfer t(context);
    DetectRecord record;
    std::memcpy(&record, detect, sizeof record);
    const int16_t result = Detection(context, t).detect(record);
    std::memcpy(detect, &record, sizeof record);
    return result;
}

// The instrument needs this long after a good read before the next command.
constexpr int instrumentReadSettleMs = 100;

// The exports of a library on the shared command code whose ears each keep a
// status, a platform id and an active program; the frames are built for the
// current ear's platform.
template <typename Library>
int16_t transferOnEar(Library &library, const DriverContext &context, int command, int argument)
{
    CommandTransfer t(context);
    return t.transfer(command, argument, library.currentEar().platformId);
}

// readManf reads and checks the manufacturing area, any other page the whole
// image; a good whole read marks the ear read.
template <typename Library>
int16_t readEarPage(Library &library, const DriverContext &context, int16_t page)
{
    if (!isOpen(library))
        return vxNotInitialized;
    CommandTransfer t(context);
    int16_t result;
    if (page == pageManufacturing) {
        result = Detection(context, t).verifyManufacturingArea(library.currentEar().platformId);
    } else {
        result = t.readInstrument();
        if (result == vxOK)
            library.currentEar().status = earRead;
    }
    if (result == vxOK)
        platform::sleepMs(instrumentReadSettleMs);
    return result;
}

template <typename Library>
int16_t loadEarPage(Library &library, const DriverContext &context, int16_t page)
{
    if (!isOpen(library))
        return vxNotInitialized;
    CommandTransfer t(context);
    return t.load(page);
}

template <typename Library> int16_t lockEarImage(Library &library, const DriverContext &context)
{
    if (!isOpen(library))
        return vxNotInitialized;
    CommandTransfer t(context);
    return t.lock();
}

// The program is stored as given; the frame carries it.
template <typename Library>
int16_t switchEarAudio(Library &library, const DriverContext &context, int16_t program)
{
    if (!isOpen(library))
        return vxNotInitialized;
    library.currentEar().activeProgram = program;
    return transferOnEar(library, context, cmdAUDIO_ON, 0);
}

} // namespace drivercommon

#endif
