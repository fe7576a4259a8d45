#ifndef INTERFACES_KELPIE_KELPIELINK_H
#define INTERFACES_KELPIE_KELPIELINK_H

#include <cstdint>
#include <memory>

#include "interfaces/kelpie/kelpierecords.h"
#include "interfaces/kelpie/kelpieworkerthread.h"
#include "interfaces/kelpie/requestevent.h"
#include "platform/noahlink/threewirechannel.h"

class CRarudUvudEventHandler;

// The library's one link: the request event, the worker, both channel objects and
// what open gave. openChannels, closeChannels and transfer run on the worker.
class KelpieLink
{
public:
    explicit KelpieLink(CRarudUvudEventHandler &sink);

    // Created by the first call and kept for every later one.
    RequestEvent &requestEvent();
    KelpieWorkerThread &worker() { return worker_; }

    int32_t openChannels(int mode);
    int32_t closeChannels();
    int32_t transfer(const KelpieTransfer &request);

private:
    using Channel = std::unique_ptr<platform::noahlink::ThreeWireChannel>;
    int32_t openChannel(Channel &channel, int32_t a, int32_t b, int mode);
    int32_t configure(platform::noahlink::ThreeWireChannel &channel, int mode);
    bool connectSink();
    void disconnectSink();
    // Closes and releases the channel; false when the close failed.
    bool closeChannel(Channel &channel);

    CRarudUvudEventHandler &sink_;
    std::unique_ptr<RequestEvent> requestEvent_;
    Channel channel0_;
    Channel channel1_;
    uint8_t linkHandle_ = 0;
    int32_t openResultA_ = 0;
    int32_t openResultB_ = 0;
    // Last, so that the thread ends before the channels go.
    KelpieWorkerThread worker_;
};

#endif
