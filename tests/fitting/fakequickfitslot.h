#ifndef TESTS_FITTING_FAKEQUICKFITSLOT_H
#define TESTS_FITTING_FAKEQUICKFITSLOT_H

#include "fitting/quickfitslot.h"
#include "tests/fitting/fakefittingslot.h"
#include "tests/fitting/fakeprogramparameters.h"

// A slot for the quick fit: the parameter store of FakeProgramParameters, a
// driver image that the transfers copy to and from, and a Cadmo fitting entry
// that puts a fixed result into the image's first program. Every transfer,
// exchange and response is recorded in the order made.
class FakeQuickFitSlot : public FakeFittingSlot, public QuickFitSlot
{
public:
    FakeQuickFitSlot();

    FakeProgramParameters store;
    ProgramParameterMaps driverImage;
    FamilyParameterMaps configuration;
    int programCount = 5;
    // What the driver's fit writes into its first program.
    QMap<QString, int> fitResult;
    QStringList events;

    int ampType() override { return store.type; }
    int get_a_param(int program, const QString &name) override
    {
        return store.get_a_param(program, name);
    }
    void set_a_param(short program, const QString &name, int value) override;
    int getEarIndex() override { return store.ear; }
    int getModelId() override { return store.model; }
    int manufacturerId() override { return store.manufacturer; }
    short Set_Params() override;
    short Get_Params() override;
    void SwapPrograms(int first, int second) override;
    bool isATCenabled() override { return FakeFittingSlot::isATCenabled(); }
    int tempATCprogram() override { return FakeFittingSlot::tempATCprogram(); }
    int getMaxProgramCount() override { return FakeFittingSlot::getMaxProgramCount(); }
    int getTipVentTypeKrtSide() override { return tipVentKrt; }
    short autoReserveGain() override { return reserveGain; }
    MQZTargetRecord &mqzTarget() override { return mqz; }
    void reportRejectedAudiogram() override;
    void reportMissingAudiogram() override;

    bool isTelecoilProgram(int program) override { return store.isTelecoilProgram(program); }
    QString getModelFamilyAndName() override { return store.getModelFamilyAndName(); }
    const QHash<QString, QString> &matrixGainCeilings() override { return store.ceilings; }
    const QHash<QString, QString> &telecoilMatrixGainCeilings() override
    {
        return store.telecoilCeilings;
    }
    int getProgramCount() override { return programCount; }
    ProgramParameterMaps &programMaps() override { return store.maps; }
    const FamilyParameterMaps &configurationMaps() override { return configuration; }
    QString microphoneName() override { return "Mic A"; }
    QString telecoilName() override { return "Coil B"; }
    QStringList microphoneResponse(const QString &microphone) override;
    QStringList telecoilResponse(const QString &telecoil) override;
    short Set_Mic_Response(const QStringList &response) override;

    short cadmoAutoFit(int16_t datversion, int16_t manId, Cadmo_Target *target) override;
};

#endif
