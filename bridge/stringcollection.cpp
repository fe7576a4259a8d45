/*
 * Passes each call of the COM list straight to one ListStore<QString>, which holds the items and
 * applies the index rules; enumeration wraps the store's variants in a new com::Enumerator.
 */
#include "bridge/stringcollection.h"

void StringCollection::Add(const QString &value)
{
    items_.add(value);
}

QString StringCollection::Item(int index) const
{
    return items_.item(index);
}

void StringCollection::Item(int index, const QString &value)
{
    items_.setItem(index, value);
}

int StringCollection::Count() const
{
    return items_.count();
}

void StringCollection::Clear()
{
    items_.clear();
}

void StringCollection::RemoveAt(int index)
{
    items_.removeAt(index);
}

com::Enumerator *StringCollection::GetEnumerator() const
{
    return new com::Enumerator(items_.variants());
}
