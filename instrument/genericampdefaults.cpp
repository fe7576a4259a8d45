// A full parameter set without an instrument: the family's factory defaults,
// with the family libraries switched to the simulation interface, or the values
// of a program file; and the maker's settings of a model from its factory file.
#include "instrument/genericamp.h"

#include "app/log.h"
#include "files/pgmhandle.h"
#include "files/programfilepath.h"
#include "instrument/amptypecode.h"
#include "platform/programfolder.h"

using namespace AmpTypeCode;

namespace {

constexpr short typeSimulation = 2;

// The family's two defaults operations.
struct FamilyDefaults {
    void (GenericAmp::*config)();
    void (GenericAmp::*program)(int);
};

bool familyDefaults(int ampType, FamilyDefaults &defaults)
{
    switch (ampType) {
    case typeVO1: defaults = {&GenericAmp::setConfigDefaultsVO1, &GenericAmp::setProgramDefaultsVO1}; return true;
    case typeDO2: case typeDO2_Special:
        defaults = {&GenericAmp::setConfigDefaultsDO2, &GenericAmp::setProgramDefaultsDO2};
        return true;
    case typeVX3: defaults = {&GenericAmp::setConfigDefaultsVX3, &GenericAmp::setProgramDefaultsVX3}; return true;
    case typeBrisko:
        defaults = {&GenericAmp::setConfigDefaultsBrisko, &GenericAmp::setProgramDefaultsBrisko}; return true;
    case typeHalcyra450:
        defaults = {&GenericAmp::setConfigDefaultsHalcyra450, &GenericAmp::setProgramDefaultsHalcyra450};
        return true;
    case typeTarn: defaults = {&GenericAmp::setConfigDefaultsTarn, &GenericAmp::setProgramDefaultsTarn}; return true;
    case typeCadmo: case typeCadmo4:
        defaults = {&GenericAmp::setConfigDefaultsCadmo, &GenericAmp::setProgramDefaultsCadmo};
        return true;
    case typeTarnNr:
        defaults = {&GenericAmp::setConfigDefaultsTarnNR, &GenericAmp::setProgramDefaultsTarnNR}; return true;
    case typeHalcyra:
        defaults = {&GenericAmp::setConfigDefaultsHalcyra, &GenericAmp::setProgramDefaultsHalcyra};
        return true;
    case typeVarnellEg:
        defaults = {&GenericAmp::setConfigDefaultsVarnellEG, &GenericAmp::setProgramDefaultsVarnellEG};
        return true;
    case typeVelion4:
        defaults = {&GenericAmp::setConfigDefaultsVelion4, &GenericAmp::setProgramDefaultsVelion4};
        return true;
    case typeVelion8:
        defaults = {&GenericAmp::setConfigDefaultsVelion8, &GenericAmp::setProgramDefaultsVelion8};
        return true;
    case typeVelion16:
        defaults = {&GenericAmp::setConfigDefaultsVelion16, &GenericAmp::setProgramDefaultsVelion16};
        return true;
    case typeCalder:
        defaults = {&GenericAmp::setConfigDefaultsCalder, &GenericAmp::setProgramDefaultsCalder};
        return true;
    case typeVelion6:
        defaults = {&GenericAmp::setConfigDefaultsVelion6, &GenericAmp::setProgramDefaultsVelion6};
        return true;
    default:
        return false;
    }
}

} // namespace

void GenericAmp::restoreDefaults(const QString &programFileName)
{
    Set_RL_Channel(false);
    Set_Interface_Type(typeSimulation);
    if (currentAmpType == typeDO2)
        Set_Platform_ID(5);
    if (programFileName.isEmpty() || !readDefaultsFile(programFileName))
        applyHardCodedDefaults();
    calderDefaultsApplied = false;
    if (currentAmpType == typeCalder) {
        ampCalder.connect();
        loadCalderProgramFile(short(modelId));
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
    FamilyDefaults defaults;
    if (!familyDefaults(currentAmpType, defaults))
        return;
    (this->*defaults.config)();
    for (int program = 0; program < getMaxProgramCount(); ++program)
        (this->*defaults.program)(program);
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
    Set_RL_Channel(false);
    const QString path = ProgramFilePath::inFolder(QString::fromStdString(platform::programFolder()), name);
    if (path.isEmpty())
        Log("GenericAmp.log", earIndex) << "GenericAmp::SetFactoryDefaults(): " << name
                                        << " is not a file of the program folder";
    int result = -10;
    switch (currentAmpType) {
    case typeCadmo: case typeCadmo4: result = openCadmoMiravoPgmFile(path); break;
    case typeVarnellEg: result = openVarnellEgPgmFile(path); break;
    case typeVelion8: result = openVelion8PgmFile(path); break;
    default: return result;
    }
    if (result == 0 || result == -2 || result == -3)
        configATCafterGetParamConfig(true);
    return result;
}
