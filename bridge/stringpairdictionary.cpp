/*
 * Puts a COM face on a DictionaryStore of strings: most calls go straight to the store, while Keys
 * and Values build new collections and GetEnumerator wraps the store's entries as variants.
 */
#include "bridge/stringpairdictionary.h"

StringPairDictionary::StringPairDictionary() = default;

// The base is default-constructed, not copied from source, so the copy starts as a COM object of
// its own and takes over the entries alone.
StringPairDictionary::StringPairDictionary(const StringPairDictionary &source)
    : com::Object()
    , entries_(source.entries_)
{
}

void StringPairDictionary::Add(const QString &key, const QString &value)
{
    entries_.add(key, value);
}

void StringPairDictionary::Remove(const QString &key)
{
    entries_.remove(key);
}

QString StringPairDictionary::Item(const QString &key) const
{
    return entries_.value(key);
}

void StringPairDictionary::Item(const QString &key, const QString &value)
{
    entries_.setItem(key, value);
}

quint8 StringPairDictionary::Contains(const QString &key) const
{
    return entries_.contains(key) ? 1 : 0;
}

StringCollection *StringPairDictionary::Keys() const
{
    // A new list on each call, and the dictionary keeps no pointer to it: later changes to the
    // dictionary do not show in it.
    auto *keys = new StringCollection;
    for (const QString &key : entries_.keys())
        keys->Add(key);
    return keys;
}

StringCollection *StringPairDictionary::Values() const
{
    auto *values = new StringCollection;
    for (const QString &value : entries_.values())
        values->Add(value);
    return values;
}

int StringPairDictionary::Count() const
{
    return entries_.count();
}

void StringPairDictionary::Clear()
{
    entries_.clear();
}

void StringPairDictionary::CopyTo(QVariantList &array, int index) const
{
    entries_.copyTo(array, index);
}

com::Enumerator *StringPairDictionary::GetEnumerator() const
{
    return new com::Enumerator(entries_.entryVariants());
}

QMap<QString, QString> StringPairDictionary::toSortedDictionary() const
{
    return entries_.sorted();
}
