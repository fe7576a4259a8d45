/*
 * Describes the library's classes in one table and keeps that table in com::ClassTable while the
 * module is loaded. A static object calls setRegistered on construction and destruction, and
 * callers can use the same function to take the library out and put it back.
 */
#include "platform/velion16com/genericvelion16server.h"

#include "platform/com/classtable.h"
#include "platform/velion16com/g_velion16.h"
#include "platform/velion16com/target.h"
#include "platform/velion16com/targetfactory.h"
#include "platform/velion16com/targetnl2.h"

namespace GenericVelion16
{

namespace
{

// Returns the base type so that one function pointer type serves the different classes in the
// table.
template <typename T> com::Object *create()
{
    return new T;
}

// Enters the type library while the library is loaded.
struct ServerRegistration {
    ServerRegistration() { setRegistered(true); }
    ~ServerRegistration() { setRegistered(false); }
};

const ServerRegistration registration;

} // namespace

const com::TypeLibrary &typeLibrary()
{
    // Built on first use, so it is ready when the static registration object asks for it. Being
    // complete before that object's constructor ends, it is also destroyed after it, and the
    // removal at unload still finds it.
    static const com::TypeLibrary library("GenericVelion16", 1, 0,
        {
            { &G_Velion16::staticMetaObject, velion16ClassId, create<G_Velion16> },
            { &TargetFactory::staticMetaObject, targetFactoryClassId, create<TargetFactory> },
            { &Target::staticMetaObject, QUuid("{01cc83fd-b074-44e7-9f8a-12fc5b87469a}"), nullptr },
            { &TargetNl2::staticMetaObject, QUuid("{b0248e79-376e-4cef-9169-e86081fd511a}"),
                nullptr },
        },
        &staticMetaObject);
    return library;
}

void setRegistered(bool registered)
{
    if (registered)
        com::ClassTable::add(&typeLibrary());
    else
        com::ClassTable::remove(&typeLibrary());
}

} // namespace GenericVelion16
