#ifndef UI_TUNING_UNDOSNAPSHOT_H
#define UI_TUNING_UNDOSNAPSHOT_H

#include <array>

#include <QMap>
#include <QString>

// One step of the undo history: the parameter values of both instruments at
// one moment, the five program maps and the configuration map of each slot's
// current family. A slot without an instrument keeps six empty maps. Copies
// share the maps' data until one side changes.
class UndoSnapshot
{
public:
    using Map = QMap<QString, int>;

    // With capture the maps are copied from the instruments.
    explicit UndoSnapshot(bool capture);

    // Writes the maps back into the instruments of the slots that hold one and
    // re-arms their write timers.
    void apply() const;

    std::array<Map, 5> ha1Programs;
    Map ha1Config;
    std::array<Map, 5> ha2Programs;
    Map ha2Config;
};

#endif
