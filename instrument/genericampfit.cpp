// The slot's prescription targets, its automatic and quick fits and the
// corrections after them: each goes to the fitting code through the slot's own
// GenericAmpFitting.
#include "instrument/genericamp.h"

#include "app/log.h"
#include "fitting/environmentcorrection.h"
#include "fitting/environmentnames.h"
#include "fitting/fittingfamily.h"
#include "fitting/postfitcorrections.h"
#include "fitting/quickfit.h"
#include "instrument/comobjectresult.h"
#include "instrument/genericampfitting.h"
#include "platform/com/classtable.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"
#include "platform/com/dispatch.h"
#include "platform/velion16com/genericvelion16server.h"

namespace
{

com::Ptr<com::Object> createdObject(const QUuid &classId)
{
    com::Object *object = nullptr;
    com::ClassTable::createInstance(classId, &object);
    return com::Ptr<com::Object>::adopt(object);
}

void addAll(com::Object *target, const char *collection, const QVector<double> &values)
{
    const com::Ptr<com::Object> gains = comObjectResult(target, collection);
    if (!gains)
        return;
    for (double value : values)
        com::invoke(gains.get(), "Add", { value });
}

} // namespace

GenericAmpFitting &GenericAmp::fitting()
{
    if (!fittingView)
        fittingView = std::make_shared<GenericAmpFitting>(*this);
    return *fittingView;
}

void GenericAmp::refreshTargets()
{
    SlotFitting &targets = fitting().slotFitting();
    targets.refreshTargets();
    targetCurve50 = targets.targetCurve50;
    targetCurve80 = targets.targetCurve80;
}

bool GenericAmp::IsAmpNL2Supported(int type)
{
    return fitting().slotFitting().IsAmpNL2Supported(type);
}

const FittingFamily &GenericAmp::fittingFamily() const
{
    return ::fittingFamily(ampType());
}

short GenericAmp::GetNL2Target(int level)
{
    return fitting().slotFitting().GetNL2Target(level);
}

int GenericAmp::AutoFit(short program)
{
    return fitting().slotFitting().AutoFit(program);
}

int GenericAmp::ziderAzi(const int *audiogram, int program)
{
    GenericAmpFitting &slot = fitting();
    const auto &row = *reinterpret_cast<const int(*)[13]>(audiogram);
    return QuickFit(slot, slot.slotFitting()).ziderAzi(row, program);
}

// A refused audiogram is told before anything is fitted, so that no environment's
// correction is made over a program that the quick fit left as it was.
bool GenericAmp::canQuickFit(const int *audiogram)
{
    const auto &row = *reinterpret_cast<const int(*)[13]>(audiogram);
    if (!QuickFit::hasAirConductionThreshold(row)) {
        fitting().reportMissingAudiogram();
        return false;
    }
    if (!QuickFit::acceptsAudiogram(row)) {
        fitting().reportRejectedAudiogram();
        return false;
    }
    return true;
}

void GenericAmp::logParameterMaps(const QString &label, int program)
{
    GenericAmpFitting &slot = fitting();
    QuickFit(slot, slot.slotFitting()).logParameterMaps(label, program);
}

void GenericAmp::Apply_Enviromental_Correction(int program, int code)
{
    EnvironmentCorrection(fitting().programParameters(), environmentMap)
        .Apply_Enviromental_Correction(program, code);
}

int GenericAmp::getEnvironmentCode(const QString &name) const
{
    return EnvironmentNames::getEnvironmentCode(environmentMap, name);
}

QString GenericAmp::getEnvironmentName(int code) const
{
    return EnvironmentNames::getEnvironmentName(environmentMap, code);
}

void GenericAmp::correctZiderAziMatrixGain(int program)
{
    PostFitCorrections(fitting()).correctZiderAziMatrixGain(program);
}

void GenericAmp::adjustAllBeqs(int program, int offset)
{
    PostFitCorrections(fitting()).adjustAllBeqs(program, offset);
}

void GenericAmp::rollOffLowFrequencies(int program)
{
    PostFitCorrections(fitting()).rollOffLowFrequencies(program);
}

void GenericAmp::rollOffHighFrequencies(int program)
{
    PostFitCorrections(fitting()).rollOffHighFrequencies(program);
}

// The target object is made by the family's factory, filled, handed to the fit
// and released after it. As every family's fit entry, it logs its call and
// leaves the error record to the fit that called it.
short GenericAmp::velion16AutoFit(short datversion, short manId, const Velion16Target &target)
{
    const com::Ptr<com::Object> factory = createdObject(GenericVelion16::targetFactoryClassId);
    const com::Ptr<com::Object> record
        = factory ? comObjectResult(factory.get(), "createTarget") : com::Ptr<com::Object>();
    if (!velion16Com || !record) {
        Log("GenericAmp.log", earIndex) << "velion16AutoFit: no Velion16 object or target -> -2";
        return -2;
    }
    addAll(record.get(), "sng50", target.sng50);
    addAll(record.get(), "sng80", target.sng80);
    com::invoke(record.get(), "SetMPO", { target.MPO });
    com::invoke(record.get(), "SetResGain", { target.ResGain });
    const short result
        = velion16Call("AutoFit", { datversion, manId, QVariant::fromValue(record.get()) });
    Log("GenericAmp.log", earIndex)
        << "velion16AutoFit(" << datversion << ", " << manId << ") -> " << result;
    return result;
}
