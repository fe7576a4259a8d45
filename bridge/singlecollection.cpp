/*
 * Passes each call of the COM list straight to one ListStore<float>, which holds the items and
 * applies the index rules; enumeration wraps the store's variants in a new com::Enumerator.
 */
#include "bridge/singlecollection.h"

void SingleCollection::Add(float value)
{
    items_.add(value);
}

float SingleCollection::Item(int index) const
{
    return items_.item(index);
}

void SingleCollection::Item(int index, float value)
{
    items_.setItem(index, value);
}

int SingleCollection::Count() const
{
    return items_.count();
}

void SingleCollection::Clear()
{
    items_.clear();
}

void SingleCollection::RemoveAt(int index)
{
    items_.removeAt(index);
}

com::Enumerator *SingleCollection::GetEnumerator() const
{
    return new com::Enumerator(items_.variants());
}
