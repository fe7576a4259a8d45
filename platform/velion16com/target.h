#ifndef PLATFORM_VELION16COM_TARGET_H
#define PLATFORM_VELION16COM_TARGET_H

#include "bridge/singlecollection.h"
#include "platform/com/comptr.h"

// The targets of the family's own fit: the 50 and 80 dB gains per band, the
// output limit and the reserve gain. The collections are the object's own; a
// client adds the values to them.
class KRT_EXPORT Target : public com::Object
{
    Q_OBJECT
    Q_PROPERTY(SingleCollection *sng50 READ sng50)
    Q_PROPERTY(SingleCollection *sng80 READ sng80)
    Q_PROPERTY(int MPO READ MPO)
    Q_PROPERTY(int ResGain READ ResGain)
public:
    Target();

    SingleCollection *sng50() const;
    SingleCollection *sng80() const;
    int MPO() const { return mpo_; }
    int ResGain() const { return resGain_; }
    Q_INVOKABLE void SetMPO(int value) { mpo_ = value; }
    Q_INVOKABLE void SetResGain(int value) { resGain_ = value; }

private:
    com::Ptr<SingleCollection> sng50_;
    com::Ptr<SingleCollection> sng80_;
    int mpo_ = 0;
    int resGain_ = 0;
};

// A reference of the caller's own to one of an object's collections.
SingleCollection *sharedCollection(const com::Ptr<SingleCollection> &collection);

#endif
