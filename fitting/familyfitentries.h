#ifndef FITTING_FAMILYFITENTRIES_H
#define FITTING_FAMILYFITENTRIES_H

#include <cstdint>

#include <QVector>

struct Brisko_Target;
struct Cadmo_Target;
struct Cadmo_Target2;
struct Calder_Params;
struct Calder_Target;
struct EG_MDA;
struct EG_Target;
struct Halcyra450_Target;
struct Halcyra_Target;
struct Tarn_Target;
struct TarnNR_Target;
struct Velion4_Target;
struct Velion6_Target;
struct Velion8_Target;
struct Velion8_Target2;
struct VX3_Target;
struct VX_Target;

// The own-method target of a Velion16 instrument, as its target object takes it.
struct Velion16Target {
    QVector<double> sng50;
    QVector<double> sng80;
    int MPO = 0;
    int ResGain = 0;
};

// The family drivers' fitting entries, as the instrument model's family wrappers
// offer them: each forwards its arguments unchanged, logs its own record and
// answers the driver's result, or -2 when the library or the entry is missing.
// The drivers compute into their own image of the instrument and send nothing.
class FamilyFitEntries
{
public:
    virtual ~FamilyFitEntries() = default;

    [[nodiscard]] virtual short vxAutoFit(int16_t datversion, int16_t manId, VX_Target *target) = 0;
    [[nodiscard]] virtual short vx3AutoFit(int16_t datversion, int16_t manId, VX3_Target *target)
        = 0;
    [[nodiscard]] virtual short briskoAutoFit(
        int16_t datversion, int16_t manId, Brisko_Target *target)
        = 0;
    [[nodiscard]] virtual short halcyra450AutoFit(
        int16_t datversion, int16_t manId, Halcyra450_Target *target)
        = 0;
    [[nodiscard]] virtual short tarnAutoFit(int16_t datversion, int16_t manId, Tarn_Target *target)
        = 0;
    [[nodiscard]] virtual short tarnNrAutoFit(
        int16_t datversion, int16_t manId, TarnNR_Target *target)
        = 0;
    [[nodiscard]] virtual short halcyraAutoFit(
        int16_t datversion, int16_t manId, Halcyra_Target *target)
        = 0;
    // The VarnellEG entry takes the ear mould in the place of the manufacturer.
    [[nodiscard]] virtual short varnellEgAutoFit(
        int16_t datversion, int16_t earMold, EG_Target *target)
        = 0;
    [[nodiscard]] virtual short varnellEgGetMda(EG_MDA *mda) = 0;
    [[nodiscard]] virtual short velion4AutoFit(
        int16_t datversion, int16_t manId, Velion4_Target *target)
        = 0;
    [[nodiscard]] virtual short velion6AutoFit(
        int16_t datversion, int16_t manId, Velion6_Target *target)
        = 0;
    [[nodiscard]] virtual short velion8AutoFit(
        int16_t datversion, int16_t manId, Velion8_Target *target)
        = 0;
    [[nodiscard]] virtual short velion8AutoFit2(int16_t earMold, Velion8_Target2 *target) = 0;
    [[nodiscard]] virtual short cadmoAutoFit(
        int16_t datversion, int16_t manId, Cadmo_Target *target)
        = 0;
    [[nodiscard]] virtual short cadmoAutoFit2(int16_t earMold, Cadmo_Target2 *target) = 0;
    [[nodiscard]] virtual short calderGetParams(Calder_Params *params) = 0;
    [[nodiscard]] virtual short calderSetParams(Calder_Params *params) = 0;
    [[nodiscard]] virtual short calderRead(int16_t page) = 0;
    [[nodiscard]] virtual short calderAutofit(
        int16_t ampType, int16_t manId, Calder_Target *target, Calder_Params *params)
        = 0;
    // Fits program 0 of the slot's Velion16 image through its COM object.
    [[nodiscard]] virtual int velion16AutoFit(
        int datversion, int manId, const Velion16Target &target)
        = 0;
};

#endif
