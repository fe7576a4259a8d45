#ifndef FITTING_CORRECTIONSLOT_H
#define FITTING_CORRECTIONSLOT_H

#include <QHash>
#include <QString>

#include "fitting/programparameters.h"

// What the corrections after an automatic fit need of one instrument slot and
// of the global data object besides its parameter maps.
class CorrectionSlot : public ProgramParameters
{
public:
    virtual int getEarIndex() = 0;
    virtual int getModelId() = 0;
    virtual int manufacturerId() = 0;
    virtual bool isTelecoilProgram(int program) = 0;
    // "family -> model", the key of the ceiling tables.
    virtual QString getModelFamilyAndName() = 0;
    // The models' matrix-gain ceilings as written in the configuration file.
    virtual const QHash<QString, QString> &matrixGainCeilings() = 0;
    virtual const QHash<QString, QString> &telecoilMatrixGainCeilings() = 0;
};

#endif
