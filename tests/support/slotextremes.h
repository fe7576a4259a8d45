#ifndef TESTS_SUPPORT_SLOTEXTREMES_H
#define TESTS_SUPPORT_SLOTEXTREMES_H

#include <cstddef>

#include <QMap>
#include <QString>
#include <QStringList>

class GenericAmp;

// The whole slot on a record's way: what the program puts into a slot, every
// key at an end of its range, and the comparison of every key two slots hold.

// One key of a family that a path has no place for: of the configuration or
// of the programs.
struct KeyGap {
    int ampType;
    bool program;
    const char *key;
};

// Keys a path cannot carry, each with its reason: of the configuration and of
// the programs (a name may stand in both maps of a slot). The keys the reading
// slot sets by its own rules whatever the path says are passed over too (a
// value the rule gives may be the written one).
struct KeysNotCarried {
    QMap<QString, QString> config;
    QMap<QString, QString> program;
    QMap<QString, QString> keptByRule;
};

// The table's gaps of the family added to the keys, each with the reason.
template <std::size_t N>
void addGaps(KeysNotCarried &keys, const KeyGap (&gaps)[N], int ampType, const QString &reason)
{
    for (const KeyGap &gap : gaps) {
        if (gap.ampType == ampType)
            (gap.program ? keys.program : keys.config)[gap.key] = reason;
    }
}

// The family's defaults, every catalogue key of the family and any extra keys
// given, set through the slot's own setters, each at an end of its range or one
// step inside it (taken in turn from the key's place and the turn, so that the
// turn two further on gives every key of two values or more another value);
// five programs and no automatic telecoil program. A key the catalogue lacks
// spans 0 to 32767: the program texts mark a value the slot does not hold with
// a negative number. A key with a blank names a trimmer's display, which no map
// holds: it is left out.
void fillSlotAtExtremes(GenericAmp &amp, int ampType, int turn, const QStringList &extraConfig = {},
    const QStringList &extraProgram = {});

// The program never holds a digital volume control's step beyond 3 dB: one
// that arrives is held where it arrives, and told (GenericAmp::holdVcStepSize).
// A slot filled as the program fills it keeps that rule, untold.
void keepStepSizeOfTheMode(GenericAmp &amp);

// The keys given set through the slot's own setters for its family, as
// fillSlotAtExtremes sets them, and the step size kept to the mode.
void setKeysAtExtremes(
    GenericAmp &amp, const QStringList &config, const QStringList &program, int turn);

// Every catalogue key the slot's maps hold now (a read instrument's, say) set
// as fillSlotAtExtremes sets them, with no defaults put in first: a key of any
// program is set in all five. A key the catalogue lacks keeps what the slot
// holds, its range being the instrument's own.
void setHeldKeysAtExtremes(GenericAmp &amp, int turn);

// The value of the key at the turn: the catalogue's range ends or 0 to 32767.
int extremeOf(int ampType, const QString &key, int turn);

// Gives every key of the slot's maps another value of its range (the first of
// its ends and the steps inside them that differs); a key of one value keeps it.
void moveEveryValue(GenericAmp &amp);

// Compares every key of the configuration and of the programs below the count
// (-1: the written slot's program count) that both slots hold, but the keys not
// carried; each difference fails the test with the key's name and where. A
// listed key that the path did carry after all fails the test too, so that the
// list names only what is lost. Returns the number of values compared.
int compareWholeSlot(const GenericAmp &written, const GenericAmp &read,
    const KeysNotCarried &notCarried, int programs = 5);

#endif
