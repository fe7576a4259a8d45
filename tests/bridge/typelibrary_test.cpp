#include <gtest/gtest.h>

#include "bridge/bridgeenumerations.h"
#include "bridge/bridgeserver.h"
#include "chipcore/drivertypes.h"
#include "chipcore/errorcode.h"
#include "platform/com/classtable.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace {

TEST(BridgeTypeLibraryTest, EveryClassButG_CommonIsCreatableByItsIdentifier)
{
    const com::TypeLibrary *library = com::ClassTable::typeLibrary("Bridgeware");
    ASSERT_EQ(library, &bridgewareTypeLibrary());
    EXPECT_EQ(library->majorVersion(), 1);
    EXPECT_EQ(library->minorVersion(), 0);
    const std::pair<const char *, const char *> classes[] = {
        {"IntCollection", "{bfa7f386-c0c7-47eb-9424-0f8fcf9fd83b}"},
        {"StringCollection", "{093ae783-8d9e-4150-8f01-4d0a6b35e9fe}"},
        {"SingleCollection", "{6aa2a297-a7b9-4436-b5a1-67d213863b1b}"},
        {"ParamsDictionary", "{aa85f958-091b-4dd1-b7c1-ba387f8d643d}"},
        {"BiquadDictionary", "{cf566732-4630-44e3-8b7b-de44b2fc1041}"},
        {"StringPairDictionary", "{bfe7cd66-8bfc-4df5-84bb-a0edd854a46b}"},
        {"ProgramsDictionary", "{17b839d4-7567-4b51-b636-3acd28283c19}"},
        {"CollectionFactory", "{f6866f9c-1f2e-4d9b-ad2e-825bfa729c47}"},
    };
    for (const auto &[name, id] : classes) {
        com::Object *object = nullptr;
        ASSERT_EQ(com::ClassTable::createInstance(QUuid(id), &object), com::Status::Ok) << name;
        auto created = com::Ptr<com::Object>::adopt(object);
        EXPECT_STREQ(object->metaObject()->className(), name);
        EXPECT_EQ(library->findClass(QUuid(id))->interfaceName(), QString("_") + name);
    }
    com::Object *object = nullptr;
    EXPECT_EQ(com::ClassTable::createInstance(QUuid("{8d38690a-7605-4a5c-bd38-7403a085f5dc}"), &object),
              com::Status::NotCreatable);
    EXPECT_EQ(library->findClass(QUuid("{8d38690a-7605-4a5c-bd38-7403a085f5dc}"))->name(), QString("G_Common"));
}

TEST(BridgeTypeLibraryTest, EnumerationsNameChipcoresNumbersInDeclarationOrder)
{
    const com::TypeLibrary &library = bridgewareTypeLibrary();
    EXPECT_EQ(library.enumerationNames(), (QStringList{"errorCode", "interface_type", "ampType", "side"}));

    const QMetaEnum errors = library.enumeration("errorCode");
    EXPECT_EQ(errors.keyCount(), 42);
    EXPECT_EQ(errors.keyToValue("vxswIncompleteMethod"), 1000);
    EXPECT_EQ(errors.keyToValue("vxTrimmerMappedMoreThanOnce"), 103);
    EXPECT_STREQ(errors.key(21), "vxBufferOverrun");
    EXPECT_STREQ(errors.key(22), "vxWrongVCMode");

    const std::pair<const char *, int> chipcoreErrors[] = {
        {"vxOK", vxOK}, {"vxBadArgument", vxBadArgument}, {"vxNL_LLCOM_Failed", vxNL_LLCOM_Failed},
        {"vxWrongProgrammer", vxWrongProgrammer}, {"vxMdaParameterOutOfRange", vxMdaParameterOutOfRange},
        {"vxswProgrammerNotSupported", vxswProgrammerNotSupported}};
    for (const auto &[name, value] : chipcoreErrors)
        EXPECT_EQ(errors.keyToValue(name), value) << name;

    const QMetaEnum interfaces = library.enumeration("interface_type");
    const std::pair<const char *, int> interfaceTypes[] = {{"typeNone", typeNone}, {"typeHipro", typeHipro},
        {"typeSimulation", typeSimulation}, {"typeNoahlink", typeNoahlink}, {"typeProxel", typeProxel}};
    ASSERT_EQ(interfaces.keyCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_STREQ(interfaces.key(i), interfaceTypes[i].first);
        EXPECT_EQ(interfaces.value(i), interfaceTypes[i].second);
    }

    const QMetaEnum families = library.enumeration("ampType");
    const std::pair<const char *, int> ampTypes[] = {{"typeNoAmp", typeUnknown}, {"typeBrisko", typeBrisko},
        {"typeCadmo", typeCadmo}, {"typeHalcyra", typeHalcyra}, {"typeVelion4", typeVelion4},
        {"typeVelion6", typeVelion6}, {"typeVelion8", typeVelion8}, {"typeVelion16", typeVelion16},
        {"typeTarn", typeTarn}, {"typeTarnNr", typeTarnNr}, {"typeVarnellEg", typeVarnellEg}, {"typeVO1", typeVO1},
        {"typeDO2", typeDO2}, {"typeDO2_Special", typeDO2_Special}, {"typeVX3", typeVX3},
        {"typeMiravo", typeMiravo}};
    ASSERT_EQ(families.keyCount(), 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_STREQ(families.key(i), ampTypes[i].first);
        EXPECT_EQ(families.value(i), ampTypes[i].second) << ampTypes[i].first;
    }

    const QMetaEnum sides = library.enumeration("side");
    EXPECT_EQ(sides.keyToValue("EarLeft"), sideLeft);
    EXPECT_EQ(sides.keyToValue("EarRight"), sideRight);
}

} // namespace
