/*
 * Declares a COM list whose state is one private ListStore<QString>. The two Item overloads read
 * and write by index, and StringPairDictionary also fills such lists to hand out its keys and
 * values.
 */
#ifndef BRIDGE_STRINGCOLLECTION_H
#define BRIDGE_STRINGCOLLECTION_H

#include <QString>

#include "bridge/liststore.h"
#include "platform/com/comobject.h"
#include "platform/com/enumerator.h"

// A COM list of strings.
class KRT_EXPORT StringCollection : public com::Object
{
    Q_OBJECT
    Q_CLASSINFO("DefaultMember", "Item")
    Q_PROPERTY(int Count READ Count)
public:
    Q_INVOKABLE void Add(const QString &value);
    Q_INVOKABLE QString Item(int index) const;
    Q_INVOKABLE void Item(int index, const QString &value);
    int Count() const;
    Q_INVOKABLE void Clear();
    Q_INVOKABLE void RemoveAt(int index);
    Q_INVOKABLE com::Enumerator *GetEnumerator() const;

private:
    ListStore<QString> items_;
};

#endif
