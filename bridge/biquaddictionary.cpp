/*
 * Passes each dictionary call on to entries_, the one store behind the object, and wraps its
 * contents in COM collections or an enumerator where the caller needs an object.
 */
#include "bridge/biquaddictionary.h"

BiquadDictionary::BiquadDictionary() = default;

// A QObject cannot be copied, so the base is built afresh and only the entries are taken over.
BiquadDictionary::BiquadDictionary(const BiquadDictionary &source)
    : com::Object()
    , entries_(source.entries_)
{
}

void BiquadDictionary::Add(const QString &key, float value)
{
    entries_.add(key, value);
}

void BiquadDictionary::Remove(const QString &key)
{
    entries_.remove(key);
}

float BiquadDictionary::Item(const QString &key) const
{
    return entries_.item(key);
}

void BiquadDictionary::Item(const QString &key, float value)
{
    entries_.setItem(key, value);
}

quint8 BiquadDictionary::Contains(const QString &key) const
{
    // Turns the bool into a byte that is exactly 1 or 0.
    return entries_.contains(key) ? 1 : 0;
}

StringCollection *BiquadDictionary::Keys() const
{
    // Each call fills a new collection that the dictionary keeps no pointer to, so later changes
    // to the entries do not show in it.
    auto *keys = new StringCollection;
    for (const QString &key : entries_.keys())
        keys->Add(key);
    return keys;
}

SingleCollection *BiquadDictionary::Values() const
{
    auto *values = new SingleCollection;
    for (const float &value : entries_.values())
        values->Add(value);
    return values;
}

int BiquadDictionary::Count() const
{
    return entries_.count();
}

void BiquadDictionary::Clear()
{
    entries_.clear();
}

void BiquadDictionary::CopyTo(QVariantList &array, int index) const
{
    entries_.copyTo(array, index);
}

com::Enumerator *BiquadDictionary::GetEnumerator() const
{
    return new com::Enumerator(entries_.entryVariants());
}

QMap<QString, float> BiquadDictionary::toSortedDictionary() const
{
    return entries_.sorted();
}
