/*
 * Loads NAL-NL2 at run time and passes calls on to it through function pointers. The constructor
 * opens the library file in the program folder, then looks up each exported name and keeps its
 * address, and the destructor closes the library. An operation hands its arguments on unchanged
 * when its pointer is set and answers -1 when it is null. The library object is shared by the
 * whole process, whereas the pointers belong to the binding that resolved them.
 */
#include "fitting/nl2library.h"

#include <QDir>

#include "app/log.h"
#include "platform/sharedlibrary.h"

namespace
{

// The one loaded NAL-NL2 library behind every binding.
platform::SharedLibrary &nl2Lib()
{
    // Built on the first call and kept until the program ends, so a later binding opens the same
    // object again after an earlier one closed it.
    static platform::SharedLibrary library;
    return library;
}

// The library file in the given folder. Only an absolute folder is ever loaded
// from, so no search path decides which library runs.
std::string libraryFile(const QString &programFolder)
{
#if defined(_WIN32)
    const QString name = QStringLiteral("NAL-NL2.dll");
#else
    const QString name = QStringLiteral("libNAL-NL2.so");
#endif
    return QDir(programFolder).filePath(name).toStdString();
}

// The library's own answer comes back untouched, so a caller can't tell a missing function from a
// library function that itself returns -1.
template <typename Fn, typename... Args> int forward(Fn function, Args... args)
{
    return function ? function(args...) : -1;
}

// The option setters answer 0 whatever the library says.
template <typename Fn, typename... Args> int forwardSetter(Fn function, Args... args)
{
    if (!function)
        return -1;
    function(args...);
    return 0;
}

} // namespace

// The position in this table is the index that the constructor passes to resolve(), so both must
// change together. The number after '@' is the size of the arguments in bytes on 32-bit Windows:
// RealEarInsertionGain_NL2 takes four pointers and five ints of 4 bytes and one double of 8, which
// makes 44.
const char *const Nl2Library::decoratedNames[18] = {
    "_dllVersion@8",
    "_SetAdultChild@8",
    "_RealEarInsertionGain_NL2@44",
    "_TccCouplerGain_NL2@68",
    "_setBWC@8",
    "_CenterFrequencies@12",
    "_SetRECDh_indiv9_NL2@4",
    "_GetRECDh_indiv9_NL2@32",
    "_SetRECDh_indiv_NL2@4",
    "_GetRECDh_indiv_NL2@32",
    "_SetREURindiv@20",
    "_CompressionRatio_NL2@40",
    "_CompressionThreshold_NL2@32",
    "_getMPO_NL2@24",
    "_SetExperience@4",
    "_SetCompSpeed@4",
    "_SetTonalLanguage@4",
    "_SetGender@4",
};

QString Nl2Library::platformName(const char *decoratedName)
{
    const QString name = QString::fromLatin1(decoratedName);
#if defined(_WIN32)
    return name;
#else
    // Drops the leading underscore and everything from '@' on: in "_setBWC@8" the '@' is at index
    // 7, so six characters are taken from index 1.
    return name.mid(1, name.indexOf('@') - 1);
#endif
}

// A failed open is not reported from here; isLoaded() has to be asked.
Nl2Library::Nl2Library(const QString &programFolder)
{
    nl2Lib().open(libraryFile(programFolder));
    loaded = nl2Lib().isOpen();
    resolve(dllVersion_, 0);
    resolve(SetAdultChild_, 1);
    resolve(RealEarInsertionGain_NL2_, 2);
    resolve(TccCouplerGain_NL2_, 3);
    resolve(setBWC_, 4);
    resolve(CenterFrequencies_, 5);
    resolve(SetRECDh_indiv9_NL2_, 6);
    resolve(GetRECDh_indiv9_NL2_, 7);
    resolve(SetRECDh_indiv_NL2_, 8);
    resolve(GetRECDh_indiv_NL2_, 9);
    resolve(SetREURindiv_, 10);
    resolve(CompressionRatio_NL2_, 11);
    resolve(CompressionThreshold_NL2_, 12);
    resolve(getMPO_NL2_, 13);
    resolve(SetExperience_, 14);
    resolve(SetCompSpeed_, 15);
    resolve(SetTonalLanguage_, 16);
    resolve(SetGender_, 17);
    // Has to follow the resolving, since dllVersion() itself calls through dllVersion_.
    Log("nl2.log", 4) << "NL2 library (DLL) version: " << dllVersion();
}

Nl2Library::~Nl2Library()
{
    // This closes the shared object, so pointers held by any other binding must not be called
    // afterwards.
    nl2Lib().close();
}

