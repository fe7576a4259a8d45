#ifndef CHIPCORE_SHARED_HIPROSETUP_H
#define CHIPCORE_SHARED_HIPROSETUP_H

#include <cstdint>

// Logging in to the HI-PRO box, setting it up for the suite and clocking one frame
// through it. Every result is a box status, 1 for success.
namespace hiprosetup
{

constexpr int16_t ok = 1;
constexpr int16_t user = 99;
// The user identifier the suite writes into a box it has set up; a box that
// carries it is not set up again.
constexpr char userIdTag[] = "MQZ D1";
// Firmware below 2.1 cannot run the learned sequences.
constexpr int16_t firmwareTooOld = 205;
// A frame exchange that clocked no bits back.
constexpr int16_t nothingReceived = 2;

// Logs in, sets the box up unless it carries tag, and checks the firmware: 1, 205,
// or the status of the first failing call.
int16_t logInAndSetUp(const char *tag);
// Sends bitCount bits of send and reads as many into receive: 1, 2 when no bits
// came back, or the status of the first failing call. With noReplyOnFailedSequence
// a command sequence that the box failed to run also gives 2.
int16_t exchange(
    uint16_t bitCount, const uint8_t *send, uint8_t *receive, bool noReplyOnFailedSequence = false);

// 1 when the box measures an I/O line voltage between 0.5 and 2 V, the line
// level of a powered instrument, else 0; nothing is clocked.
int16_t instrumentOnLine();

} // namespace hiprosetup

#endif
