/*
 * Declares a string-to-float dictionary that COM callers reach through Qt's meta-object: invokable
 * methods for the operations, properties for Keys, Values and Count.
 */
#ifndef BRIDGE_BIQUADDICTIONARY_H
#define BRIDGE_BIQUADDICTIONARY_H

#include <QMap>
#include <QString>
#include <QVariantList>

#include "bridge/dictionarystore.h"
#include "bridge/singlecollection.h"
#include "bridge/stringcollection.h"
#include "platform/com/comobject.h"
#include "platform/com/enumerator.h"

// A COM dictionary of coefficient names to 4-byte reals.
class KRT_EXPORT BiquadDictionary : public com::Object
{
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(StringCollection *Keys READ Keys)
    Q_PROPERTY(SingleCollection *Values READ Values)
    Q_PROPERTY(int Count READ Count)
public:
    BiquadDictionary();
    // A copy of source's entries (outside COM).
    BiquadDictionary(const BiquadDictionary &source);

    Q_INVOKABLE void Add(const QString &key, float value);
    Q_INVOKABLE void Remove(const QString &key);
    // Fails the call when the key is absent.
    Q_INVOKABLE float Item(const QString &key) const;
    // Shares its name with the reader, so the number of arguments decides between reading and
    // writing.
    Q_INVOKABLE void Item(const QString &key, float value);
    Q_INVOKABLE quint8 Contains(const QString &key) const;
    // Not invokable itself; the meta-object reaches it as the READ function of the property, as it
    // does Values and Count.
    StringCollection *Keys() const;
    SingleCollection *Values() const;
    int Count() const;
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void CopyTo(QVariantList &array, int index) const;
    Q_INVOKABLE com::Enumerator *GetEnumerator() const;

    // Left out of the meta-object, so only C++ code can call it. QMap iterates in ascending key
    // order.
    QMap<QString, float> toSortedDictionary() const;

private:
    DictionaryStore<QString, float> entries_;
};

#endif
