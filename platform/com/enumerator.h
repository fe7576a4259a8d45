#ifndef PLATFORM_COM_ENUMERATOR_H
#define PLATFORM_COM_ENUMERATOR_H

#include <QVariantList>

#include "platform/com/comobject.h"

namespace com
{

// The standard enumerator of a collection: a snapshot of its elements as
// variants, walked from a cursor. It keeps a reference to every object among the
// elements while it lives.
class KRT_EXPORT Enumerator : public Object
{
    Q_OBJECT
public:
    explicit Enumerator(const QVariantList &items);

    // Up to count elements from the cursor, which moves past them; each object
    // among them carries a reference for the caller.
    Q_INVOKABLE QVariantList Next(int count);
    // Moves the cursor; false when fewer than count elements were left.
    Q_INVOKABLE bool Skip(int count);
    Q_INVOKABLE void Reset();
    // A new enumerator over the same elements, at the same cursor.
    Q_INVOKABLE com::Enumerator *Clone() const;

protected:
    ~Enumerator() override;

private:
    QVariantList items_;
    int cursor_ = 0;
};

} // namespace com

#endif
