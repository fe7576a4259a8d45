#ifndef PLATFORM_VELION16COM_TARGETNL2_H
#define PLATFORM_VELION16COM_TARGETNL2_H

#include "bridge/singlecollection.h"
#include "platform/com/comptr.h"

// The targets of a fit to the NAL-NL2 prescription: the 50 and 80 dB gains per
// band, the output limit and compression ratio per channel, the reserve gain,
// the speech kneepoint and whether the ratios are used.
class KRT_EXPORT TargetNl2 : public com::Object
{
    Q_OBJECT
    Q_PROPERTY(SingleCollection *sng50 READ sng50)
    Q_PROPERTY(SingleCollection *sng80 READ sng80)
    Q_PROPERTY(SingleCollection *MPO READ MPO)
    Q_PROPERTY(SingleCollection *CR READ CR)
    Q_PROPERTY(int ResGain READ ResGain)
    Q_PROPERTY(int SpeechTK READ SpeechTK)
    Q_PROPERTY(int UseCr READ UseCr)
public:
    TargetNl2();

    SingleCollection *sng50() const;
    SingleCollection *sng80() const;
    SingleCollection *MPO() const;
    SingleCollection *CR() const;
    int ResGain() const { return resGain_; }
    int SpeechTK() const { return speechTK_; }
    int UseCr() const { return useCr_; }
    Q_INVOKABLE void SetResGain(int value) { resGain_ = value; }
    Q_INVOKABLE void SetSpeechTK(int value) { speechTK_ = value; }
    Q_INVOKABLE void SetUseCr(int value) { useCr_ = value; }

private:
    com::Ptr<SingleCollection> sng50_;
    com::Ptr<SingleCollection> sng80_;
    com::Ptr<SingleCollection> mpo_;
    com::Ptr<SingleCollection> cr_;
    int resGain_ = 0;
    int speechTK_ = 0;
    int useCr_ = 0;
};

#endif
