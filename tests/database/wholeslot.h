#ifndef TESTS_DATABASE_WHOLESLOT_H
#define TESTS_DATABASE_WHOLESLOT_H

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class GenericAmp;

// Every family code the session database stores.
extern const int wholeSlotFamilies[17];

// A slot as the program fills it: the family's own settings, which a simulated
// slot starts from, and every field the family's records give a read
// instrument, in every program. Each key then takes its turn of its range's
// ends and the steps inside them (the catalogue's range; a 16-bit word's for a
// key the catalogue lacks), the turn moving on from key to key and program to
// program; a digital volume control's step kept to what its mode takes, as the
// program keeps it; the tubing and tip/vent types take their turn of their
// codes, as the user chooses them.
void fillWholeSlot(GenericAmp &amp, int ampType, int turn);

// The slot's whole state as the database stores it, each value by its name:
// every key of the configuration and of the programs in use ("config:key",
// "<program>:key"), the program count and the tubing and tip/vent types
// ("slot:programCount", "slot:tubingType", "slot:tipVentType").
QMap<QString, int> wholeSlot(const GenericAmp &amp);

// The keys of a family that a database path does not bring back, each with
// why; the comparison passes them over.
struct UncarriedKey {
    QVector<int> ampTypes; // none: every family
    const char *key; // "config:" or "program:" and the key
    const char *reason;
};
extern const QVector<UncarriedKey> keysTheDatabaseDoesNotCarry;

// Both slots of the family filled whole, slot 1 a turn on from slot 0, and
// saved for the selected client as the program saves; what each slot held.
struct SavedSlots {
    int ampType = -1;
    QMap<QString, int> values[2];
};
SavedSlots saveWholeSlots(int ampType, int turn);

// The client's newest session loaded into both slots as the program loads it:
// with no instrument on either side, or from the session picker into slots
// that hold the stored family and model (their own values another turn on).
// The differences of both slots from what was saved, "slot n key: ...".
// Keys the path itself cannot carry besides the database's are passed over too.
QStringList loadedDifferences(const SavedSlots &saved, bool fromPicker, int &compared,
    const QVector<UncarriedKey> &alsoUncarried = {});

// The keys whose values differ between the saved and the loaded slot, each as
// "key: saved / loaded" ("none" for a key a slot lacks), the uncarried keys
// passed over; the keys compared are counted.
QStringList wholeSlotDifferences(int ampType, const QMap<QString, int> &saved,
    const QMap<QString, int> &loaded, int &compared,
    const QVector<UncarriedKey> &alsoUncarried = {});

#endif
