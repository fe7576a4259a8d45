#ifndef TESTS_FITTING_FAKEQUICKFITSLOT_H
#define TESTS_FITTING_FAKEQUICKFITSLOT_H

#include <functional>

#include "fitting/quickfitslot.h"
#include "tests/fitting/fakefittingslot.h"
#include "tests/fitting/fakeprogramparameters.h"

// A slot for the quick fit: the parameter store of FakeProgramParameters, a
// driver image that the transfers copy to and from, Cadmo and Velion4 fitting
// entries that put a fixed result into the image's first program, and the
// response model of that program that a test gives. Every transfer, exchange
// and microphone response is recorded in the order made.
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
    // The driver's modelled response of its first program, 65 points for the
    // input level; none: the driver answers as a library without the entry.
    std::function<QVector<float>(const QMap<QString, int> &program, short level)> responseModel;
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
    short driverResponse(short inputLevel, QVector<float> &response) override;

    // The quick fit of one program to the audiogram, with a fitting of this slot.
    int quickFit(const int (&audiogram)[13], int program);

    short cadmoAutoFit(int16_t datversion, int16_t manId, Cadmo_Target *target) override;
    short velion4AutoFit(int16_t datversion, int16_t manId, Velion4_Target *target) override;

private:
    void fitFirstProgram(const char *entry);
};

#endif
