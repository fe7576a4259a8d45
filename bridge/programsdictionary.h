#ifndef BRIDGE_PROGRAMSDICTIONARY_H
#define BRIDGE_PROGRAMSDICTIONARY_H

#include <QMap>
#include <QString>
#include <QVariantList>

#include "bridge/dictionarystore.h"
#include "bridge/intcollection.h"
#include "bridge/paramsdictionary.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"
#include "platform/com/enumerator.h"

// A COM dictionary of program numbers to the programs' parameter dictionaries.
// It shares each dictionary with whoever added it (a value may be null).
class KRT_EXPORT ProgramsDictionary : public com::Object
{
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(IntCollection *Keys READ Keys)
    Q_PROPERTY(int Count READ Count)
public:
    ProgramsDictionary();
    // A copy with a new copy of every program's dictionary (outside COM).
    ProgramsDictionary(const ProgramsDictionary &source);

    Q_INVOKABLE void Add(int key, ParamsDictionary *value);
    Q_INVOKABLE void Remove(int key);
    // The stored dictionary itself, with a reference for the caller; null when
    // the key is absent.
    Q_INVOKABLE ParamsDictionary *Item(int key) const;
    Q_INVOKABLE void Item(int key, ParamsDictionary *value);
    Q_INVOKABLE quint8 Contains(int key) const;
    IntCollection *Keys() const;
    int Count() const;
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void CopyTo(QVariantList &array, int index) const;
    Q_INVOKABLE com::Enumerator *GetEnumerator() const;

    QMap<int, QMap<QString, int>> toSortedDictionary() const;

private:
    DictionaryStore<int, com::Ptr<ParamsDictionary>> entries_;
};

#endif
