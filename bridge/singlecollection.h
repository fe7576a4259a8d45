/*
 * Declares a COM list whose state is one private ListStore<float>. The two Item overloads are the
 * read and write halves of an indexed member, which the class info names as the default one.
 */
#ifndef BRIDGE_SINGLECOLLECTION_H
#define BRIDGE_SINGLECOLLECTION_H

#include <QString>

#include "bridge/liststore.h"
#include "platform/com/comobject.h"
#include "platform/com/enumerator.h"

// A COM list of 4-byte reals.
class KRT_EXPORT SingleCollection : public com::Object
{
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(int Count READ Count)
public:
    Q_INVOKABLE void Add(float value);
    Q_INVOKABLE float Item(int index) const;
    Q_INVOKABLE void Item(int index, float value);
    int Count() const;
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void RemoveAt(int index);
    Q_INVOKABLE com::Enumerator *GetEnumerator() const;

private:
    ListStore<float> items_;
};

#endif