template <typename Fn> void Nl2Library::resolve(Fn &field, int index)
{
    const char *name = decoratedNames[index];
    // The cast takes whatever address is found, and the compiler can't check it against the
    // field's type. A wrong index would therefore call a function with another one's arguments.
    field = reinterpret_cast<Fn>(nl2Lib().resolve(platformName(name).toLatin1().constData()));
    Log("nl2.log", 4) << name << " resolve result: " << (field != nullptr);
}

QString Nl2Library::dllVersion()
{
    if (!dllVersion_)
        return QStringLiteral("function dllVersion() not resolved");
    int major = 0;
    int minor = 0;
    // Zero means success here; the two numbers are used only then.
    if (dllVersion_(&major, &minor) != 0)
        return QStringLiteral("error");
    return QStringLiteral("%1.%2").arg(major).arg(minor);
}

int Nl2Library::SetAdultChild(int adultOrChild, int dateOfBirth)
{
    return forwardSetter(SetAdultChild_, adultOrChild, dateOfBirth);
}

int Nl2Library::RealEarInsertionGain_NL2(double *gains, double *ac, double *bc, double level,
    int limiting, int channels, int direction, int mic, double *acOther, int numberOfAids)
{
    return forward(RealEarInsertionGain_NL2_, gains, ac, bc, level, limiting, channels, direction,
        mic, acOther, numberOfAids);
}

int Nl2Library::TccCouplerGain_NL2(double *gains, double *ac, double *bc, double level,
    int limiting, int channels, int direction, int mic, int targetType, int aidType,
    double *acOther, int numberOfAids, int tubing, int vent, int reserved, int *work)
{
    return forward(TccCouplerGain_NL2_, gains, ac, bc, level, limiting, channels, direction, mic,
        targetType, aidType, acOther, numberOfAids, tubing, vent, reserved, work);
}

// Despite its name this is not handled like the option setters: the library's answer is returned,
// so a failure reaches the caller. The same holds for the two SetRECDh operations and
// SetREURindiv.
int Nl2Library::setBWC(int channels, double *crossovers)
{
    return forward(setBWC_, channels, crossovers);
}

int Nl2Library::CenterFrequencies(int *centres, double *crossovers, int channels)
{
    return forward(CenterFrequencies_, centres, crossovers, channels);
}

int Nl2Library::GetRECDh_indiv9_NL2(double *recd, int measType, int dateOfBirth, int aidType,
    int tubing, int vent, int coupler, int fittingDepth)
{
    return forward(GetRECDh_indiv9_NL2_, recd, measType, dateOfBirth, aidType, tubing, vent,
        coupler, fittingDepth);
}

int Nl2Library::SetRECDh_indiv9_NL2(double *recd)
{
    return forward(SetRECDh_indiv9_NL2_, recd);
}

int Nl2Library::SetRECDh_indiv_NL2(double *recd)
{
    return forward(SetRECDh_indiv_NL2_, recd);
}

int Nl2Library::GetRECDh_indiv_NL2(double *recd, int measType, int dateOfBirth, int aidType,
    int tubing, int vent, int coupler, int fittingDepth)
{
    return forward(GetRECDh_indiv_NL2_, recd, measType, dateOfBirth, aidType, tubing, vent, coupler,
        fittingDepth);
}

int Nl2Library::SetREURindiv(double *reur, int reserved, int dateOfBirth, int direction, int mic)
{
    return forward(SetREURindiv_, reur, reserved, dateOfBirth, direction, mic);
}

int Nl2Library::CompressionRatio_NL2(double *ratios, int channels, int *centres, double *ac,
    double *bc, int direction, int mic, int limiting, double *acOther, int numberOfAids)
{
    return forward(CompressionRatio_NL2_, ratios, channels, centres, ac, bc, direction, mic,
        limiting, acOther, numberOfAids);
}

int Nl2Library::CompressionThreshold_NL2(double *thresholds, int bandwidth, int gainSelection,
    int wideband, int aidType, int direction, int mic, int *calculate)
{
    return forward(CompressionThreshold_NL2_, thresholds, bandwidth, gainSelection, wideband,
        aidType, direction, mic, calculate);
}

int Nl2Library::getMPO_NL2(
    double *mpo, int mpoType, double *ac, double *bc, int channels, int limiting)
{
    return forward(getMPO_NL2_, mpo, mpoType, ac, bc, channels, limiting);
}

// For this and the other option setters, as for SetAdultChild, 0 says only that the function was
// found and called, not that the library accepted the value.
int Nl2Library::SetExperience(int experience)
{
    return forwardSetter(SetExperience_, experience);
}

int Nl2Library::SetCompSpeed(int speed)
{
    return forwardSetter(SetCompSpeed_, speed);
}

int Nl2Library::SetTonalLanguage(int tonal)
{
    return forwardSetter(SetTonalLanguage_, tonal);
}

int Nl2Library::SetGender(int gender)
{
    return forwardSetter(SetGender_, gender);
}
