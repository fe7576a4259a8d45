#include "instrument/genericamp.h"

#include "app/log.h"

GenericAmp::GenericAmp() = default;

GenericAmp::~GenericAmp() = default;

void GenericAmp::setAmpType(int ampType)
{
    ampType_ = ampType;
    Log("hardware_access.log", 4) << (earIndex == 0 ? "left" : "right")
                                  << ": GenericAmp::setAmpType(int ampType) = " << ampType;
    Log("hardware_access.log", earIndex) << "GenericAmp::setAmpType(int ampType) = " << ampType;
}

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
