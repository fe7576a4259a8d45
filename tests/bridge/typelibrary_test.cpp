/*
 * Pins down what clients see of the Bridgeware type library: its version, class identifiers,
 * interface names and enumerations. One test creates the classes through com::ClassTable, as a
 * client would by identifier. The enumerations are checked from two sides, first by position
 * against a complete list of names and values, then by name against the constants compiled in from
 * Chipcore. The numbers are written out as literals, so a change on either side shows up as a
 * failure, and a new enumeration member has to be entered in both tables.
 */
#include <gtest/gtest.h>

#include <vector>

#include "bridge/bridgeenumerations.h"
#include "bridge/bridgeserver.h"
#include "chipcore/drivertypes.h"
#include "chipcore/errorcode.h"
#include "platform/com/classtable.h"
#include "platform/com/comobject.h"
#include "platform/com/comptr.h"

namespace
{

TEST(BridgeTypeLibraryTest, EveryClassButG_CommonIsCreatableByItsIdentifier)
{
    const com::TypeLibrary *library = com::ClassTable::typeLibrary("Bridgeware");
    // Compares addresses: the library registered under this name must be the very object the
    // bridge returns, not an equal one.
    ASSERT_EQ(library, &bridgewareTypeLibrary());
    EXPECT_EQ(library->majorVersion(), 1);
    EXPECT_EQ(library->minorVersion(), 0);
    // Clients find a class by its identifier, so these pairs are part of the contract: a changed
    // identifier would leave existing clients unable to create the class.
    const std::pair<const char *, const char *> classes[] = {
        { "IntCollection", "{bfa7f386-c0c7-47eb-9424-0f8fcf9fd83b}" },
        { "StringCollection", "{093ae783-8d9e-4150-8f01-4d0a6b35e9fe}" },
        { "SingleCollection", "{6aa2a297-a7b9-4436-b5a1-67d213863b1b}" },
        { "ParamsDictionary", "{aa85f958-091b-4dd1-b7c1-ba387f8d643d}" },
        { "BiquadDictionary", "{cf566732-4630-44e3-8b7b-de44b2fc1041}" },
        { "StringPairDictionary", "{bfe7cd66-8bfc-4df5-84bb-a0edd854a46b}" },
        { "ProgramsDictionary", "{17b839d4-7567-4b51-b636-3acd28283c19}" },
        { "CollectionFactory", "{f6866f9c-1f2e-4d9b-ad2e-825bfa729c47}" },
    };
    for (const auto &[name, id] : classes) {
        com::Object *object = nullptr;
        ASSERT_EQ(com::ClassTable::createInstance(QUuid(id), &object), com::Status::Ok) << name;
        // createInstance hands over a reference with the pointer. Adopting it keeps object valid
        // for the checks below and releases it at the end of the pass.
        auto created = com::Ptr<com::Object>::adopt(object);
        // The meta-object gives the class's own name only if the class carries Q_OBJECT itself;
        // otherwise the name of a base class would appear here.
        EXPECT_STREQ(object->metaObject()->className(), name);
        // An interface is named after its class with an underscore in front, such as
        // _IntCollection.
        EXPECT_EQ(library->findClass(QUuid(id))->interfaceName(), QString("_") + name);
    }
    com::Object *object = nullptr;
    // G_Common gets its drivers from a derived class such as TestPair, so it cannot be created on
    // its own. It is still listed in the library, and the answer is NotCreatable rather than that
    // of an unknown identifier.
    EXPECT_EQ(
        com::ClassTable::createInstance(QUuid("{8d38690a-7605-4a5c-bd38-7403a085f5dc}"), &object),
        com::Status::NotCreatable);
    EXPECT_EQ(library->findClass(QUuid("{8d38690a-7605-4a5c-bd38-7403a085f5dc}"))->name(),
        QString("G_Common"));
}

// Every member of an enumeration, in declaration order, with its value.
void expectMembers(
    const QMetaEnum &enumeration, const std::vector<std::pair<const char *, int>> &members)
{
    // A failed ASSERT leaves this function but not the test that called it, so the caller goes on
    // to its next enumeration.
    ASSERT_TRUE(enumeration.isValid());
    // Equal sizes are required before the loop, because i indexes both the enumeration and the
    // expected list. This also catches a member that was added without being listed.
    ASSERT_EQ(enumeration.keyCount(), int(members.size())) << enumeration.name();
    for (int i = 0; i < enumeration.keyCount(); ++i) {
        // Keys are compared by index, so two members that swap places fail even if their values
        // are right.
        EXPECT_STREQ(enumeration.key(i), members[size_t(i)].first)
            << enumeration.name() << " " << i;
        EXPECT_EQ(enumeration.value(i), members[size_t(i)].second) << members[size_t(i)].first;
    }
}

TEST(BridgeTypeLibraryTest, EnumerationsNameChipcoresNumbersInDeclarationOrder)
{
    const com::TypeLibrary &library = bridgewareTypeLibrary();
    // The order of the enumerations counts as well as their names.
    EXPECT_EQ(library.enumerationNames(),
        (QStringList { "errorCode", "interface_type", "ampType", "side" }));

    const QMetaEnum errors = library.enumeration("errorCode");
    // Two lookups by name, one of a value far from its position in the list; the comparison below
    // goes by position instead.
    EXPECT_EQ(errors.keyToValue("vxswIncompleteMethod"), 1000);
    EXPECT_EQ(errors.keyToValue("vxTrimmerMappedMoreThanOnce"), 103);
    // The codes are not consecutive: they jump from 21 to 48, from 54 to 89, from 95 to 100, from
    // 100 to 103 and then to 1000. A value therefore cannot be derived from its position, and a
    // new code belongs at its place in the declaration.
    expectMembers(errors,
        { { "vxOK", 0 }, { "vxNoProgrammer", 1 }, { "vxNoInstrument", 2 }, { "vxBadArgument", 3 },
            { "vxNotInitialized", 4 }, { "vxNotRead", 5 }, { "vxChecksumError", 6 },
            { "vxInvalidVersion", 7 }, { "vxProgrammerError", 8 }, { "vxCMFError", 9 },
            { "vxWrongInstrument", 10 }, { "vxBootError", 11 }, { "vxNoNLDriver", 12 },
            { "vxNLInUse", 13 }, { "vxNLNo_Programmer", 14 }, { "vxNL_Write_Error", 15 },
            { "vxNL_Read_Error", 16 }, { "vxNL_Alive_Failed", 17 }, { "vxNL_LLCOM_Failed", 18 },
            { "vxLoadExtension", 19 }, { "vxCallExtension", 20 }, { "vxBufferOverrun", 21 },
            { "vxWrongVCMode", 48 }, { "vxWrongPasscode", 49 }, { "vxMemoryAllocationError", 50 },
            { "vxWrongInstrumentObject", 51 }, { "vxProxelDriverError", 52 },
            { "vxProxelNotInitialized", 53 }, { "vxWrongProgrammer", 54 },
            { "vxParamsFromOtherParamsMode", 89 }, { "vxProgramParameterOutOfRange", 90 },
            { "vxConfigParameterOutOfRange", 91 }, { "vxMdaConfigParameterOutOfRange", 92 },
            { "vxInvalidParameterName", 93 }, { "vxMissingParameterName", 94 },
            { "vxMdaParameterOutOfRange", 95 }, { "vxExpTkSetOverCompTkError", 100 },
            { "vxTrimmerMappedMoreThanOnce", 103 }, { "vxswIncompleteMethod", 1000 },
            { "vxswMethodNotSupported", 1001 }, { "vxswAmpNotSupported", 1002 },
            { "vxswProgrammerNotSupported", 1003 } });

    // 1 and 4 are not used, so a number between two valid types is not itself valid.
    expectMembers(library.enumeration("interface_type"),
        { { "typeNone", -1 }, { "typeHipro", 0 }, { "typeSimulation", 2 }, { "typeNoahlink", 3 },
            { "typeProxel", 5 } });

    // Declaration order is not numeric order here: typeVelion4 with 8 follows typeHalcyra with 18.
    // Sorting the declaration by value would break this check.
    expectMembers(library.enumeration("ampType"),
        { { "typeNoAmp", -1 }, { "typeBrisko", 7 }, { "typeCadmo", 10 }, { "typeHalcyra", 18 },
            { "typeVelion4", 8 }, { "typeVelion6", 20 }, { "typeVelion8", 23 },
            { "typeVelion16", 24 }, { "typeTarn", 9 }, { "typeTarnNr", 16 },
            { "typeVarnellEg", 19 }, { "typeVO1", 2 }, { "typeDO2", 5 },
            { "typeDO2_Special", 1000 }, { "typeVX3", 6 }, { "typeMiravo", 1001 } });

    // These are the same 0 and 1 that SetRLChannel takes and that TestPair gives its drivers.
    expectMembers(library.enumeration("side"), { { "EarLeft", 0 }, { "EarRight", 1 } });
}

// Chipcore's own constants carry the numbers the type library names, so the
// bridge passes Chipcore's results and family numbers through unchanged.
TEST(BridgeTypeLibraryTest, EnumerationsAreChipcoresOwnNumbers)
{
    const com::TypeLibrary &library = bridgewareTypeLibrary();
    const struct {
        const char *enumeration;
        // The name in the type library. It differs from Chipcore's in three rows: typeNoAmp is
        // typeUnknown there, and EarLeft and EarRight are sideLeft and sideRight.
        const char *name;
        // The value of Chipcore's constant as this test was compiled with it.
        int chipcore;
        // The expected number as a literal. Comparing the two sides with each other alone would
        // miss a change made to both.
        int number;
    } members[] = {
        // clang-format off
        {"errorCode", "vxOK", vxOK, 0},
        {"errorCode", "vxNoProgrammer", vxNoProgrammer, 1},
        {"errorCode", "vxNoInstrument", vxNoInstrument, 2},
        {"errorCode", "vxBadArgument", vxBadArgument, 3},
        {"errorCode", "vxNotInitialized", vxNotInitialized, 4},
        {"errorCode", "vxNotRead", vxNotRead, 5},
        {"errorCode", "vxChecksumError", vxChecksumError, 6},
        {"errorCode", "vxInvalidVersion", vxInvalidVersion, 7},
        {"errorCode", "vxProgrammerError", vxProgrammerError, 8},
        {"errorCode", "vxCMFError", vxCMFError, 9},
        {"errorCode", "vxWrongInstrument", vxWrongInstrument, 10},
        {"errorCode", "vxBootError", vxBootError, 11},
        {"errorCode", "vxNoNLDriver", vxNoNLDriver, 12},
        {"errorCode", "vxNLInUse", vxNLInUse, 13},
        {"errorCode", "vxNLNo_Programmer", vxNLNo_Programmer, 14},
        {"errorCode", "vxNL_Write_Error", vxNL_Write_Error, 15},
        {"errorCode", "vxNL_Read_Error", vxNL_Read_Error, 16},
        {"errorCode", "vxNL_Alive_Failed", vxNL_Alive_Failed, 17},
        {"errorCode", "vxNL_LLCOM_Failed", vxNL_LLCOM_Failed, 18},
        {"errorCode", "vxLoadExtension", vxLoadExtension, 19},
        {"errorCode", "vxCallExtension", vxCallExtension, 20},
        {"errorCode", "vxBufferOverrun", vxBufferOverrun, 21},
        {"errorCode", "vxWrongVCMode", vxWrongVCMode, 48},
        {"errorCode", "vxWrongPasscode", vxWrongPasscode, 49},
        {"errorCode", "vxMemoryAllocationError", vxMemoryAllocationError, 50},
        {"errorCode", "vxWrongInstrumentObject", vxWrongInstrumentObject, 51},
        {"errorCode", "vxProxelDriverError", vxProxelDriverError, 52},
        {"errorCode", "vxProxelNotInitialized", vxProxelNotInitialized, 53},
        {"errorCode", "vxWrongProgrammer", vxWrongProgrammer, 54},
        {"errorCode", "vxParamsFromOtherParamsMode", vxParamsFromOtherParamsMode, 89},
        {"errorCode", "vxProgramParameterOutOfRange", vxProgramParameterOutOfRange, 90},
        {"errorCode", "vxConfigParameterOutOfRange", vxConfigParameterOutOfRange, 91},
        {"errorCode", "vxMdaConfigParameterOutOfRange", vxMdaConfigParameterOutOfRange, 92},
        {"errorCode", "vxInvalidParameterName", vxInvalidParameterName, 93},
        {"errorCode", "vxMissingParameterName", vxMissingParameterName, 94},
        {"errorCode", "vxMdaParameterOutOfRange", vxMdaParameterOutOfRange, 95},
        {"errorCode", "vxExpTkSetOverCompTkError", vxExpTkSetOverCompTkError, 100},
        {"errorCode", "vxTrimmerMappedMoreThanOnce", vxTrimmerMappedMoreThanOnce, 103},
        {"errorCode", "vxswIncompleteMethod", vxswIncompleteMethod, 1000},
        {"errorCode", "vxswMethodNotSupported", vxswMethodNotSupported, 1001},
        {"errorCode", "vxswAmpNotSupported", vxswAmpNotSupported, 1002},
        {"errorCode", "vxswProgrammerNotSupported", vxswProgrammerNotSupported, 1003},
        {"interface_type", "typeNone", typeNone, -1},
        {"interface_type", "typeHipro", typeHipro, 0},
        {"interface_type", "typeSimulation", typeSimulation, 2},
        {"interface_type", "typeNoahlink", typeNoahlink, 3},
        {"interface_type", "typeProxel", typeProxel, 5},
        {"ampType", "typeNoAmp", typeUnknown, -1},
        {"ampType", "typeBrisko", typeBrisko, 7},
        {"ampType", "typeCadmo", typeCadmo, 10},
        {"ampType", "typeHalcyra", typeHalcyra, 18},
        {"ampType", "typeVelion4", typeVelion4, 8},
        {"ampType", "typeVelion6", typeVelion6, 20},
        {"ampType", "typeVelion8", typeVelion8, 23},
        {"ampType", "typeVelion16", typeVelion16, 24},
        {"ampType", "typeTarn", typeTarn, 9},
        {"ampType", "typeTarnNr", typeTarnNr, 16},
        {"ampType", "typeVarnellEg", typeVarnellEg, 19},
        {"ampType", "typeVO1", typeVO1, 2},
        {"ampType", "typeDO2", typeDO2, 5},
        {"ampType", "typeDO2_Special", typeDO2_Special, 1000},
        {"ampType", "typeVX3", typeVX3, 6},
        {"ampType", "typeMiravo", typeMiravo, 1001},
        {"side", "EarLeft", sideLeft, 0},
        {"side", "EarRight", sideRight, 1},
        // clang-format on
    };
    for (const auto &m : members) {
        // The two sides are checked separately, so the message tells whether Chipcore or the type
        // library has moved.
        EXPECT_EQ(m.chipcore, m.number) << "Chipcore's " << m.name;
        // keyToValue also gives -1 for an unknown name, which is the value of typeNone and
        // typeNoAmp. That these two names exist is established by expectMembers in the previous
        // test.
        EXPECT_EQ(library.enumeration(m.enumeration).keyToValue(m.name), m.number) << m.name;
    }
}

} // namespace
