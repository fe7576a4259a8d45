#include "instrument/genericamp.h"

GenericAmp::GenericAmp() = default;

GenericAmp::~GenericAmp() = default;

bool GenericAmp::hasVC() const
{
    return false;
}

float GenericAmp::getVCRangeDb() const
{
    return 0.0f;
}

bool GenericAmp::isTelecoilProgram(int) const
{
    // A slot without an instrument has no program, so none is a telecoil program.
    return false;
}

QString GenericAmp::getModelFamilyAndName() const
{
    return QString();
}

void GenericAmp::restoreDefaults(const QString &)
{
    calderDefaultsApplied = false;
}

void GenericAmp::closeAll()
{
}
