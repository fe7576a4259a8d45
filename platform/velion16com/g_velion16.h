#ifndef PLATFORM_VELION16COM_G_VELION16_H
#define PLATFORM_VELION16COM_G_VELION16_H

#include "bridge/g_common.h"
#include "bridge/paramsdictionary.h"
#include "bridge/singlecollection.h"
#include "platform/velion16com/target.h"
#include "platform/velion16com/targetnl2.h"

class Velion16;

// The Velion16 family's class: G_Common over one Velion16 chip driver per ear,
// the left ear selected at first, with the family's own device operations, its
// modelled response, status, data log and fits. Results are the chip driver's
// codes; 4 (vxNotInitialized) once the object has been disposed.
class KRT_EXPORT G_Velion16 : public G_Common
{
    Q_OBJECT
public:
    G_Velion16();
    ~G_Velion16() override;

    // The modelled response of the selected ear at the input level: 65 values.
    Q_INVOKABLE SingleCollection *GetFrequencyResponse(short inputLevel);
    // The status of the selected ear's last answer ("VC_Pos", "Live_Program" ...).
    Q_INVOKABLE ParamsDictionary *GetStatus() const;
    Q_INVOKABLE short SetActiveVcPosition(short position);
    Q_INVOKABLE short PlayTone(short frequency, short level, short duration);
    Q_INVOKABLE short SetValidationMode(short mode);
    Q_INVOKABLE short ReadDataLog();
    Q_INVOKABLE short ResetDataLog();
    // The data-log values of the last ReadDataLog.
    Q_INVOKABLE ParamsDictionary *GetDataLog() const;
    Q_INVOKABLE short AutoFit(short platformId, short manfId, Target *target);
    Q_INVOKABLE short AutoFitNl2(short earMold, TargetNl2 *target);
    // Closes the programmer of both ears, so that nothing of the pair holds it
    // once the caller is done: the right ear's error when it fails, else the
    // left ear's.
    short Close() override;

protected:
    void cleanUp(bool disposing) override;

private:
    template <typename Operation> short onSelected(Operation operation) const;
    Velion16 &selected() const;
};

#endif
