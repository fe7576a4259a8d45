#ifndef INSTRUMENT_DATALOGEVENTWORD_H
#define INSTRUMENT_DATALOGEVENTWORD_H

#include <cstdint>

// The kinds of event the usage log of the Cadmo, Miravo and Velion8 families
// records; any other value of the type field is not an event.
enum DataLogEventType {
    PowerOnEvent = 1,
    VolumeControlEvent = 2,
    PushButtonEvent = 3,
    LowBatteryEvent = 4
};

// One 32-bit word of that usage log. Bits 0-9 hold the low ten bits of the
// clock at the event (time units of 1/6 hour), 10-14 the volume-control
// position, 15-16 the program position, 17-22 the event type, and bit 23 marks
// program position 4 whatever bits 15-16 hold. Bits 24-31 carry nothing. The
// word after a power-on word holds the whole clock at that power-on.
struct DataLogEventWord {
    explicit DataLogEventWord(int value)
        : word(uint32_t(value))
    {
    }

    int relativeTime() const { return int(word & 0x3FF); }
    int vcPosition() const { return int((word & 0x7C00) >> 10); }
    int programBits() const { return int((word & 0x18000) >> 15); }
    bool programFour() const { return (word & 0x800000) != 0; }
    int programPosition() const { return programFour() ? 4 : programBits(); }
    int eventType() const { return int((word & 0x7E0000) >> 17); }

    uint32_t word;
};

#endif
