/*
 * Holds the state of one NAL-NL2 computation for one ear and wraps the library calls that the
 * target classes share. The inputs, audiograms and layout are filled first, the call methods pass
 * them to the library and keep the results in member arrays, and the log methods write both out.
 * The call methods use the binding without testing it, so connect must have returned true before
 * them, and pickLayout must have set the channel data. The static conversions bring library values
 * into the range of the record fields.
 */
#include "fitting/nl2session.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fitting/fittingfamily.h"
#include "fitting/fittingslot.h"
#include "fitting/nl2grid.h"
#include "fitting/nl2optionlabels.h"

namespace
{

// Only labels for the log: the order must match the nine points of the prepared audiograms.
constexpr int libraryHz[9] = { 250, 500, 1000, 1500, 2000, 3000, 4000, 6000, 8000 };

} // namespace

Nl2Session::Nl2Session(FittingSlot &slot)
    : slot(slot)
    , side(slot.getEarIndex())
    , ear(slot.getEarIndex())
{
    // Switches on all nineteen flags that callThresholdsOptionsAndRatios hands to
    // CompressionThreshold_NL2.
    std::fill(calculate, calculate + 19, 1);
}

Nl2Session::~Nl2Session() = default;

bool Nl2Session::connect(bool offerDontShowAgain)
{
    binding = std::make_unique<Nl2Library>(slot.programFolder());
    if (binding->isLoaded())
        return true;
    // After a failure the binding is empty, so the caller has to give up the computation. The slot
    // is also marked as not capable of NL2; a successful connection does not touch that mark.
    binding.reset();
    slot.setNL2fitCapable(false);
    log() << "Bummer -- NL2 library not connectable";
    // The modal warning comes last, once nothing of the computation is pending.
    slot.warnNl2NotConnectable(offerDontShowAgain);
    return false;
}

Log Nl2Session::log() const
{
    // Each call makes a new Log for the side read at construction, so a later change of the slot's
    // ear does not redirect the lines.
    return Log("nl2.log", side);
}

QString Nl2Session::sideName() const
{
    return ear == 0 ? QStringLiteral("Left") : QStringLiteral("Right");
}

void Nl2Session::gatherCouplerInputs()
{
    inputs.AidType = slot.getModelTypeForNl2();
    inputs.TubingType = slot.getTubingTypeForNl2();
    inputs.VentType = slot.getVentTypeForNl2();
    // The library value is not a count: 0 stands for unilateral and 1 for bilateral, as in the
    // option labels.
    inputs.NumberOfAids = slot.bothInstrumentsPresent() ? 1 : 0;
    const int gender = slot.patientGender();
    // A stored gender of 0 becomes 2, which the labels call female; 1 (male) and any other value
    // pass unchanged.
    inputs.Gender = gender == 0 ? 2 : gender;
    inputs.LimitingType = slot.getFamilyOptionForNl2();
}

void Nl2Session::gatherRealEarInputs()
{
    // This has to come first, because the coupler below is derived from the tubing type it fills
    // in.
    gatherCouplerInputs();
    inputs.DOB = 19481018;
    // Tubing type 2 selects coupler 1, labelled HA2; every other tubing selects 0, HA1.
    inputs.Coupler = inputs.TubingType == 2 ? 1 : 0;
    inputs.FittingDepth = slot.getFittingDepthForNl2();
}

void Nl2Session::prepareAudiograms()
{
    // The other ear is found as 1 - ear, which relies on an index of 0 or 1. It contributes only
    // its AC row; the BC row is that of the fitted ear.
    audiograms = Nl2Audiogram::prepare(
        slot.audiogramAC(ear), slot.audiogramAC(1 - ear), slot.audiogramBC(ear));
    log() << "NL2BC zeroed = " << audiograms.bcZeroed;
}

void Nl2Session::logStoredAudiogram(const char *name, const int *row) const
{
    // The row must hold thirteen values, one for each entry of pointHz.
    for (int i = 0; i < 13; ++i)
        log() << "glb_data." << name << "[" << ear << "][" << i << "] (" << Nl2Audiogram::pointHz[i]
              << "Hz) = " << row[i];
}

