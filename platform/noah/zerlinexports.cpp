// The 26 entry points of the stand-in NOAH module library. A build with
// ZERLIN_PARTIAL leaves the optional ones out, as an older module would.
#include <type_traits>

#include "platform/noah/zerlin.h"
#include "platform/noah/zerlinmodule.h"

// C linkage keeps the plain names, without C++ mangling, so a lookup by name finds them. Default
// visibility keeps them exported even when the library is built with hidden symbols.
#define ZERLIN_EXPORT extern "C" __attribute__((visibility("default")))
#ifdef ZERLIN_PARTIAL
// Hidden functions are still compiled and can be used inside the library, so the type checks at
// the end hold in this build too; only a lookup by name from outside fails.
#define ZERLIN_OPTIONAL extern "C" __attribute__((visibility("hidden")))
#else
#define ZERLIN_OPTIONAL ZERLIN_EXPORT
#endif

using zerlin::ZerlinModule;

namespace
{

// The entry points hold no state and all go through this one instance, so what one call stores
// there is at hand for the next.
ZerlinModule &module()
{
    return ZerlinModule::instance();
}

} // namespace

ZERLIN_EXPORT int Initialize(int manfId, int moduleId)
{
    return module().initialize(manfId, moduleId);
}
ZERLIN_EXPORT int Terminate()
{
    return module().terminate();
}
// The exported name carries the prefix exp, while the matching pointer type is plain Connect; the
// lookup goes by the exported name.
ZERLIN_EXPORT int expConnect()
{
    return module().connect();
}
ZERLIN_EXPORT int expCheckNoah()
{
    return module().checkNoah();
}
ZERLIN_EXPORT int expDisconnect()
{
    return module().disconnect();
}
ZERLIN_EXPORT int CheckPatientDataFromLaunch(int *kind, int *second, int *side)
{
    return module().checkPatientDataFromLaunch(kind, second, side);
}
// The text is passed as a C++ string pointer despite the C linkage, so both sides must agree on
// the layout of std::string.
ZERLIN_EXPORT int expGetPatientName(std::string *name)
{
    return module().patientName(name);
}
ZERLIN_EXPORT int expGetLaunchInfo()
{
    return module().launchInfo();
}
// Optional, like setLeftProductNames, GetLastError and GetLanguageId: a caller must be ready for a
// failed lookup of these four.
ZERLIN_OPTIONAL int GetLatestAudiogram(int *id, std::string *xml)
{
    return module().latestAudiogram(id, xml);
}
ZERLIN_EXPORT int GetAudiogramById(int id, std::string *xml)
{
    return module().audiogramById(id, xml);
}
// The side is part of the exported name and becomes an argument here. Both sides have the same
// signature, so a swapped Left or Right would compile and pass the type checks.
ZERLIN_EXPORT int setRightProductNames(const std::string *first, const std::string *second)
{
    return module().setProductNames(ZerlinModule::Right, first, second);
}
ZERLIN_EXPORT int setSelectionRightPublicBlob(const char *utf8)
{
    return module().setPublicDocument(ZerlinModule::Right, utf8);
}
ZERLIN_EXPORT int setFittingRightPrivateData(const char *utf8)
{
    return module().setPrivateDocument(ZerlinModule::Right, utf8);
}
ZERLIN_OPTIONAL int setLeftProductNames(const std::string *first, const std::string *second)
{
    return module().setProductNames(ZerlinModule::Left, first, second);
}
ZERLIN_EXPORT int setSelectionLeftPublicBlob(const char *utf8)
{
    return module().setPublicDocument(ZerlinModule::Left, utf8);
}
ZERLIN_EXPORT int setFittingLeftPrivateData(const char *utf8)
{
    return module().setPrivateDocument(ZerlinModule::Left, utf8);
}
ZERLIN_EXPORT int writeRightData(int audiogramId)
{
    return module().writeData(ZerlinModule::Right, audiogramId);
}
ZERLIN_EXPORT int writeLeftData(int audiogramId)
{
    return module().writeData(ZerlinModule::Left, audiogramId);
}
// Has a module method of its own instead of calling the two single-side writes one after the
// other.
ZERLIN_EXPORT int writeBothData(int audiogramId)
{
    return module().writeBothData(audiogramId);
}
ZERLIN_EXPORT int GetActionDataFromLaunch(int *first, int *side)
{
    return module().actionDataFromLaunch(first, side);
}
// Reads through launchedPrivateData, which is a different module method from the one behind
// setFittingLeftPrivateData.
ZERLIN_EXPORT int getFittingLeftPrivateData(std::string *blob)
{
    return module().launchedPrivateData(ZerlinModule::Left, blob);
}
ZERLIN_EXPORT int getFittingRightPrivateData(std::string *blob)
{
    return module().launchedPrivateData(ZerlinModule::Right, blob);
}
ZERLIN_OPTIONAL int GetLastError(std::string *message)
{
    return module().lastError(message);
}
ZERLIN_EXPORT int SetPatient()
{
    return module().setPatient();
}
ZERLIN_EXPORT int GetPatientGender(int *gender)
{
    return module().patientGender(gender);
}
ZERLIN_OPTIONAL int GetLanguageId(int *language)
{
    return module().languageId(language);
}

// The entry points keep the types the program calls them through.
static_assert(std::is_same<decltype(&Initialize), zerlin::Initialize>::value, "Initialize");
// A lookup by name yields an untyped address, so the compiler cannot notice a signature that has
// drifted from zerlin.h on the calling side. These checks turn such a change into a build error
// here.
static_assert(
    std::is_same<decltype(&CheckPatientDataFromLaunch), zerlin::CheckPatientDataFromLaunch>::value,
    "launch");
static_assert(
    std::is_same<decltype(&GetLatestAudiogram), zerlin::GetLatestAudiogram>::value, "audiogram");
static_assert(
    std::is_same<decltype(&GetAudiogramById), zerlin::GetAudiogramById>::value, "audiogram by id");
static_assert(
    std::is_same<decltype(&setLeftProductNames), zerlin::SetProductNames>::value, "product names");
// Checks one of the four functions that take a UTF-8 document; the other three share the type but
// are not checked themselves.
static_assert(
    std::is_same<decltype(&setFittingLeftPrivateData), zerlin::SetDocument>::value, "documents");
static_assert(std::is_same<decltype(&writeBothData), zerlin::WriteData>::value, "writes");
static_assert(
    std::is_same<decltype(&GetActionDataFromLaunch), zerlin::GetActionDataFromLaunch>::value,
    "actions");
static_assert(std::is_same<decltype(&getFittingLeftPrivateData), zerlin::GetPrivateData>::value,
    "private data");
static_assert(std::is_same<decltype(&GetLastError), zerlin::GetLastError>::value, "last error");
// Covers the gender query only; GetLanguageId is called through the same pointer type.
static_assert(std::is_same<decltype(&GetPatientGender), zerlin::GetValue>::value, "values");
