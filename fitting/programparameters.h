#ifndef FITTING_PROGRAMPARAMETERS_H
#define FITTING_PROGRAMPARAMETERS_H

#include <QString>

// The per-program parameter maps of one instrument slot, as the corrections of a
// fitted program see them: every read comes back limited to the catalogue's
// range (-2 for a name the map lacks), every write is limited the same way and
// adds a missing name. The instrument model implements it; the names are its own.
class ProgramParameters
{
public:
    virtual ~ProgramParameters() = default;

    // The slot's family code, -1 without an instrument.
    virtual int ampType() = 0;
    virtual int get_a_param(int program, const QString &name) = 0;
    virtual void set_a_param(short program, const QString &name, int value) = 0;
};

#endif
