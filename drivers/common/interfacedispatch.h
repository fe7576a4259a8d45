#ifndef DRIVERS_COMMON_INTERFACEDISPATCH_H
#define DRIVERS_COMMON_INTERFACEDISPATCH_H

#include <cstdint>

#include "drivers/common/extensiontransport.h"
#include "drivers/common/hiprotransport.h"
#include "drivers/common/microcardtransport.h"
#include "drivers/common/noahlinktransport.h"
#include "drivers/common/proxeltransport.h"
#include "drivers/common/qr2transport.h"

namespace drivercommon
{

// Sends every interface operation to the transport of the selected interface
// type. Simulation does nothing and succeeds; with no type selected, opening,
// closing and exchanging give 1.
class InterfaceDispatch
{
public:
    explicit InterfaceDispatch(const TransportProfile &profile = TransportProfile())
        : hipro_(profile.hiproUserTag, profile.hiproNoReplyOnFailedSequence)
        , microcard_(profile)
        , qr2_(profile.qr2DataCommands)
        , servesQr2_(profile.servesQr2)
    {
    }

    int16_t open(int16_t type);
    int16_t close(int16_t type);
    int16_t setSide(int16_t type, int16_t channel);
    int16_t lastError(int16_t type) const;
    int16_t exchange(int16_t type, int16_t channel, const FrameExchange &frame);
    // Runs before every transfer: the Proxel channel check, else 0.
    int16_t prepareTransfer(int16_t type, int16_t channel);

    static bool packsLsbFirst(int16_t type);

    // Whether an instrument is on the line without a frame being clocked: only
    // the HI-PRO box can tell (1), every other type gives 0.
    int16_t instrumentOnLine(int16_t type) const
    {
        return type == typeHipro ? hipro_.instrumentOnLine() : 0;
    }

    // The plug-in programmer of interface type 100 and the path it loads from.
    ExtensionState &extension() { return extension_.state(); }

private:
    Transport *transport(int16_t type);
    const Transport *transport(int16_t type) const;

    HiproTransport hipro_;
    MicrocardTransport microcard_;
    NoahlinkTransport noahlink_;
    Qr2Transport qr2_;
    ProxelTransport proxel_;
    ExtensionTransport extension_;
    bool servesQr2_;
};

} // namespace drivercommon

#endif
