/*
 * Declares an integer list for COM clients, with its elements held in a ListStore. The two Item
 * overloads read and write one indexed member, and Count is exposed as a property rather than an
 * invokable method.
 */
#ifndef BRIDGE_INTCOLLECTION_H
#define BRIDGE_INTCOLLECTION_H

#include <QString>

#include "bridge/liststore.h"
#include "platform/com/comobject.h"
#include "platform/com/enumerator.h"

// A COM list of 32-bit integers.
class KRT_EXPORT IntCollection : public com::Object
{
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(int Count READ Count)
public:
    Q_INVOKABLE void Add(int value);
    Q_INVOKABLE int Item(int index) const;
    Q_INVOKABLE void Item(int index, int value);
    int Count() const;
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void RemoveAt(int index);
    Q_INVOKABLE com::Enumerator *GetEnumerator() const;

private:
    ListStore<int> items_;
};

#endif
