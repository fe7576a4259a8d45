#ifndef INSTRUMENT_WRAPPERTABLE_H
#define INSTRUMENT_WRAPPERTABLE_H

#include <QStringList>

#include "instrument/driverlibrary.h"
#include "instrument/wrappercall.h"

// A family wrapper is built from one table of its entries, in the order of its
// entry pointers. A row
//     X(method, Entry, (parameters), (arguments), (record))
// makes an entry pointer of that signature, bound to the export "Entry" at the
// wrapper's first call, and a method of the one wrapper shape that logs as the record says
// (wrappercall::Record). A row
//     S(result type, method, Entry, (parameters), (arguments))
// makes only the entry pointer: the class writes that method itself.

#define KRT_UNPAREN(...) __VA_ARGS__
#define KRT_WRAPPER_NONE(...)

#define KRT_WRAPPER_METHOD(method, entry, params, args, record) [[nodiscard]] short method params;
#define KRT_WRAPPER_POINTER(method, entry, params, args, record)                                   \
    int16_t(*entry_##method) params = nullptr;
#define KRT_WRAPPER_POINTER_S(type, method, entry, params, args)                                   \
    type(*entry_##method) params = nullptr;
#define KRT_WRAPPER_BIND(method, entry, ...) bind(entry_##method, #entry);
#define KRT_WRAPPER_BIND_S(type, method, entry, ...) bind(entry_##method, #entry);
#define KRT_WRAPPER_NAME(method, entry, ...) QStringLiteral(#entry),
#define KRT_WRAPPER_NAME_S(type, method, entry, ...) QStringLiteral(#entry),
#define KRT_WRAPPER_DEFINE(Class, method, entry, params, args, record)                             \
    short Class::method params                                                                     \
    {                                                                                              \
        bindEntries();                                                                             \
        return wrappercall::bound(entry_##method, wrappercall::Record { KRT_UNPAREN record })      \
            args;                                                                                  \
    }

// The members that every wrapper class declares from its table.
#define KRT_WRAPPER_CLASS_BODY(Class, TABLE)                                                       \
public:                                                                                            \
    Class();                                                                                       \
    TABLE(KRT_WRAPPER_METHOD, KRT_WRAPPER_NONE)                                                    \
    /* The exported names, in the order of the entries. */                                         \
    static QStringList entryNames();                                                               \
                                                                                                   \
private:                                                                                           \
    /* Opens the library and binds every entry, at the first call. */                              \
    void bindEntries() override;                                                                   \
    TABLE(KRT_WRAPPER_POINTER, KRT_WRAPPER_POINTER_S)

// The constructor, the binding and the name list; each class defines its table methods
// with KRT_WRAPPER_DEFINE.
#define KRT_WRAPPER_DEFINITIONS(Class, baseName, TABLE)                                            \
    Class::Class()                                                                                 \
        : DriverLibrary(baseName)                                                                  \
    {                                                                                              \
    }                                                                                              \
    void Class::bindEntries()                                                                      \
    {                                                                                              \
        if (startBinding()) {                                                                      \
            TABLE(KRT_WRAPPER_BIND, KRT_WRAPPER_BIND_S)                                            \
        }                                                                                          \
    }                                                                                              \
    QStringList Class::entryNames()                                                                \
    {                                                                                              \
        return { TABLE(KRT_WRAPPER_NAME, KRT_WRAPPER_NAME_S) };                                    \
    }

#endif
