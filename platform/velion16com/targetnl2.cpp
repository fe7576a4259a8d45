/*
 * Creates a target with four empty collections and returns the same ones at each read through
 * sharedCollection, so values a client adds stay with the target and the caller owes one release
 * per read.
 */
#include "platform/velion16com/targetnl2.h"

#include "platform/velion16com/target.h"

TargetNl2::TargetNl2()
    : sng50_(com::Ptr<SingleCollection>::adopt(new SingleCollection))
    , sng80_(com::Ptr<SingleCollection>::adopt(new SingleCollection))
    , mpo_(com::Ptr<SingleCollection>::adopt(new SingleCollection))
    , cr_(com::Ptr<SingleCollection>::adopt(new SingleCollection))
{
}

SingleCollection *TargetNl2::sng50() const
{
    return sharedCollection(sng50_);
}

SingleCollection *TargetNl2::sng80() const
{
    return sharedCollection(sng80_);
}

SingleCollection *TargetNl2::MPO() const
{
    return sharedCollection(mpo_);
}

SingleCollection *TargetNl2::CR() const
{
    return sharedCollection(cr_);
}
