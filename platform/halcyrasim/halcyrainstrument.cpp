/*
 * Makes a TarnNR instrument a Halcyra by overwriting two inherited fields.
 */
#include "platform/halcyrasim/halcyrainstrument.h"

namespace platform
{

HalcyraInstrument::HalcyraInstrument(int channel)
    : TarnNRInstrument(channel)
{
    signature = halcyraSignature;
    replyCode = halcyraCode;
}

} // namespace platform
