#ifndef PLATFORM_COM_COMPTR_H
#define PLATFORM_COM_COMPTR_H

#include <QVariant>

#include "platform/com/variantreferences.h"

namespace com
{

// Holds one reference to a COM object and releases it when it goes.
template <typename T> class Ptr
{
public:
    Ptr() = default;
    // Takes over a reference the caller already owns, such as a call's result.
    static Ptr adopt(T *object)
    {
        Ptr held;
        held.object_ = object;
        return held;
    }
    // Takes a reference of its own.
    static Ptr share(T *object)
    {
        if (object)
            object->addRef();
        return adopt(object);
    }
    Ptr(const Ptr &other)
        : object_(other.object_)
    {
        if (object_)
            object_->addRef();
    }
    Ptr(Ptr &&other) noexcept
        : object_(other.object_)
    {
        other.object_ = nullptr;
    }
    Ptr &operator=(Ptr other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }
    ~Ptr()
    {
        if (object_)
            object_->release();
    }

    T *get() const { return object_; }
    T *operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }
    // Gives the reference away, for example to hand it out as a result.
    T *detach()
    {
        T *object = object_;
        object_ = nullptr;
        return object;
    }

private:
    T *object_ = nullptr;
};

// Takes over the object of a call's result; a result that holds no T is
// released and gives an empty pointer.
template <typename T> Ptr<T> adoptResult(const QVariant &result)
{
    T *object = qobject_cast<T *>(objectOf(result));
    if (!object)
        releaseObjects(result);
    return Ptr<T>::adopt(object);
}

} // namespace com

#endif
