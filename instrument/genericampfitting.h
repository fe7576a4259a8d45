/*
 * Joins three fitting interfaces in one object, so that the same parameters, audiograms and
 * targets answer whichever of them a fit is using. The SlotFitting inside is built on the object
 * that owns it, which is why the object cannot be copied and why the order of its members counts.
 * Code that needs a family's driver asks fitEntries() and gets this same object back as a
 * FamilyFitEntries. The environment correction is given only the narrower view from
 * programParameters().
 */
#ifndef INSTRUMENT_GENERICAMPFITTING_H
#define INSTRUMENT_GENERICAMPFITTING_H

#include "fitting/familyfitentries.h"
#include "fitting/fittingslot.h"
#include "fitting/nl2targets.h"
#include "fitting/quickfitslot.h"
#include "fitting/slotfitting.h"

// The forward declaration is enough because only a reference is held here; the source file
// includes the full class.
class GenericAmp;

// The fitting code's view of one instrument slot: the slot's GenericAmp, its
// family wrappers and the global data object behind the interfaces of the
// target refresh, the automatic and the quick fit and the corrections. Each
// slot holds one, with the slot's SlotFitting (its target curves and the
// verdict on its audiogram) and the slot's own target records, so that a fit
// takes the targets of its own ear's audiogram whichever ear was refreshed last.
class GenericAmpFitting : public FittingSlot, public QuickFitSlot, public FamilyFitEntries
{
public:
    // The amp is kept by reference and must outlive this object. GenericAmp::fitting() ensures one
    // view per slot by creating it on first use and returning the same one afterwards.
    explicit GenericAmpFitting(GenericAmp &amp);
    // A copy's SlotFitting would have been built on the first object, not on the copy, so its fits
    // could reach the wrong records. Declaring these also keeps the compiler from generating
    // moves.
    GenericAmpFitting(const GenericAmpFitting &) = delete;
    GenericAmpFitting &operator=(const GenericAmpFitting &) = delete;

    // GenericAmp::refreshTargets() copies the target curves out of this object after each refresh,
    // so a refresh made directly through this reference leaves the amp's own copies as they were.
    SlotFitting &slotFitting() { return fitting; }
    // The interfaces that both fitting interfaces share, seen once.
    ProgramParameters &programParameters() { return static_cast<QuickFitSlot &>(*this); }

    // Shared by the interfaces.
    int ampType() override;
    // One override serves each base that declares this function virtual, so the automatic fit and
    // the quick fit read the same value.
    int get_a_param(int program, const QString &name) override;
    void set_a_param(short program, const QString &name, int value) override;
    int getEarIndex() override;
    int getModelId() override;
    int manufacturerId() override;
    int getTipVentTypeKrtSide() override;
    short autoReserveGain() override;
    MQZTargetRecord &mqzTarget() override;
    void reportRejectedAudiogram() override;
    void reportMissingAudiogram() override;
    short Set_Params() override;
    short Get_Params() override;
    void SwapPrograms(int first, int second) override;

    // The global data object.
    int autofitType() override;
    bool NL2fitCapable() override;
    void setNL2fitCapable(bool capable) override;
    const int *audiogramAC(int ear) override;
    const int *audiogramBC(int ear) override;
    bool bothInstrumentsPresent() override;
    int patientGender() override;
    QString programFolder() override;
    NL2_2ChTarget &nl2Target2Ch() override;
    NL2_4ChTarget &nl2Target4Ch() override;
    NL2_6ChTarget &nl2Target6Ch() override;
    NL2_8ChTarget &nl2Target8Ch() override;
    void warnNl2NotConnectable(bool offerDontShowAgain) override;
    const QHash<QString, QString> &matrixGainCeilings() override;
    const QHash<QString, QString> &telecoilMatrixGainCeilings() override;

