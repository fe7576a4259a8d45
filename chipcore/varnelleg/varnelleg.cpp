#include "chipcore/varnelleg/varnelleg.h"

#include <memory>
#include <string>

#include "chipcore/errorcode.h"
#include "chipcore/varnelleg/varnelleglayout.h"
#include "chipcore/varnelleg/varnellegmodeller.h"

namespace
{

constexpr int32_t programCount = 10;
// Ten programs of 96 bits from bit 0, their band gains from bit 16, the
// configuration from bit 960, sixteen blocks read and written; family code 82
// ("R"), chip 0x4A, platform 19.
constexpr PackedFamily family = { programCount, 16, 96, 960, 16, 16, 82, 0x4A, typeVarnellEg, 19 };
constexpr uint16_t largestManfId = 2048;
// The start bit handed to the program operations is the program's bit 16.
constexpr int32_t programStartOffset = 16;

// Kept in the configuration map for the instrument, but not settable: setConfig
// leaves them out so that a map read back from the driver passes its checks.
const char *const heldConfigKeys[] = { "reserved1", "reserved2", "test" };

} // namespace

VarnellEG::VarnellEG()
{
    setFamily(family);
    fillValidationMaps();
    initializeSimulateVariables();
    modeller_ = std::make_shared<VarnellEGModeller>();
}

VarnellEG::VarnellEG(const VarnellEG &other) = default;

VarnellEG &VarnellEG::operator=(const VarnellEG &other) = default;

VarnellEG::~VarnellEG() = default;

VarnellEGModeller &VarnellEG::modeller() const
{
    return static_cast<VarnellEGModeller &>(*modeller_);
}

float *VarnellEG::getFRArray(int16_t inputLevel)
{
    prepareModeller(false);
    return modeller_->getFRArray(inputLevel);
}

int16_t VarnellEG::autoFit(int16_t platformId, int16_t manId, const EG_Target *target)
{
    // A null target is refused like a manufacturer id out of range.
    if (static_cast<uint16_t>(manId) > largestManfId || !target)
        return logError(vxBadArgument, "VarnellEG::autoFit");
    prepareModeller(false);
    modeller().setTarget(*target);
    modeller_->autoFit(platformId, manId);
    storedConfig_ = modeller_->getConfig();
    storedPrograms_ = modeller_->getParams();
    return vxOK;
}

int16_t VarnellEG::setToTest(int32_t)
{
    return vxswIncompleteMethod;
}

void VarnellEG::initializeSimulateVariables()
{
    Chipcore::initializeSimulateVariables();
    for (int p = 0; p < programCount; ++p) {
        for (const auto &entry : varnelleglayout::simulatedProgram())
            storedPrograms_[p][entry.first] = entry.second;
    }
    for (const auto &entry : varnelleglayout::simulatedConfig())
        storedConfig_[entry.first] = entry.second;
    for (const auto &limit : mdaLimits_)
        storedMda_[limit.first] = 0;
    for (const char *key : varnelleglayout::detectedMdaKeys())
        detectionInfo_[key] = 0;
}

void VarnellEG::fillValidationMaps()
{
    Chipcore::fillValidationMaps();
    configLimits_.insert(
        varnelleglayout::configLimits().begin(), varnelleglayout::configLimits().end());
    programLimits_.insert(
        varnelleglayout::programLimits().begin(), varnelleglayout::programLimits().end());
    mdaLimits_.insert(varnelleglayout::mdaLimits().begin(), varnelleglayout::mdaLimits().end());
}

ParamsMap VarnellEG::handlePerAmpSpecificConfigs(ParamsMap configs)
{
    for (const char *key : heldConfigKeys)
        configs.erase(key);
    return configs;
}

void VarnellEG::packConfigs()
{
    packFields(varnelleglayout::configFields(), configBaseBit_, storedConfig_);
    // VC_pos is the instrument's own; it and the bit after it go out as 0.
    packValue(0, configBaseBit_ + varnelleglayout::clearedConfigOffset,
        varnelleglayout::clearedConfigBits);
}

void VarnellEG::unpackConfigs()
{
    unpackFields(varnelleglayout::configFields(), configBaseBit_, storedConfig_);
    unpackFields({ varnelleglayout::vcPosition }, configBaseBit_, storedConfig_);
}

void VarnellEG::unpackAmpSpecificParams(int32_t startBit, int32_t program)
{
    const int32_t base = startBit - programStartOffset;
    ParamsMap &values = storedPrograms_[program];
    unpackFields(varnelleglayout::programFields(), base, values);
    values["matrix_gain"] = unpackMatrixGain(base + varnelleglayout::matrixFineOffset);
}

void VarnellEG::packAmpSpecificParams(int32_t startBit, int32_t program)
{
    const int32_t base = startBit - programStartOffset;
    ParamsMap &values = storedPrograms_[program];
    packFields(varnelleglayout::programFields(), base, values);
    packMatrixGain(values["matrix_gain"], base + varnelleglayout::matrixFineOffset);
}
