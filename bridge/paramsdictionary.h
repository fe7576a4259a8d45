/*
 * Declares a string-to-integer dictionary that COM clients reach by name, with a copy constructor
 * and toSortedDictionary kept for C++ callers. Add refuses a key that is present, while the
 * two-argument Item inserts or replaces.
 */
#ifndef BRIDGE_PARAMSDICTIONARY_H
#define BRIDGE_PARAMSDICTIONARY_H

#include <QMap>
#include <QString>
#include <QVariantList>

#include "bridge/dictionarystore.h"
#include "bridge/intcollection.h"
#include "bridge/stringcollection.h"
#include "platform/com/comobject.h"
#include "platform/com/enumerator.h"

// A COM dictionary of parameter names to 32-bit integers.
class KRT_EXPORT ParamsDictionary : public com::Object
{
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(StringCollection *Keys READ Keys)
    Q_PROPERTY(IntCollection *Values READ Values)
    Q_PROPERTY(int Count READ Count)
public:
    ParamsDictionary();
    // A copy of source's entries (outside COM).
    ParamsDictionary(const ParamsDictionary &source);

    Q_INVOKABLE void Add(const QString &key, int value);
    // An absent key is no error, but a null key throws.
    Q_INVOKABLE void Remove(const QString &key);
    // Fails the call when the key is absent.
    Q_INVOKABLE int Item(const QString &key) const;
    Q_INVOKABLE void Item(const QString &key, int value);
    Q_INVOKABLE quint8 Contains(const QString &key) const;
    StringCollection *Keys() const;
    IntCollection *Values() const;
    int Count() const;
    Q_INVOKABLE void Clear();
    // Changes array in place, without resizing it: with 5 slots and 3 entries, index may be 0 to
    // 2.
    Q_INVOKABLE void CopyTo(QVariantList &array, int index) const;
    Q_INVOKABLE com::Enumerator *GetEnumerator() const;

    // Ordered by key, unlike Keys, whose order comes from a hash table.
    QMap<QString, int> toSortedDictionary() const;

private:
    DictionaryStore<QString, int> entries_;
};

#endif
