/*
 * Walks a fixed list with a cursor that stays between 0 and the list's size, holding one reference
 * per object from constructor to destructor.
 */
#include "platform/com/enumerator.h"

#include <algorithm>

#include "platform/com/variantreferences.h"

namespace com
{

Enumerator::Enumerator(const QVariantList &items)
    : items_(items)
{
    for (const QVariant &item : items_)
        retainObjects(item);
}

Enumerator::~Enumerator()
{
    for (const QVariant &item : items_)
        releaseObjects(item);
}

QVariantList Enumerator::Next(int count)
{
    // With 5 items and the cursor at 3, Next(10) takes 2; a negative count takes none.
    const int taken = std::clamp(count, 0, items_.size() - cursor_);
    const QVariantList next = items_.mid(cursor_, taken);
    cursor_ += taken;
    // The caller's references, besides the enumerator's own.
    for (const QVariant &item : next)
        retainObjects(item);
    return next;
}

bool Enumerator::Skip(int count)
{
    const int left = items_.size() - cursor_;
    cursor_ += std::clamp(count, 0, left);
    return count <= left;
}

void Enumerator::Reset()
{
    cursor_ = 0;
}

Enumerator *Enumerator::Clone() const
{
    // The constructor takes the copy's own references.
    auto *copy = new Enumerator(items_);
    copy->cursor_ = cursor_;
    return copy;
}

} // namespace com
