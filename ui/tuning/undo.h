#ifndef UI_TUNING_UNDO_H
#define UI_TUNING_UNDO_H

#include <array>

#include <QList>
#include <QObject>
#include <QStringList>

#include "ui/tuning/undosnapshot.h"

// The edit history of a fitting session for both instruments at once: a stack
// of whole-state snapshots whose first element is the baseline (the state at
// the last reset), and the stack of undone snapshots. What a step changed is
// worked out once, by comparing it with the snapshot before, in the words of
// the parameter catalogue. The main window owns the one object of the program.
class Undo : public QObject
{
    Q_OBJECT

public:
    Undo();

    // Records the instruments' state as a new step when any of their maps
    // differs from the newest snapshot, and marks the instruments whose maps
    // differ from it (or from the next redo) out of sync.
    void store();
    void restore();
    void redo();
    // Back to the baseline, which becomes the start of a new history.
    void undoAll();
    // The instruments' state becomes the baseline of an empty history.
    void reset();

    // Per step of the undo stack, oldest first, its change descriptions joined
    // with " AND "; the separator " - - - "; then per snapshot of the redo
    // stack, the next redo first, what it would change.
    QStringList stackDescriptions() const;
    int undoCount() const { return undoStack.size(); }
    int redoCount() const { return redoStack.size(); }
    bool nothingToUndo() const { return undoStack.size() <= 1; }
    bool redoEmpty() const { return redoStack.isEmpty(); }

    // "Left: Matrix Gain : increase to -44": per parameter of the new map whose
    // value differs from the old map's (0 when the old map lacks it) and that
    // has a display name in the family's catalogue.
    static QStringList describeMapChanges(const UndoSnapshot::Map &newMap,
        const UndoSnapshot::Map &oldMap, const QString &earPrefix, int ampType);
    // What the newer snapshot changed against the older one, slot 0 first, each
    // slot's tubing and tip/vent types after its maps ("Left: Tube Type :
    // change to Earhook with #13").
    static QStringList describeDifference(const UndoSnapshot &newer, const UndoSnapshot &older);

signals:
    void displayNewValues();
    void setUndoButtonState();

private:
    // Whether any slot's maps differ between the two; each such slot is marked
    // out of sync with its instrument and with the database.
    static bool markChangedSlots(const UndoSnapshot &current, const UndoSnapshot &older);
    void logSizes(const QString &format) const;

    QList<UndoSnapshot> undoStack;
    QList<UndoSnapshot> redoStack;
};

#endif
