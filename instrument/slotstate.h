#ifndef INSTRUMENT_SLOTSTATE_H
#define INSTRUMENT_SLOTSTATE_H

#include <array>

#include <QMap>
#include <QString>

class GenericAmp;

// A slot's whole state, of its current family: the five program maps, the
// configuration map, the programs in use and the tubing and tip/vent types.
// An undo step holds it, and every comparison of a slot with what it held
// compares it whole, so that a value added here reaches all of them. Copies
// share the maps' data until one side changes.
struct SlotState {
    using Map = QMap<QString, int>;

    std::array<Map, 5> programs;
    Map config;
    int programCount = 0;
    int tubingType = -2;
    int tipVentType = -2;

    // An empty slot's state is empty: no maps, no programs, both types not
    // determined.
    static SlotState of(const GenericAmp &amp);
    // Into the slot's current family; nothing for an empty slot. The maps are
    // replaced whole. A type that differs from the slot's is marked changed,
    // so that the next write carries it (one not determined is not written),
    // and the tip/vent choices, the responses and the targets follow it.
    void applyTo(GenericAmp &amp) const;

    // Every value by name: "config:key", "<program>:key" for each of the five
    // programs, "slot:programCount", "slot:tubingType" and "slot:tipVentType".
    QMap<QString, int> values() const;

    bool operator==(const SlotState &other) const;
    bool operator!=(const SlotState &other) const { return !(*this == other); }
};

#endif