void Nl2Session::logPreparedAudiograms() const
{
    log() << "== After Interpolate AC arrays ==";
    for (int i = 0; i < 9; ++i)
        log() << "NL2AC[" << i << "] (" << libraryHz[i] << "Hz) = " << audiograms.ac[i];
    for (int i = 0; i < 9; ++i)
        log() << "NL2BC[" << i << "] (" << libraryHz[i] << "Hz) = " << audiograms.bc[i];
    for (int i = 0; i < 9; ++i)
        log() << "ACotherEar[" << i << "] (" << libraryHz[i] << "Hz)= " << audiograms.acOther[i];
}

bool Nl2Session::pickLayout()
{
    const FittingFamily &family = fittingFamily(slot.ampType());
    // A channel count of 0 marks a family without a layout; the session's layout then stays as it
    // was.
    if (family.nl2Layout.channels == 0)
        return false;
    layout = family.nl2Layout;
    // The active program's crossover replaces the first one in the session's own copy, so the
    // family's entry is not altered. It must be in place before the copies below, as the library
    // calls read the plain arrays and not the layout.
    if (family.programCrossover)
        layout.crossovers[0] = slot.getChannelCrossoverHz(slot.getActiveProgram());
    std::copy(layout.crossovers.begin(), layout.crossovers.end(), crossovers);
    std::copy(layout.centres.begin(), layout.centres.end(), centres);
    return true;
}

void Nl2Session::logInputs(bool realEar) const
{
    const Nl2OptionLabels &labels = nl2OptionLabels();
    // Writes the number with its text. A value outside its table still shows the number, followed
    // by an empty label.
    const auto option = [this](const char *name, int value, const QStringList &table) {
        log() << name << ": (" << value << ") " << Nl2OptionLabels::label(table, value);
    };
    log() << "ModelType (AidType): " << slot.getStyle();
    log() << "Model Name : " << slot.getModelName();
    log() << "DOB from WQ: " << slot.getClientBirthDay();
    log() << "DOB: " << inputs.DOB;
    log() << "WideBandCompThresh: " << layout.wideBandCompThresh;
    option("AidType", inputs.AidType, labels.AidType);
    option("TubingType", inputs.TubingType, labels.TubingType);
    option("VentType", inputs.VentType, labels.VentType);
    option("Coupler", inputs.Coupler, labels.Coupler);
    option("FittingDepth", inputs.FittingDepth, labels.FittingDepth);
    option("NumberOfAids", inputs.NumberOfAids, labels.NumberOfAids);
    option("Gender", inputs.Gender, labels.Gender);
    option("AdultOrChild", inputs.AdultOrChild, labels.AdultOrChild);
    option("Experience", inputs.Experience, labels.Experience);
    option("CompSpeed", inputs.CompSpeed, labels.CompSpeed);
    option("BandWidth", inputs.BandWidth, labels.BandWidth);
    option("GainSelection", inputs.GainSelection, labels.GainSelection);
    option("SoundDirection", inputs.SoundDirection, labels.SoundDirection);
    option("MicPosition", inputs.MicPosition, labels.MicPosition);
    option("LimitingType", inputs.LimitingType, labels.LimitingType);
    // The real-ear log has these two options in the opposite order and ends without the target
    // type.
    if (realEar) {
        option("RECDmeastype", inputs.RECDmeastype, labels.RECDmeastype);
        option("MpoType", inputs.MpoType, labels.MpoType);
        return;
    }
    option("MpoType", inputs.MpoType, labels.MpoType);
    option("RECDmeastype", inputs.RECDmeastype, labels.RECDmeastype);
    option("TargetType", inputs.TargetType, labels.TargetType);
}

void Nl2Session::callBandwidths()
{
    add(binding->setBWC(layout.channels, crossovers));
}

void Nl2Session::callCentres()
{
    add(binding->CenterFrequencies(calculatedCentres, crossovers, layout.channels));
}

void Nl2Session::callRecd()
{
    const Nl2Inputs &in = inputs;
    // The first call fills recd from the fitting's options, and the second hands the same array
    // back as the values to use. Their order cannot be exchanged.
    add(binding->GetRECDh_indiv9_NL2(recd, in.RECDmeastype, in.DOB, in.AidType, in.TubingType,
        in.VentType, in.Coupler, in.FittingDepth));
    add(binding->SetRECDh_indiv9_NL2(recd));
}

