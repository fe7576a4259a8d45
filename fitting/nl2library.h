#ifndef FITTING_NL2LIBRARY_H
#define FITTING_NL2LIBRARY_H

#include <QString>

// The library's functions use the callee-cleans convention of 32-bit Windows.
#if defined(_WIN32)
#define KRT_NL2_CALL __stdcall
#else
#define KRT_NL2_CALL
#endif

// The binding of National Acoustic Laboratories' NAL-NL2 library ("NAL-NL2" in the
// program folder). Creating a binding loads the library and resolves every
// function; destroying it unloads the library again. One forwarding operation per
// function: a function the library lacks answers -1 without a call. Only one
// binding may be in use at a time: they share the one loaded library.
class Nl2Library
{
public:
    explicit Nl2Library(const QString &programFolder);
    ~Nl2Library();
    Nl2Library(const Nl2Library &) = delete;
    Nl2Library &operator=(const Nl2Library &) = delete;

    bool isLoaded() const { return loaded; }
    // "major.minor", "error" when the function fails, or a not-resolved text.
    QString dllVersion();

    [[nodiscard]] int SetAdultChild(int adultOrChild, int dateOfBirth);
    [[nodiscard]] int RealEarInsertionGain_NL2(double *gains, double *ac, double *bc, double level,
        int limiting, int channels, int direction, int mic, double *acOther, int numberOfAids);
    [[nodiscard]] int TccCouplerGain_NL2(double *gains, double *ac, double *bc, double level,
        int limiting, int channels, int direction, int mic, int targetType, int aidType,
        double *acOther, int numberOfAids, int tubing, int vent, int reserved, int *work);
    [[nodiscard]] int setBWC(int channels, double *crossovers);
    [[nodiscard]] int CenterFrequencies(int *centres, double *crossovers, int channels);
    [[nodiscard]] int GetRECDh_indiv9_NL2(double *recd, int measType, int dateOfBirth, int aidType,
        int tubing, int vent, int coupler, int fittingDepth);
    [[nodiscard]] int SetRECDh_indiv9_NL2(double *recd);
    [[nodiscard]] int SetRECDh_indiv_NL2(double *recd);
    [[nodiscard]] int GetRECDh_indiv_NL2(double *recd, int measType, int dateOfBirth, int aidType,
        int tubing, int vent, int coupler, int fittingDepth);
    [[nodiscard]] int SetREURindiv(
        double *reur, int reserved, int dateOfBirth, int direction, int mic);
    [[nodiscard]] int CompressionRatio_NL2(double *ratios, int channels, int *centres, double *ac,
        double *bc, int direction, int mic, int limiting, double *acOther, int numberOfAids);
    [[nodiscard]] int CompressionThreshold_NL2(double *thresholds, int bandwidth, int gainSelection,
        int wideband, int aidType, int direction, int mic, int *calculate);
    [[nodiscard]] int getMPO_NL2(
        double *mpo, int mpoType, double *ac, double *bc, int channels, int limiting);
    [[nodiscard]] int SetExperience(int experience);
    [[nodiscard]] int SetCompSpeed(int speed);
    [[nodiscard]] int SetTonalLanguage(int tonal);
    [[nodiscard]] int SetGender(int gender);

    // The exported names as the library's makers give them, in resolution order.
    static const char *const decoratedNames[18];
    // The name looked up on this platform: the decorated name on Windows, the
    // plain name ("_setBWC@8" -> "setBWC") elsewhere.
    static QString platformName(const char *decoratedName);

private:
    using VersionFn = int(KRT_NL2_CALL *)(int *, int *);
    using TwoIntFn = int(KRT_NL2_CALL *)(int, int);
    using IntFn = int(KRT_NL2_CALL *)(int);
    using ArrayFn = int(KRT_NL2_CALL *)(double *);
    using RealEarFn = int(KRT_NL2_CALL *)(
        double *, double *, double *, double, int, int, int, int, double *, int);
    using CouplerFn = int(KRT_NL2_CALL *)(double *, double *, double *, double, int, int, int, int,
        int, int, double *, int, int, int, int, int *);
    using BandwidthFn = int(KRT_NL2_CALL *)(int, double *);
    using CentreFn = int(KRT_NL2_CALL *)(int *, double *, int);
    using RecdFn = int(KRT_NL2_CALL *)(double *, int, int, int, int, int, int, int);
    using ReurFn = int(KRT_NL2_CALL *)(double *, int, int, int, int);
    using RatioFn = int(KRT_NL2_CALL *)(
        double *, int, int *, double *, double *, int, int, int, double *, int);
    using ThresholdFn = int(KRT_NL2_CALL *)(double *, int, int, int, int, int, int, int *);
    using MpoFn = int(KRT_NL2_CALL *)(double *, int, double *, double *, int, int);

    template <typename Fn> void resolve(Fn &field, int index);

    bool loaded = false;
    VersionFn dllVersion_ = nullptr;
    TwoIntFn SetAdultChild_ = nullptr;
    RealEarFn RealEarInsertionGain_NL2_ = nullptr;
    CouplerFn TccCouplerGain_NL2_ = nullptr;
    BandwidthFn setBWC_ = nullptr;
    CentreFn CenterFrequencies_ = nullptr;
    ArrayFn SetRECDh_indiv9_NL2_ = nullptr;
    RecdFn GetRECDh_indiv9_NL2_ = nullptr;
    ArrayFn SetRECDh_indiv_NL2_ = nullptr;
    RecdFn GetRECDh_indiv_NL2_ = nullptr;
    ReurFn SetREURindiv_ = nullptr;
    RatioFn CompressionRatio_NL2_ = nullptr;
    ThresholdFn CompressionThreshold_NL2_ = nullptr;
    MpoFn getMPO_NL2_ = nullptr;
    IntFn SetExperience_ = nullptr;
    IntFn SetCompSpeed_ = nullptr;
    IntFn SetTonalLanguage_ = nullptr;
    IntFn SetGender_ = nullptr;
};

#endif
