#include "ui/tuning/undo.h"

#include <QCoreApplication>

#include "app/log.h"
#include "app/quilldata.h"
#include "catalogue/ampparamlookups.h"
#include "instrument/genericamp.h"
#include "ui/mainwindow/mainwindow.h"

namespace
{

const char *const separator = " - - - ";
const char *const andText = " AND ";

bool slotDiffers(const UndoSnapshot &newer, const UndoSnapshot &older, int slot)
{
    return newer.slot(slot) != older.slot(slot);
}

QString earPrefix(int slot)
{
    const bool leftFirst
        = glb_mainWindow ? glb_mainWindow->isLeftEarFirst : glb_data.isLeftEarFirst();
    return (slot == 0) == leftFirst ? Undo::tr("Left: ") : Undo::tr("Right: ");
}

// The tube as its chooser on the pre-fitting page names it; a code the chooser
// has no item for has no label.
QString tubingLabel(int type)
{
    if (type == 2)
        return QCoreApplication::translate("PreFitting", "Thintube");
    if (type == 3)
        return QCoreApplication::translate("PreFitting", "Earhook with #13");
    return QString();
}

// The tip as its chooser names it; a type not determined has no label.
QString tipVentLabel(int type)
{
    return type >= 0 ? GenericAmp::tipVentTypeName(type) : QString();
}

// The tube and the tip are no parameters of the catalogue: a step that changed
// them names them as their choosers do.
QStringList describeTypeChanges(
    const SlotState &now, const SlotState &before, const QString &prefix)
{
    QStringList descriptions;
    const QString change = Undo::tr("change") + Undo::tr(" to ");
    if (now.tubingType != before.tubingType)
        descriptions << prefix + Undo::tr("Tube Type") + " : " + change
                + tubingLabel(now.tubingType);
    if (now.tipVentType != before.tipVentType)
        descriptions << prefix + Undo::tr("Tip Type") + " : " + change
                + tipVentLabel(now.tipVentType);
    return descriptions;
}

} // namespace

Undo::Undo()
{
    reset();
}

QStringList Undo::describeMapChanges(const UndoSnapshot::Map &newMap,
    const UndoSnapshot::Map &oldMap, const QString &earPrefix, int ampType)
{
    QStringList descriptions;
    for (auto it = newMap.cbegin(); it != newMap.cend(); ++it) {
        const int oldValue = oldMap.value(it.key(), 0);
        if (it.value() == oldValue)
            continue;
        const QString name = ampParamDisplayName(ampType, it.key());
        if (name.isEmpty())
            continue;
        const QString verb = it.key() == QLatin1String("EnvMod") ? tr("change")
            : it.value() - oldValue > 0                          ? tr("increase")
                                                                 : tr("decrease");
        descriptions.append(earPrefix + name + " : " + verb + tr(" to ")
            + ampParamValueLabel(ampType, it.key(), it.value()));
    }
    return descriptions;
}

// Each slot is described in the words of its own instrument's family.
QStringList Undo::describeDifference(const UndoSnapshot &newer, const UndoSnapshot &older)
{
    QStringList descriptions;
    for (int slot = 0; slot < 2; ++slot) {
        const int type = glb_data.slot(slot).ampType();
        if (type == -1 || !slotDiffers(newer, older, slot))
            continue;
        const QString prefix = earPrefix(slot);
        const SlotState &now = newer.slot(slot);
        const SlotState &before = older.slot(slot);
        for (size_t p = 0; p < now.programs.size(); ++p) {
            if (now.programs[p] != before.programs[p])
                descriptions
                    += describeMapChanges(now.programs[p], before.programs[p], prefix, type);
        }
        if (now.config != before.config)
            descriptions += describeMapChanges(now.config, before.config, prefix, type);
        descriptions += describeTypeChanges(now, before, prefix);
    }
    return descriptions;
}

// Any difference makes a step and marks the slot out of step, also one that
// the catalogue has no name for: described changes alone would leave such an
// edit unwritten and out of the history.
bool Undo::markChangedSlots(const UndoSnapshot &current, const UndoSnapshot &older)
{
    bool changed = false;
    for (int slot = 0; slot < 2; ++slot) {
        GenericAmp &amp = glb_data.slot(slot);
        if (amp.ampType() == -1 || !slotDiffers(current, older, slot))
            continue;
        amp.setDeviceSync(false);
        amp.setDatabaseSync(false);
        changed = true;
    }
    return changed;
}

void Undo::logSizes(const QString &format) const
{
    Log("undostack.log", 4) << format.arg(undoStack.size()).arg(redoStack.size());
}

void Undo::store()
{
    // A step holds the configuration word that its tube or tip goes out in.
    for (int slot = 0; slot < 2; ++slot)
        glb_data.slot(slot).keepChangedTypesInConfiguration();
    const UndoSnapshot current(true);
    const bool changed = undoStack.isEmpty() || markChangedSlots(current, undoStack.last());
    if (!redoStack.isEmpty())
        markChangedSlots(current, redoStack.last());
    if (!changed) {
        logSizes(
            QStringLiteral("NOT                                 [%1 .. %2]  void Undo::store()"));
        return;
    }
    undoStack.append(current);
    if (undoStack.size() > 1) {
        for (int slot = 0; slot < 2; ++slot) {
            if (!glb_data.slot(slot).isDeviceOutOfSync())
                continue;
            // A response served from the cache has left the driver as it
            // was: the write brings it up to date first.
            glb_data.slot(slot).updateDriverIfAutoLoad();
            glb_data.slot(slot).restartWriteTimer();
        }
    }
    redoStack.clear();
    emit setUndoButtonState();
    logSizes(QStringLiteral("[%1 .. %2]  void Undo::store()"));
}

void Undo::restore()
{
    if (undoStack.size() > 1) {
        redoStack.append(undoStack.takeLast());
        undoStack.last().apply();
        emit displayNewValues();
        logSizes(QStringLiteral("[%1 .. %2]  void Undo::restore()"));
    }
    emit setUndoButtonState();
}

void Undo::redo()
{
    if (!redoStack.isEmpty()) {
        redoStack.takeLast().apply();
        emit displayNewValues();
        undoStack.append(UndoSnapshot(true));
    }
    emit setUndoButtonState();
}

void Undo::undoAll()
{
    if (!undoStack.isEmpty()) {
        undoStack.takeFirst().apply();
        emit displayNewValues();
        reset();
    }
    emit setUndoButtonState();
}

void Undo::reset()
{
    undoStack.clear();
    redoStack.clear();
    store();
    emit displayNewValues();
    emit setUndoButtonState();
}

// Every line is described again on each call, in the language and with the
// ears as they are now; unchanged maps share their data, so only the maps a
// step changed are walked.
QStringList Undo::stackDescriptions() const
{
    QStringList lines;
    Log("undostack.log", 4) << "Undo Stack:";
    const int u = undoStack.size();
    for (int i = 1; i < u; ++i) {
        const QString line = describeDifference(undoStack.at(i), undoStack.at(i - 1)).join(andText);
        lines.append(line);
        Log("undostack.log", 4) << (u - i) << ": " << line;
    }
    lines.append(separator);
    Log("undostack.log", 4) << "Redo Stack:";
    const int r = redoStack.size();
    for (int j = r - 1; j >= 0; --j) {
        const UndoSnapshot &older = j == r - 1 ? undoStack.last() : redoStack.at(j + 1);
        const QString line = describeDifference(redoStack.at(j), older).join(andText);
        lines.append(line);
        Log("undostack.log", 4) << (r - j) << ": " << line;
    }
    Log("undostack.log", 4) << "\n";
    return lines;
}
