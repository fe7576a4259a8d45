/*
 * Creates a target's two empty gain collections and hands out references to them, counting one
 * more per read so that a caller's release leaves the target's own reference in place.
 */
#include "platform/velion16com/target.h"

SingleCollection *sharedCollection(const com::Ptr<SingleCollection> &collection)
{
    collection->addRef();
    return collection.get();
}

Target::Target()
    : sng50_(com::Ptr<SingleCollection>::adopt(new SingleCollection))
    , sng80_(com::Ptr<SingleCollection>::adopt(new SingleCollection))
{
}

SingleCollection *Target::sng50() const
{
    return sharedCollection(sng50_);
}

SingleCollection *Target::sng80() const
{
    return sharedCollection(sng80_);
}
