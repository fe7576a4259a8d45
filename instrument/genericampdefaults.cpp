// A full parameter set without an instrument: the family's factory defaults,
// with the family libraries switched to the simulation interface, or the values
// of a program file; and the maker's settings of a model from its factory file.
#include "instrument/genericamp.h"

#include "app/log.h"
#include "files/pgmhandle.h"
#include "files/programfilepath.h"
#include "instrument/amptypecode.h"
#include "instrument/calder.h"
#include "instrument/family.h"
#include "platform/programfolder.h"

using namespace AmpTypeCode;

namespace
{

constexpr short typeSimulation = 2;

} // namespace

void GenericAmp::restoreDefaults(const QString &programFileName)
{
    selectOwnChannel();
    // Not looked at: the defaults fill the maps and the driver's records
    // whatever the driver answers; a write after them reports its result.
    static_cast<void>(Set_Interface_Type(typeSimulation));
    if (currentAmpType == typeDO2)
        static_cast<void>(Set_Platform_ID(5));
    if (programFileName.isEmpty() || !readDefaultsFile(programFileName))
        applyHardCodedDefaults();
    calderDefaultsApplied = false;
    if (currentAmpType == typeCalder) {
        // A simulated slot has no instrument to connect to; the program file
        // fills the driver's records all the same. A file that cannot be used
        // is logged, and without an instrument its write answers 2.
        static_cast<void>(ampCalder.connect());
        static_cast<void>(loadCalderProgramFile(short(modelId)));
        calderDefaultsApplied = true;
    }
    selectProgram(0, false);
    defaultsLoaded = true;
}

// The values of a PGM program file; false when it cannot be read or lacks any
// value, which the reader has recorded. Values read before a failure stay
// where the factory defaults do not set them again.
bool GenericAmp::readDefaultsFile(const QString &programFileName)
{
    QString text;
    return PGMHandle::OpenPGM(ProgramFilePath::fromNative(programFileName), &text) == 0
        && PGMHandle::ReadPGM(text, this, -1) == 0;
}

void GenericAmp::applyHardCodedDefaults()
{
    const Family *family = familyOf(*this);
    if (!family || !family->configDefaults)
        return;
    (this->*family->configDefaults)();
    for (int program = 0; program < getMaxProgramCount(); ++program)
        (this->*family->programDefaults)(program);
}

// The maker's settings of the model, from its factory parameter file beside the
// program. A file that cannot be read or is not the family's leaves the maps as
// they were: the program count and the automatic telecoil program are settled
// again only over values that the reader stored, since settling the fitting in
// the maps a second time would add a program and move the telecoil program.
int GenericAmp::SetFactoryDefaults()
{
    Log("GenericAmp.log", earIndex) << "GenericAmp::SetFactoryDefaults()";
    const QString name = getShipProgramFile();
    if (name.isEmpty())
        return -10;
    selectOwnChannel();
    const QString path
        = ProgramFilePath::inFolder(QString::fromStdString(platform::programFolder()), name);
    if (path.isEmpty())
        Log("GenericAmp.log", earIndex) << "GenericAmp::SetFactoryDefaults(): " << name
                                        << " is not a file of the program folder";
    const Family *family = familyOf(*this);
    if (!family || !family->factoryFile)
        return -10;
    const int result = (this->*family->factoryFile)(path);
    if (result == 0 || result == -2 || result == -3)
        configATCafterGetParamConfig(true);
    return result;
}
