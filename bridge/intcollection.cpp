/*
 * Forwards each call to the ListStore member, so index errors surface as com::Error from there;
 * enumeration works on a variant copy taken when GetEnumerator is called.
 */
#include "bridge/intcollection.h"

void IntCollection::Add(int value)
{
    items_.add(value);
}

int IntCollection::Item(int index) const
{
    return items_.item(index);
}

void IntCollection::Item(int index, int value)
{
    items_.setItem(index, value);
}

int IntCollection::Count() const
{
    return items_.count();
}

void IntCollection::Clear()
{
    items_.clear();
}

void IntCollection::RemoveAt(int index)
{
    items_.removeAt(index);
}

com::Enumerator *IntCollection::GetEnumerator() const
{
    return new com::Enumerator(items_.variants());
}
