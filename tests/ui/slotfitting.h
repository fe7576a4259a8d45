#ifndef TESTS_UI_SLOTFITTING_H
#define TESTS_UI_SLOTFITTING_H

#include <QStringList>

#include "instrument/genericamp.h"
#include "instrument/slotstate.h"

// What a slot holds: every program map and the configuration.
struct SlotFitting {
    mapVars programs;
    configMapVars configuration;
    bool operator==(const SlotFitting &other) const
    {
        return programs == other.programs && configuration == other.configuration;
    }
};

SlotFitting fittingOf(const GenericAmp &amp);
// The pages of the slot's own family only: a slot keeps those of a family it
// held before.
SlotFitting ownFittingOf(const GenericAmp &amp);

// "program/family/name: was -> is" for every value that differs, but the
// ignored names; a value the second lacks is INT_MIN.
QStringList differences(const SlotFitting &was, const SlotFitting &is, const QStringList &ignored);

// "name: was -> is" for every value of two whole states of a slot that
// differs, both ways ("none" for a value one of them lacks), but the ignored
// keys; the values looked at are counted.
QStringList differences(
    const SlotState &was, const SlotState &is, const QStringList &ignored, int &compared);

#endif
