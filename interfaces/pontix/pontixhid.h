#ifndef INTERFACES_PONTIX_PONTIXHID_H
#define INTERFACES_PONTIX_PONTIXHID_H

#include <cstdint>
#include <vector>

#include "interfaces/pontix/pontixstate.h"

// The protocol of the HID programmer: a message goes out in 64-byte reports of
// 60 message bytes each, closed by an end report; the reply comes back as a
// stream of report payloads whose first byte is a status.
class PontixHid
{
public:
    static constexpr uint16_t vendorId = 0x2047;
    static constexpr uint16_t productId = 0x0884;
    static constexpr int reportSize = 64;
    static constexpr int maxMessageBytes = 1024;
    static constexpr int firmwareVersion = 4;

    explicit PontixHid(PontixState &state)
        : state_(state)
    {
    }

    // Whether an I2C request fits the message and the reply stream.
    static bool i2cFits(int sendLength, int receiveLength, const void *send);

    int getTiming(int mode);
    int readWrite(uint16_t channel, int byteCount, const uint8_t *send, uint8_t *receive);
    int readWriteI2C(uint16_t address, int sendLength, int receiveLength, const uint8_t *send,
        uint8_t *receive, uint16_t divider, int option);
    void playTone(const uint16_t values[6]);

    // Sends the message as its reports and the end report; endMarker is byte 3 of
    // the end report.
    void sendMessage(const std::vector<uint8_t> &message, uint8_t endMarker);

private:
    // A reply that did not come whole: its late reports would be taken for the
    // next request's reply, so the link is out of step until they have come.
    void loseStep();
    // Before a request: the reports of a failed reply are waited for and dropped.
    void settle();
    // Sends the message and copies the receiveLength bytes after the reply's status.
    int transact(
        const std::vector<uint8_t> &message, int receiveLength, int timeoutMs, uint8_t *receive);
    // Reads reports until the stream holds length bytes (status included).
    int collectReply(int length, int timeoutMs, std::vector<uint8_t> &stream);

    PontixState &state_;
};

#endif
