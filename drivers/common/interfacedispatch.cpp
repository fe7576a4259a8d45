/*
 * Routes each operation to the transport member that serves the given interface type. Every call
 * looks the transport up afresh, so the dispatch remembers no selected type. A type without a
 * transport gives null, which each operation turns into its own answer.
 */
#include "drivers/common/interfacedispatch.h"

#include "drivers/common/driverresults.h"

namespace drivercommon
{

namespace
{

constexpr int16_t extensionType = 100;

} // namespace

Transport *InterfaceDispatch::transport(int16_t type)
{
    // Casting const away is sound because this overload runs on a non-const dispatch; it keeps the
    // choice in one switch.
    return const_cast<Transport *>(static_cast<const InterfaceDispatch *>(this)->transport(type));
}

const Transport *InterfaceDispatch::transport(int16_t type) const
{
    switch (type) {
    case typeHipro:
        return &hipro_;
    case typeMicrocard:
        return &microcard_;
    case typeNoahlink:
        return &noahlink_;
    case typeQR2:
        // A library that does not serve QR2 treats it like an unknown type, so opening it gives
        // vxNoProgrammer.
        return servesQr2_ ? &qr2_ : nullptr;
    case typeProxel:
        return &proxel_;
    case extensionType:
        return &extension_;
    default:
        return nullptr;
    }
}

int16_t InterfaceDispatch::open(int16_t type)
{
    // Simulation has no transport and would otherwise be refused below.
    if (type == typeSimulation)
        return vxOK;
    Transport *t = transport(type);
    return t ? t->open() : vxNoProgrammer;
}

int16_t InterfaceDispatch::close(int16_t type)
{
    if (type == typeSimulation)
        return vxOK;
    Transport *t = transport(type);
    return t ? t->close() : vxNoProgrammer;
}

int16_t InterfaceDispatch::setSide(int16_t type, int16_t channel)
{
    Transport *t = transport(type);
    // Without a transport there is no side to switch, which counts as success.
    return t ? t->setSide(channel) : vxOK;
}

int16_t InterfaceDispatch::lastError(int16_t type) const
{
    const Transport *t = transport(type);
    return t ? t->lastError() : vxOK;
}

int16_t InterfaceDispatch::exchange(int16_t type, int16_t channel, const FrameExchange &frame)
{
    Transport *t = transport(type);
    return t ? t->exchange(channel, frame) : vxNoProgrammer;
}

int16_t InterfaceDispatch::prepareTransfer(int16_t type, int16_t channel)
{
    return type == typeProxel ? proxel_.checkChannel(channel) : vxOK;
}

bool InterfaceDispatch::packsLsbFirst(int16_t type)
{
    return type == typeNoahlink;
}

} // namespace drivercommon