    // The instrument model.
    void Set_RL_Channel() override;
    bool noLiveInstrument() override;
    QString getStyle() override;
    QString getModelName() override;
    QString getClientBirthDay() override;
    int getTubingTypeKrtSide() override;
    int getModelTypeForNl2() override;
    int getTubingTypeForNl2() override;
    int getVentTypeForNl2() override;
    int getFamilyOptionForNl2() override;
    int getFittingDepthForNl2() override;
    int getActiveProgram() override;
    int getChannelCrossoverHz(int program) override;
    // Through this class, a call that drops the result draws a compiler warning. A call through a
    // base interface follows the attribute on that base's declaration instead.
    [[nodiscard]] int reportDriverResult(const QString &operation, int result) override;
    void Set_Active_Program(int program, bool audioOn) override;
    void setToneLevelFromAudiogram(float gain1000, float gain2000, float gain4000) override;
    bool isATCenabled() override;
    void configATCafterGetParamConfig(int flag) override;
    int tempATCprogram() override;
    int getMaxProgramCount() override;
    // No separate object is made, so the reference is valid for as long as the slot's view is.
    FamilyFitEntries &fitEntries() override { return *this; }
    bool isTelecoilProgram(int program) override;
    QString getModelFamilyAndName() override;
    int getProgramCount() override;
    // Writable, unlike configurationMaps() below, which gives read access only.
    ProgramParameterMaps &programMaps() override;
    const FamilyParameterMaps &configurationMaps() override;
    QString microphoneName() override;
    QString telecoilName() override;
    QStringList microphoneResponse(const QString &microphone) override;
    QStringList telecoilResponse(const QString &telecoil) override;
    short Set_Mic_Response(const QStringList &response) override;
    short driverResponse(short inputLevel, QVector<float> &response) override;

    // The family wrappers.
    short vxAutoFit(int16_t datversion, int16_t manId, VX_Target *target) override;
    short vx3AutoFit(int16_t datversion, int16_t manId, VX3_Target *target) override;
    short briskoAutoFit(int16_t datversion, int16_t manId, Brisko_Target *target) override;
    short halcyra450AutoFit(int16_t datversion, int16_t manId, Halcyra450_Target *target) override;
    short tarnAutoFit(int16_t datversion, int16_t manId, Tarn_Target *target) override;
    short tarnNrAutoFit(int16_t datversion, int16_t manId, TarnNR_Target *target) override;
    short halcyraAutoFit(int16_t datversion, int16_t manId, Halcyra_Target *target) override;
    short varnellEgAutoFit(int16_t datversion, int16_t earMold, EG_Target *target) override;
    short varnellEgGetMda(EG_MDA *mda) override;
    short velion4AutoFit(int16_t datversion, int16_t manId, Velion4_Target *target) override;
    short velion6AutoFit(int16_t datversion, int16_t manId, Velion6_Target *target) override;
    short velion8AutoFit(int16_t datversion, int16_t manId, Velion8_Target *target) override;
    short velion8AutoFit2(int16_t earMold, Velion8_Target2 *target) override;
    short cadmoAutoFit(int16_t datversion, int16_t manId, Cadmo_Target *target) override;
    short cadmoAutoFit2(int16_t earMold, Cadmo_Target2 *target) override;
    short calderGetParams(Calder_Params *params) override;
    short calderSetParams(Calder_Params *params) override;
    short calderRead(int16_t page) override;
    short calderAutofit(
        int16_t ampType, int16_t manId, Calder_Target *target, Calder_Params *params) override;
    // Returns int and takes a const reference, where the other fit entries return short and take a
    // pointer that the callee may write through.
    [[nodiscard]] int velion16AutoFit(
        int datversion, int manId, const Velion16Target &target) override;

private:
    // Declared first so that it is bound before the SlotFitting is built, as a call back from
    // there would need it.
    GenericAmp &amp;
    SlotFitting fitting;
    // The braces here and on the NL2 records below give them defined starting values, so a read
    // before the first target calculation does not meet stray memory.
    MQZTargetRecord ownTarget {};
    ::NL2_2ChTarget nl2Target2 {};
    ::NL2_4ChTarget nl2Target4 {};
    ::NL2_6ChTarget nl2Target6 {};
    ::NL2_8ChTarget nl2Target8 {};
};

#endif
