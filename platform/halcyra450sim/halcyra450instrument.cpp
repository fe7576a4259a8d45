/*
 * Gives the shared block instrument its Halcyra450 signature, checksum word and reply header.
 */
#include "platform/halcyra450sim/halcyra450instrument.h"

namespace platform
{

namespace
{

constexpr int checksumWord = 47;

} // namespace

Halcyra450Instrument::Halcyra450Instrument(int channel)
    : BlockInstrument(channel, halcyra450Signature)
{
}

void Halcyra450Instrument::writeImageChecksum()
{
    blockframes::writeWordSum(memory, checksumWord);
}

uint16_t Halcyra450Instrument::longHeader(uint32_t) const
{
    // Read afresh for each reply, so changes to the field show at once.
    return replyHeader;
}

} // namespace platform