void Nl2Session::callThresholdsOptionsAndRatios()
{
    const Nl2Inputs &in = inputs;
    Nl2Audiograms &a = audiograms;
    add(binding->CompressionThreshold_NL2(thresholds, in.BandWidth, in.GainSelection,
        layout.wideBandCompThresh, in.AidType, in.SoundDirection, in.MicPosition, calculate));
    // The ratio call below has no arguments for age group, experience, speed, language or gender,
    // so they are set in the library before it.
    add(binding->SetAdultChild(in.AdultOrChild, in.DOB));
    add(binding->SetExperience(in.Experience));
    add(binding->SetCompSpeed(in.CompSpeed));
    add(binding->SetTonalLanguage(in.TonalLanguage));
    add(binding->SetGender(in.Gender));
    // The ratios use the layout's centres, not the calculated ones, which only go to the log.
    add(binding->CompressionRatio_NL2(ratios, layout.channels, centres, a.ac, a.bc,
        in.SoundDirection, in.MicPosition, in.LimitingType, a.acOther, in.NumberOfAids));
}

void Nl2Session::callMpo()
{
    // Fills the mpo grid from which the record's limits are later picked, so it has to run before
    // any fill function.
    add(binding->getMPO_NL2(
        mpo, inputs.MpoType, audiograms.ac, audiograms.bc, layout.channels, inputs.LimitingType));
}

void Nl2Session::logErrorSum() const
{
    if (errorSum != 0)
        log() << "*****  GetNL2Target(): " << errorSum
              << " returned error(s) calling the NL2 functions! ******";
}

void Nl2Session::logGrid(const char *name, const double *values, bool withHz) const
{
    // The result grids have nineteen points; the frequencies are added only on request.
    for (int i = 0; i < 19; ++i) {
        if (withHz)
            log() << name << "[" << i << "] (" << nl2GridHz[i] << "Hz) = " << values[i];
        else
            log() << name << "[" << i << "] = " << values[i];
    }
}

void Nl2Session::logCrossovers() const
{
    // There is one crossover fewer than channels: eight channels log seven.
    for (int i = 0; i < layout.channels - 1; ++i)
        log() << "xOverFreqs[" << i << "] = " << crossovers[i];
}

void Nl2Session::logCentres(const char *name, int count) const
{
    // The count is the caller's and is not checked against the array.
    for (int i = 0; i < count; ++i)
        log() << name << "[" << i << "] = " << centres[i];
}

void Nl2Session::logCalculatedCentres(const char *name, int count) const
{
    for (int i = 0; i < count; ++i)
        log() << name << "[" << i << "] = " << calculatedCentres[i];
}

void Nl2Session::logEightChannelFields(const NL2_8ChTarget &record) const
{
    for (int i = 0; i < 8; ++i)
        log() << "NL2_8ChTarget.CR[" << i << "] = " << record.CR[i];
    for (int i = 0; i < 8; ++i)
        log() << "NL2_8ChTarget.MPO[" << i << "] = " << record.MPO[i];
    log() << "NL2_8ChTarget.Use_CR = " << record.Use_CR;
    log() << "NL2_8ChTarget.SpeechTK = " << record.SpeechTK;
    log() << "NL2_8ChTarget.ResGain = " << record.ResGain;
}

// A library value that is not a number, or lies beyond what a 16-bit field or a
// gain can hold, must not reach a driver record unchecked.
void Nl2Session::targetPointGains(const double *grid, float *gains)
{
    for (int i = 0; i < 11; ++i) {
        // nl2TargetPoints picks the eleven target frequencies out of the nineteen-point grid.
        const double gain = grid[nl2TargetPoints[i]];
        // NaN is tested separately because clamp would let it through. It becomes 0, while an
        // infinite gain ends at 1000 or -1000.
        gains[i] = std::isnan(gain) ? 0.0f : static_cast<float>(std::clamp(gain, -1000.0, 1000.0));
    }
}

short Nl2Session::toShort(double value)
{
    // Converting NaN to an integer is undefined in C++, so it is caught before the cast.
    if (std::isnan(value))
        return 0;
    // Clamping first keeps the cast in range: 40000 gives 32767. The cast drops a fraction towards
    // zero, so -2.7 gives -2.
    return static_cast<short>(std::clamp(value, double(std::numeric_limits<short>::min()),
        double(std::numeric_limits<short>::max())));
}
