#ifndef INSTRUMENT_ROWNOTICE_H
#define INSTRUMENT_ROWNOTICE_H

// What a family's operation returns beside the driver's result for the user to
// be told: the slot operation that ran it tells the screens when the operation
// returns.
enum class RowNotice {
    none,
    mdaPasscodeRefused, // the library refused the manufacturer data's pass code on an earlier
                        // access
    vcStartupLoaded, // a new start-up position of the volume control went to the instrument
};

// The user told of the notice of the slot's operation, naming the ear the slot
// drives; nothing for none (genericampnotices.cpp).
void tellRowNotice(RowNotice notice, bool leftEar);

#endif
