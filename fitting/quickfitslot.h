#ifndef FITTING_QUICKFITSLOT_H
#define FITTING_QUICKFITSLOT_H

#include <array>

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include "fitting/correctionslot.h"

struct MQZTargetRecord;

// Parameter name to value per family code, for the configuration and for each of
// the five programs: the instrument model's own maps.
typedef QMap<int, QMap<QString, int>> FamilyParameterMaps;
typedef std::array<FamilyParameterMaps, 5> ProgramParameterMaps;

// What the quick fit needs of one instrument slot besides the automatic fit
// (which reaches the slot as a FittingSlot; the members both name are the same
// members) and the corrections: the whole parameter maps and their transfer to
// the driver, the program count, and the input response of the model's
// microphone and telecoil.
class QuickFitSlot : public CorrectionSlot
{
public:
    [[nodiscard]] virtual short Set_Params() = 0;
    [[nodiscard]] virtual short Get_Params() = 0;
    virtual void SwapPrograms(int first, int second) = 0;
    // The automatic-telecoil program: whether it is on, and its number counted
    // from 1 in the maps' order, where it stands directly behind the regular
    // programs. The transfers carry it in the driver's last slot.
    virtual bool isATCenabled() = 0;
    virtual int tempATCprogram() = 0;
    virtual int getMaxProgramCount() = 0;
    // 1 to 5.
    virtual int getProgramCount() = 0;
    virtual ProgramParameterMaps &programMaps() = 0;
    virtual const FamilyParameterMaps &configurationMaps() = 0;
    virtual int getTipVentTypeKrtSide() = 0;
    virtual short autoReserveGain() = 0;
    virtual MQZTargetRecord &mqzTarget() = 0;
    // Tells the user that the slot's audiogram cannot be fitted to.
    virtual void reportRejectedAudiogram() = 0;
    // Tells the user that the slot's ear has no air-conduction audiogram.
    virtual void reportMissingAudiogram() = 0;
    virtual QString microphoneName() = 0;
    virtual QString telecoilName() = 0;
    // The 65-point responses of the instrument screen's model library.
    virtual QStringList microphoneResponse(const QString &microphone) = 0;
    virtual QStringList telecoilResponse(const QString &telecoil) = 0;
    [[nodiscard]] virtual short Set_Mic_Response(const QStringList &response) = 0;
    // The driver's modelled response of its active program, 65 points in dB SPL
    // for the input level, as its image stands (the maps are not sent).
    [[nodiscard]] virtual short driverResponse(short inputLevel, QVector<float> &response) = 0;
};

#endif
