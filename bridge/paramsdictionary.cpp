/*
 * Forwards the dictionary calls to a DictionaryStore, which rejects null keys and sets the order
 * of the entries. Keys and Values build new collections on each call and enumeration runs over a
 * copied entry list, so later changes do not show in them.
 */
#include "bridge/paramsdictionary.h"

ParamsDictionary::ParamsDictionary() = default;

// The base is default-constructed, not copied, so only the entries come from source.
ParamsDictionary::ParamsDictionary(const ParamsDictionary &source)
    : com::Object()
    , entries_(source.entries_)
{
}

void ParamsDictionary::Add(const QString &key, int value)
{
    entries_.add(key, value);
}

void ParamsDictionary::Remove(const QString &key)
{
    entries_.remove(key);
}

int ParamsDictionary::Item(const QString &key) const
{
    return entries_.item(key);
}

void ParamsDictionary::Item(const QString &key, int value)
{
    entries_.setItem(key, value);
}

quint8 ParamsDictionary::Contains(const QString &key) const
{
    return entries_.contains(key) ? 1 : 0;
}

StringCollection *ParamsDictionary::Keys() const
{
    auto *keys = new StringCollection;
    for (const QString &key : entries_.keys())
        keys->Add(key);
    return keys;
}

// While the dictionary is unchanged, position i here belongs to the key at position i of Keys.
IntCollection *ParamsDictionary::Values() const
{
    auto *values = new IntCollection;
    for (const int &value : entries_.values())
        values->Add(value);
    return values;
}

int ParamsDictionary::Count() const
{
    return entries_.count();
}

void ParamsDictionary::Clear()
{
    entries_.clear();
}

void ParamsDictionary::CopyTo(QVariantList &array, int index) const
{
    entries_.copyTo(array, index);
}

com::Enumerator *ParamsDictionary::GetEnumerator() const
{
    return new com::Enumerator(entries_.entryVariants());
}

QMap<QString, int> ParamsDictionary::toSortedDictionary() const
{
    return entries_.sorted();
}
