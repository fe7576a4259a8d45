#ifndef INSTRUMENT_SLOTRESULT_H
#define INSTRUMENT_SLOTRESULT_H

// The results a slot answers itself, without the instrument, beside the
// drivers' own codes (0 success). Logs and callers know them by these values.

// No family library or entry point for the call: nothing was called.
constexpr short slotNotBound = -2;
// The response was served from the slot's cache: no driver was called.
constexpr short slotCachedResponse = -2;
// The slot simulates its instrument: nothing goes to the programmer.
constexpr short slotNoLiveInstrument = 2;
// The instrument is not known to be the one detected: nothing is written.
constexpr short slotNotValidated = 10;

#endif
