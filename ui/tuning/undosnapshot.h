#ifndef UI_TUNING_UNDOSNAPSHOT_H
#define UI_TUNING_UNDOSNAPSHOT_H

#include "instrument/slotstate.h"

// One step of the undo history: the whole state of both instruments at one
// moment, the five program maps and the configuration map of each slot's
// current family with its programs in use and its tubing and tip/vent types.
// A slot without an instrument keeps an empty state. Copies share the maps'
// data until one side changes.
class UndoSnapshot
{
public:
    using Map = SlotState::Map;

    // With capture the states are taken from the instruments.
    explicit UndoSnapshot(bool capture);

    // Writes the states back into the instruments of the slots that hold one
    // and re-arms their write timers.
    void apply() const;

    const SlotState &slot(int slot) const { return slot == 0 ? ha1 : ha2; }

    SlotState ha1;
    SlotState ha2;
};

#endif
