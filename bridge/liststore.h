#ifndef BRIDGE_LISTSTORE_H
#define BRIDGE_LISTSTORE_H

#include <QVariantList>
#include <QVector>

#include "platform/com/comerror.h"

// The elements of a COM list, in insertion order, indexed from 0. An index
// outside 0 to count - 1 fails the call and changes nothing.
template <typename T> class ListStore
{
public:
    void add(const T &value) { items_.append(value); }
    T item(int index) const
    {
        checkIndex(index);
        return items_.at(index);
    }
    void setItem(int index, const T &value)
    {
        checkIndex(index);
        items_[index] = value;
    }
    int count() const { return items_.size(); }
    void clear() { items_.clear(); }
    void removeAt(int index)
    {
        checkIndex(index);
        items_.remove(index);
    }
    QVariantList variants() const
    {
        QVariantList list;
        for (const T &value : items_)
            list.append(QVariant::fromValue(value));
        return list;
    }

private:
    void checkIndex(int index) const
    {
        if (index < 0 || index >= items_.size())
            throw com::Error("index " + std::to_string(index) + " is outside the list");
    }

    QVector<T> items_;
};

#endif
