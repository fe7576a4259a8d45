#ifndef FITTING_FITTINGSLOT_H
#define FITTING_FITTINGSLOT_H

#include <QString>

#include "fitting/familyfitentries.h"
#include "fitting/mqztarget.h"
#include "fitting/nl2targets.h"
#include "fitting/programparameters.h"

// What the target computations and the automatic fit need of one instrument slot
// (the instrument model, its parameter store and family drivers) and of the
// global data object, besides its parameter maps. The instrument model
// implements it; the names are its own.
class FittingSlot : public ProgramParameters
{
public:
    // The global data object.
    virtual int manufacturerId() = 0;
    // 1: the chosen prescription is NAL-NL2.
    virtual int autofitType() = 0;
    virtual bool NL2fitCapable() = 0;
    virtual void setNL2fitCapable(bool capable) = 0;
    // The 13-point audiogram row of an ear, dB HL, -15 for no value.
    virtual const int *audiogramAC(int ear) = 0;
    virtual const int *audiogramBC(int ear) = 0;
    virtual bool bothInstrumentsPresent() = 0;
    virtual int patientGender() = 0;
    virtual QString programFolder() = 0;
    virtual MQZTargetRecord &mqzTarget() = 0;
    virtual NL2_2ChTarget &nl2Target2Ch() = 0;
    virtual NL2_4ChTarget &nl2Target4Ch() = 0;
    virtual NL2_6ChTarget &nl2Target6Ch() = 0;
    virtual NL2_8ChTarget &nl2Target8Ch() = 0;
    // The modal warning that NAL-NL2 could not be loaded for a computation
    // (message key "NL2 library reconect problem").
    virtual void warnNl2NotConnectable(bool offerDontShowAgain) = 0;
    // Tells the user that the slot's audiogram cannot be fitted to.
    virtual void reportRejectedAudiogram() = 0;

    // The instrument model.
    virtual int getEarIndex() = 0;
    // Selects this slot's ear in the driver, not forced.
    virtual void Set_RL_Channel() = 0;
    virtual bool noLiveInstrument() = 0;
    virtual int getModelId() = 0;
    virtual QString getStyle() = 0;
    virtual QString getModelName() = 0;
    // The current client's birth date as text; empty without one.
    virtual QString getClientBirthDay() = 0;
    virtual int getTubingTypeKrtSide() = 0;
    virtual int getTipVentTypeKrtSide() = 0;
    virtual int getModelTypeForNl2() = 0;
    virtual int getTubingTypeForNl2() = 0;
    virtual int getVentTypeForNl2() = 0;
    virtual int getFamilyOptionForNl2() = 0;
    virtual int getFittingDepthForNl2() = 0;
    virtual int getActiveProgram() = 0;
    virtual int getChannelCrossoverHz(int program) = 0;
    virtual short autoReserveGain() = 0;
    [[nodiscard]] virtual int reportDriverResult(const QString &operation, int result) = 0;
    virtual void Set_Active_Program(int program, bool audioOn) = 0;
    virtual void setToneLevelFromAudiogram(float gain1000, float gain2000, float gain4000) = 0;

    // The rest of the parameter store.
    [[nodiscard]] virtual short Set_Params() = 0;
    [[nodiscard]] virtual short Get_Params() = 0;
    virtual bool isATCenabled() = 0;
    virtual void configATCafterGetParamConfig(int flag) = 0;
    virtual int tempATCprogram() = 0;
    virtual void SwapPrograms(int first, int second) = 0;
    virtual int getMaxProgramCount() = 0;

    virtual FamilyFitEntries &fitEntries() = 0;
};

#endif
