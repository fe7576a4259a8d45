#ifndef TESTS_FITTING_FAKEFITTINGSLOT_H
#define TESTS_FITTING_FAKEFITTINGSLOT_H

#include <QMap>
#include <QStringList>

#include "fitting/fittingslot.h"

// A slot for the fitting tests: answers what the test set, records every call
// that changes something as one text, and keeps the bytes of the target record
// handed to the family fitting entry.
class FakeFittingSlot : public FittingSlot, public FamilyFitEntries
{
public:
    FakeFittingSlot();

    // What the slot answers.
    int manufacturer = 0;
    // The defaults describe a slot ready for fitting, so a test only sets what it cares about.
    int autofit = 1;
    // Can also change during a test, through setNL2fitCapable.
    bool capable = true;
    // Indexed by ear, 0 or 1, and then by frequency entry. The constructor fills both arrays with
    // -15.
    int ac[2][13];
    int bc[2][13];
    bool both = false;
    int gender = 0;
    QString folder;
    // The empty braces clear these records, so a field that the code under test leaves alone reads
    // as zero and not as chance memory.
    MQZTargetRecord mqz {};
    NL2_2ChTarget target2 {};
    NL2_4ChTarget target4 {};
    NL2_6ChTarget target6 {};
    NL2_8ChTarget target8 {};
    // No family by default; a test of a family's fitting has to set its type first.
    int type = -1;
    int ear = 0;
    // Stored the other way round from the question the slot answers: false here makes
    // noLiveInstrument return true.
    bool live = false;
    int modelId = 0;
    QString style = "BTE";
    QString modelName = "Model";
    QString birthDay;
    int tubingKrt = 0;
    int tipVentKrt = 0;
    int aidTypeNl2 = 3;
    int tubingNl2 = 0;
    int ventNl2 = 0;
    int fittingDepth = 0;
    int activeProgram = 0;
    // Keyed by program number. With only program 0 set to 2000, program 1 still answers 1500.
    QMap<int, int> crossoverHz;
    short reserveGain = 6;
    // One set of values for all programs. set_a_param does not write here, so the map stays as the
    // test filled it.
    QMap<QString, int> params;
    bool atcEnabled = false;
    int atcProgram = 0;
    int maxPrograms = 5;
    // Handed out by varnellEgGetMda, which lets a test choose the version the fitting code sees.
    int16_t algVerMajor = 0;
    int16_t algVerMinor = 0;
    // The result of every family fitting entry.
    short entryResult = 0;

    // What the slot was asked.
    QStringList calls;
    // The record handed to the last family fitting entry, as recordtext writes it.
    QString fitRecord;

    int manufacturerId() override { return manufacturer; }
    int autofitType() override { return autofit; }
    bool NL2fitCapable() override { return capable; }
    void setNL2fitCapable(bool value) override;
    // Points into the fake's own array, so it stays valid as long as the slot, and later changes
    // by the test show through it. The index is not checked and must be 0 or 1.
    const int *audiogramAC(int earIndex) override { return ac[earIndex]; }
    const int *audiogramBC(int earIndex) override { return bc[earIndex]; }
    bool bothInstrumentsPresent() override { return both; }
    int patientGender() override { return gender; }
    QString programFolder() override { return folder; }
    // These return references to the fake's own records. What the code under test writes there can
    // be read from the fields afterwards.
    MQZTargetRecord &mqzTarget() override { return mqz; }
    NL2_2ChTarget &nl2Target2Ch() override { return target2; }
    NL2_4ChTarget &nl2Target4Ch() override { return target4; }
    NL2_6ChTarget &nl2Target6Ch() override { return target6; }
    NL2_8ChTarget &nl2Target8Ch() override { return target8; }
    void warnNl2NotConnectable(bool offerDontShowAgain) override;
    void reportRejectedAudiogram() override;

    int ampType() override { return type; }
    int getEarIndex() override { return ear; }
    void Set_RL_Channel() override;
    bool noLiveInstrument() override { return !live; }
    int getModelId() override { return modelId; }
    QString getStyle() override { return style; }
    QString getModelName() override { return modelName; }
    QString getClientBirthDay() override { return birthDay; }
    int getTubingTypeKrtSide() override { return tubingKrt; }
    int getTipVentTypeKrtSide() override { return tipVentKrt; }
    int getModelTypeForNl2() override { return aidTypeNl2; }
    int getTubingTypeForNl2() override { return tubingNl2; }
    int getVentTypeForNl2() override { return ventNl2; }
    // Worked out from the type, unlike its neighbours, so there is no field for it.
    int getFamilyOptionForNl2() override;
    int getFittingDepthForNl2() override { return fittingDepth; }
    int getActiveProgram() override { return activeProgram; }
    // A program without an entry answers 1500, and the lookup adds nothing to the map.
    int getChannelCrossoverHz(int program) override { return crossoverHz.value(program, 1500); }
    short autoReserveGain() override { return reserveGain; }
    int reportDriverResult(const QString &operation, int result) override;
    void Set_Active_Program(int program, bool audioOn) override;
    void setToneLevelFromAudiogram(float gain1000, float gain2000, float gain4000) override;

    int get_a_param(int program, const QString &name) override;
    void set_a_param(short program, const QString &name, int value) override;
    short Set_Params() override;
    short Get_Params() override;
    bool isATCenabled() override { return atcEnabled; }
    void configATCafterGetParamConfig(int flag) override;
    int tempATCprogram() override { return atcProgram; }
    void SwapPrograms(int first, int second) override;
    int getMaxProgramCount() override { return maxPrograms; }
    // Returning the slot itself is what puts fitting entries and slot calls into the same list.
    FamilyFitEntries &fitEntries() override { return *this; }

    short vxAutoFit(int16_t datversion, int16_t manId, VX_Target *target) override;
    short vx3AutoFit(int16_t datversion, int16_t manId, VX3_Target *target) override;
    short briskoAutoFit(int16_t datversion, int16_t manId, Brisko_Target *target) override;
    short halcyra450AutoFit(int16_t datversion, int16_t manId, Halcyra450_Target *target) override;
    short tarnAutoFit(int16_t datversion, int16_t manId, Tarn_Target *target) override;
    short tarnNrAutoFit(int16_t datversion, int16_t manId, TarnNR_Target *target) override;
    short halcyraAutoFit(int16_t datversion, int16_t manId, Halcyra_Target *target) override;
    // The second number is an ear mold here, where the other entries of this shape take a
    // manufacturer number. The fake records it the same way.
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
    // Takes its target by reference and not by pointer, so it has its own captured copy below.
    int velion16AutoFit(int datversion, int manId, const Velion16Target &target) override;

    // The captured Velion16 target.
    Velion16Target velion16Target;

private:
    // The body is in the source file, which works because the entries that call it are defined
    // there too.
    template <typename Record> short capture(const QString &entry, const Record *record);
    // Appends only, so the list keeps the order of calls, repeated ones included.
    void call(const QString &text) { calls << text; }
};

#endif
