/*
 * Builds the Bridgeware type library, a table that pairs Qt meta-objects with fixed class
 * identifiers and creation functions, and keeps it in the class table for the lifetime of one
 * file-level object. The constructor of that object asks for the library by reference, which
 * builds it; its destructor takes the same library out again.
 */
#include "bridge/bridgeserver.h"

#include "bridge/biquaddictionary.h"
#include "bridge/bridgeenumerations.h"
#include "bridge/collectionfactory.h"
#include "bridge/g_common.h"
#include "bridge/stringpairdictionary.h"
#include "platform/com/classtable.h"

namespace
{

// Gives each creatable class a plain function with one common signature, so that its address fits
// the table below; T needs a default constructor.
template <typename T> com::Object *create()
{
    return new T;
}

// Enters the type library while the library is loaded. Members typed with an
// enumeration need its meta-type for calls by name.
struct ServerRegistration {
    ServerRegistration()
    {
        qRegisterMetaType<Bridgeware::interface_type>();
        com::ClassTable::add(&bridgewareTypeLibrary());
    }
    // The library is a function-local static that was completed inside the constructor above, so
    // it is destroyed after this object and the reference still holds here.
    ~ServerRegistration() { com::ClassTable::remove(&bridgewareTypeLibrary()); }
};

const ServerRegistration registration;

} // namespace

const com::TypeLibrary &bridgewareTypeLibrary()
{
    // Built once, on the first call. G_Common has a null creation function because its drivers
    // come from a derived class.
    static const com::TypeLibrary library("Bridgeware", 1, 0,
        {
            { &IntCollection::staticMetaObject, QUuid("{bfa7f386-c0c7-47eb-9424-0f8fcf9fd83b}"),
                create<IntCollection> },
            { &StringCollection::staticMetaObject, QUuid("{093ae783-8d9e-4150-8f01-4d0a6b35e9fe}"),
                create<StringCollection> },
            { &SingleCollection::staticMetaObject, QUuid("{6aa2a297-a7b9-4436-b5a1-67d213863b1b}"),
                create<SingleCollection> },
            { &ParamsDictionary::staticMetaObject, QUuid("{aa85f958-091b-4dd1-b7c1-ba387f8d643d}"),
                create<ParamsDictionary> },
            { &BiquadDictionary::staticMetaObject, QUuid("{cf566732-4630-44e3-8b7b-de44b2fc1041}"),
                create<BiquadDictionary> },
            { &StringPairDictionary::staticMetaObject,
                QUuid("{bfe7cd66-8bfc-4df5-84bb-a0edd854a46b}"), create<StringPairDictionary> },
            { &ProgramsDictionary::staticMetaObject,
                QUuid("{17b839d4-7567-4b51-b636-3acd28283c19}"), create<ProgramsDictionary> },
            { &CollectionFactory::staticMetaObject, QUuid("{f6866f9c-1f2e-4d9b-ad2e-825bfa729c47}"),
                create<CollectionFactory> },
            { &G_Common::staticMetaObject, QUuid("{8d38690a-7605-4a5c-bd38-7403a085f5dc}"),
                nullptr },
        },
        &Bridgeware::staticMetaObject);
    return library;
}
