#ifndef BRIDGE_DICTIONARYSTORE_H
#define BRIDGE_DICTIONARYSTORE_H

#include <QHash>
#include <QMap>
#include <QString>
#include <QVariantList>

#include "platform/com/comerror.h"
#include "platform/com/comptr.h"
#include "platform/com/variantreferences.h"

// The entries of a COM dictionary, one value per key in a hash table. String keys
// compare exactly; a null string key fails the call. keys() and values() walk the
// entries in one and the same order.
template <typename K, typename V> class DictionaryStore
{
public:
    void add(const K &key, const V &value)
    {
        checkKey(key);
        if (entries_.contains(key))
            throw com::Error("the key is already present");
        entries_.insert(key, value);
    }
    void remove(const K &key)
    {
        checkKey(key);
        entries_.remove(key);
    }
    // Fails the call when the key is absent.
    V item(const K &key) const
    {
        checkKey(key);
        const auto found = entries_.constFind(key);
        if (found == entries_.constEnd())
            throw com::Error("the key is absent");
        return *found;
    }
    // A default value (null string, null object) when the key is absent.
    V value(const K &key) const
    {
        checkKey(key);
        return entries_.value(key);
    }
    void setItem(const K &key, const V &value)
    {
        checkKey(key);
        entries_.insert(key, value);
    }
    bool contains(const K &key) const
    {
        checkKey(key);
        return entries_.contains(key);
    }
    int count() const { return entries_.size(); }
    void clear() { entries_.clear(); }
    QList<K> keys() const { return entries_.keys(); }
    QList<V> values() const { return entries_.values(); }
    QMap<K, V> sorted() const
    {
        QMap<K, V> map;
        for (auto entry = entries_.constBegin(); entry != entries_.constEnd(); ++entry)
            map.insert(entry.key(), entry.value());
        return map;
    }
    // Every entry as a variant list of key and value.
    QVariantList entryVariants() const
    {
        QVariantList list;
        for (auto entry = entries_.constBegin(); entry != entries_.constEnd(); ++entry)
            list.append(QVariant(
                QVariantList { QVariant::fromValue(entry.key()), variantOf(entry.value()) }));
        return list;
    }
    // Writes the entries into array from index on; the array must be large enough.
    // Objects among them carry a reference for the caller.
    void copyTo(QVariantList &array, int index) const
    {
        if (index < 0 || index > array.size() - count())
            throw com::Error(
                "the array has no room for the entries from index " + std::to_string(index));
        for (const QVariant &entry : entryVariants()) {
            com::retainObjects(entry);
            array[index++] = entry;
        }
    }

private:
    static void checkKey(const QString &key)
    {
        if (key.isNull())
            throw com::Error("a key is never null");
    }
    static void checkKey(int) { }
    template <typename T> static QVariant variantOf(const T &value)
    {
        return QVariant::fromValue(value);
    }
    template <typename T> static QVariant variantOf(const com::Ptr<T> &value)
    {
        return QVariant::fromValue<QObject *>(value.get());
    }

    QHash<K, V> entries_;
};

#endif
