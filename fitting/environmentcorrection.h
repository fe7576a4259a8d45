#ifndef FITTING_ENVIRONMENTCORRECTION_H
#define FITTING_ENVIRONMENTCORRECTION_H

#include <QMap>
#include <QString>

class ProgramParameters;

// Corrects one freshly fitted program for a listening environment: one record
// in "qel.log", then the preset of the slot's family. Families without one
// (no instrument, unknown codes) change nothing.
class EnvironmentCorrection
{
public:
    EnvironmentCorrection(ProgramParameters &parameters, const QMap<QString, int> &environmentMap);

    void Apply_Enviromental_Correction(int program, int code);

private:
    void applyFamilyPreset(int program, int code);

    ProgramParameters &parameters;
    const QMap<QString, int> &environmentMap;
};

#endif
