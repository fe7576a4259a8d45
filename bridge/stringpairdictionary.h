/*
 * Declares a string-to-string COM dictionary kept in one DictionaryStore. Invokable methods and
 * the three properties form the COM side; the copy constructor and toSortedDictionary serve C++
 * callers. Reading Keys or Values builds a new collection each time, so a loop should read it once
 * and hold it.
 */
#ifndef BRIDGE_STRINGPAIRDICTIONARY_H
#define BRIDGE_STRINGPAIRDICTIONARY_H

#include <QMap>
#include <QString>
#include <QVariantList>

#include "bridge/dictionarystore.h"
#include "bridge/stringcollection.h"
#include "platform/com/comobject.h"
#include "platform/com/enumerator.h"

// A COM dictionary of names to texts.
class KRT_EXPORT StringPairDictionary : public com::Object
{
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(StringCollection *Keys READ Keys)
    Q_PROPERTY(StringCollection *Values READ Values)
    Q_PROPERTY(int Count READ Count)
public:
    StringPairDictionary();
    // A copy of source's entries (outside COM).
    StringPairDictionary(const StringPairDictionary &source);

    Q_INVOKABLE void Add(const QString &key, const QString &value);
    Q_INVOKABLE void Remove(const QString &key);
    // A null string when the key is absent.
    Q_INVOKABLE QString Item(const QString &key) const;
    Q_INVOKABLE void Item(const QString &key, const QString &value);
    // Gives 1 or 0 as a byte. It also tells an absent key from one stored with an empty text.
    Q_INVOKABLE quint8 Contains(const QString &key) const;
    StringCollection *Keys() const;
    StringCollection *Values() const;
    int Count() const;
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void CopyTo(QVariantList &array, int index) const;
    Q_INVOKABLE com::Enumerator *GetEnumerator() const;

    // QMap orders by QString's operator<, which compares character codes: "B" comes before "a".
    QMap<QString, QString> toSortedDictionary() const;

private:
    DictionaryStore<QString, QString> entries_;
};

#endif
