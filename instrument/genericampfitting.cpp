/*
 * Passes the fitting code's questions and orders on to the slot's GenericAmp and its family
 * wrappers, to the global data object, or to target records kept in this object. A fit starts in a
 * GenericAmp method, which runs SlotFitting, QuickFit or one of the corrections on this object;
 * that code then calls back here for parameters, audiograms and model data. Results mostly come
 * back unchanged, and the family fit entries leave it to their caller to judge the driver's code.
 * Nothing read from the amp is cached here, so a value changed during a fit is seen by the next
 * call.
 */
#include "instrument/genericampfitting.h"

#include <QCoreApplication>

#include "app/log.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "instrument/brisko.h"
#include "instrument/cadmo.h"
#include "instrument/calder.h"
#include "instrument/genericamp.h"
#include "instrument/halcyra.h"
#include "instrument/halcyra450.h"
#include "instrument/lumbravx3.h"
#include "instrument/modellibrary.h"
#include "instrument/tarn.h"
#include "instrument/tarnnr.h"
#include "instrument/varnelleg.h"
#include "instrument/velion4.h"
#include "instrument/velion6.h"
#include "instrument/velion8.h"
#include "instrument/vx.h"
#include "platform/programfolder.h"

namespace
{

// Goes as the first argument to Get_MDA and also to the Calder wrapper's Get_Params and
// Set_Params, so a change made for one of them reaches the other two as well.
constexpr short mdaRecordVersion = 1;

} // namespace

// SlotFitting receives this object while it is still being built. The amp reference is already
// bound by then, but ownTarget and the NL2 records are declared after the SlotFitting and are not
// yet initialised, so SlotFitting's constructor must not use them.
GenericAmpFitting::GenericAmpFitting(GenericAmp &amp)
    : amp(amp)
    , fitting(*this)
{
}

int GenericAmpFitting::ampType()
{
    return amp.ampType();
}

int GenericAmpFitting::get_a_param(int program, const QString &name)
{
    return amp.get_a_param(program, name);
}

void GenericAmpFitting::set_a_param(short program, const QString &name, int value)
{
    amp.set_a_param(program, name, value);
}

int GenericAmpFitting::getEarIndex()
{
    return amp.getEarIndex();
}

int GenericAmpFitting::getModelId()
{
    return amp.getModelId();
}

int GenericAmpFitting::manufacturerId()
{
    // Comes from the global data object and takes no ear, so both slots are given the same
    // manufacturer.
    return glb_data.manufacturerId();
}

int GenericAmpFitting::getTipVentTypeKrtSide()
{
    return amp.getTipVentTypeKrtSide();
}

short GenericAmpFitting::autoReserveGain()
{
    // A static function of GenericAmp, so the gain does not depend on which slot asks.
    return short(GenericAmp::autoReserveGain());
}

// Hands out the record itself, not a copy: what one calculation writes stays there until another
// overwrites it.
MQZTargetRecord &GenericAmpFitting::mqzTarget()
{
    return ownTarget;
}

// GenericAmp::canQuickFit calls this when the row holds a threshold but QuickFit::acceptsAudiogram
// refuses it. The text names no ear; the log entry tells the slot through its ear index.
void GenericAmpFitting::reportRejectedAudiogram()
{
    const QString text = QCoreApplication::translate(
        "GenericAmp", "The audiogram cannot be fitted to: nothing was fitted.");
    Log("GenericAmp.log", amp.getEarIndex()) << text;
    glb_data.screens().statusMessage(text, 15000);
}

void GenericAmpFitting::reportMissingAudiogram()
{
    // Side 0 gives the left-ear text and any other value the right-ear one. Each ear has a
    // complete sentence, so a translation need not fit a word for the side into it.
    const QString text = amp.getSide() == 0
        ? QCoreApplication::translate("GenericAmp",
            "No air-conduction audiogram has been entered for the left ear. Enter the "
            "audiogram before the quick fit.")
        : QCoreApplication::translate("GenericAmp",
            "No air-conduction audiogram has been entered for the right ear. Enter the "
            "audiogram before the quick fit.");
    Log("GenericAmp.log", amp.getEarIndex()) << text;
    // The closing false stands where warnNl2NotConnectable passes offerDontShowAgain, so this
    // warning makes no such offer.
    glb_data.screens().warning("No audiogram for quick fit",
        QCoreApplication::translate("GenericAmp", "No Audiogram"), text, false);
}

short GenericAmpFitting::Set_Params()
{
    return amp.Set_Params();
}

short GenericAmpFitting::Get_Params()
{
    return amp.Get_Params();
}

void GenericAmpFitting::SwapPrograms(int first, int second)
{
    amp.SwapPrograms(first, second);
}

int GenericAmpFitting::autofitType()
{
    return glb_data.autofitType;
}

bool GenericAmpFitting::NL2fitCapable()
{
    return glb_data.NL2fitCapable;
}

// The flag is global: clearing it during one ear's fit also changes what NL2fitCapable() answers
// for the other ear.
void GenericAmpFitting::setNL2fitCapable(bool capable)
{
    glb_data.NL2fitCapable = capable;
}

// The pointer leads to the global data, not to a copy, and ear is used as an index without a
// check, so the caller must pass a valid one.
const int *GenericAmpFitting::audiogramAC(int ear)
{
    return glb_data.audiogramAC[ear];
}

const int *GenericAmpFitting::audiogramBC(int ear)
{
    return glb_data.audiogramBC[ear];
}

bool GenericAmpFitting::bothInstrumentsPresent()
{
    return glb_data.bothInstrumentsPresent();
}

int GenericAmpFitting::patientGender()
{
    return glb_data.patientGender();
}

QString GenericAmpFitting::programFolder()
{
    // fromStdString reads the bytes as UTF-8, so a folder name with non-ASCII letters survives
    // only if the platform function delivers UTF-8.
    return QString::fromStdString(platform::programFolder());
}

NL2_2ChTarget &GenericAmpFitting::nl2Target2Ch()
{
    return nl2Target2;
}

NL2_4ChTarget &GenericAmpFitting::nl2Target4Ch()
{
    return nl2Target4;
}

NL2_6ChTarget &GenericAmpFitting::nl2Target6Ch()
{
    return nl2Target6;
}

NL2_8ChTarget &GenericAmpFitting::nl2Target8Ch()
{
    return nl2Target8;
}

// Only tells the user. NL2fitCapable stays as it is; a caller that wants it cleared must also call
// setNL2fitCapable(false).
void GenericAmpFitting::warnNl2NotConnectable(bool offerDontShowAgain)
{
    glb_data.screens().warning("NL2 library reconect problem",
        QCoreApplication::translate("GenericAmp", "Warning"),
        QCoreApplication::translate("GenericAmp",
            "Was unable to reconnect to the NL2 library (DLL). Unable to do autofit with NL2!"),
        offerDontShowAgain);
}

const QHash<QString, QString> &GenericAmpFitting::matrixGainCeilings()
{
    return glb_data.matrixGainCeilings;
}

const QHash<QString, QString> &GenericAmpFitting::telecoilMatrixGainCeilings()
{
    return glb_data.telecoilMatrixGainCeilings;
}

void GenericAmpFitting::Set_RL_Channel()
{
    amp.selectOwnChannel();
}

bool GenericAmpFitting::noLiveInstrument()
{
    return amp.noLiveInstrument;
}

QString GenericAmpFitting::getStyle()
{
    return amp.getStyle();
}

QString GenericAmpFitting::getModelName()
{
    return amp.getModelName();
}

QString GenericAmpFitting::getClientBirthDay()
{
    return amp.getClientBirthDay();
}

int GenericAmpFitting::getTubingTypeKrtSide()
{
    return amp.getTubingTypeKrtSide();
}

int GenericAmpFitting::getModelTypeForNl2()
{
    return amp.getModelTypeForNl2();
}

int GenericAmpFitting::getTubingTypeForNl2()
{
    return amp.getTubingTypeForNl2();
}

int GenericAmpFitting::getVentTypeForNl2()
{
    return amp.getVentTypeForNl2();
}

int GenericAmpFitting::getFamilyOptionForNl2()
{
    return amp.getFamilyOptionForNl2();
}

int GenericAmpFitting::getFittingDepthForNl2()
{
    return amp.getFittingDepthForNl2();
}

int GenericAmpFitting::getActiveProgram()
{
    return amp.getActiveProgram();
}

int GenericAmpFitting::getChannelCrossoverHz(int program)
{
    return amp.getChannelCrossoverHz(program);
}

int GenericAmpFitting::reportDriverResult(const QString &operation, int result)
{
    // Narrowed to the short that GenericAmp takes; small codes such as the -2 of velion16AutoFit
    // pass unchanged.
    return amp.reportDriverResult(operation, short(result));
}

void GenericAmpFitting::Set_Active_Program(int program, bool audioOn)
{
    // Not looked at: the fit's values go to the maps whichever program the
    // instrument plays; the driver result is logged.
    static_cast<void>(amp.Set_Active_Program(short(program), audioOn));
}

void GenericAmpFitting::setToneLevelFromAudiogram(float gain1000, float gain2000, float gain4000)
{
    amp.setToneLevelFromAudiogram(gain1000, gain2000, gain4000);
}

bool GenericAmpFitting::isATCenabled()
{
    return amp.isATCenabled();
}

void GenericAmpFitting::configATCafterGetParamConfig(int flag)
{
    // Any flag other than 0 counts as true, so 2 or -1 has the same effect as 1.
    amp.configATCafterGetParamConfig(flag != 0);
}

int GenericAmpFitting::tempATCprogram()
{
    // The count itself is the answer, with nothing subtracted: a programCount of 4 gives 4.
    return amp.programCount;
}

int GenericAmpFitting::getMaxProgramCount()
{
    return amp.getMaxProgramCount();
}

bool GenericAmpFitting::isTelecoilProgram(int program)
{
    // True only if the program's input label is exactly the translated "Telecoil". A mixed entry
    // that merely contains the word gives false here, though GenericAmp::isTelecoilInput accepts
    // it. Program -2 means the active program.
    return amp.isTelecoilProgram(program);
}

QString GenericAmpFitting::getModelFamilyAndName()
{
    return amp.getModelFamilyAndName();
}

int GenericAmpFitting::getProgramCount()
{
    return amp.getProgramCount();
}

ProgramParameterMaps &GenericAmpFitting::programMaps()
{
    // The caller gets the slot's own maps, so a write through this reference takes effect at once
    // and does not pass through set_a_param.
    return amp.programMaps;
}

const FamilyParameterMaps &GenericAmpFitting::configurationMaps()
{
    return amp.configMap;
}

QString GenericAmpFitting::microphoneName()
{
    return amp.microphoneName;
}

QString GenericAmpFitting::telecoilName()
{
    return amp.telecoilName;
}

QStringList GenericAmpFitting::microphoneResponse(const QString &name)
{
    return glb_data.modelLibrary.microphoneResponse(name);
}

QStringList GenericAmpFitting::telecoilResponse(const QString &name)
{
    return glb_data.modelLibrary.telecoilResponse(name);
}

short GenericAmpFitting::Set_Mic_Response(const QStringList &response)
{
    return amp.Set_Mic_Response(response);
}

short GenericAmpFitting::driverResponse(short inputLevel, QVector<float> &response)
{
    // The values come back through response, while the return value is only the driver's code, so
    // check the code before using them.
    return amp.driverResponse(inputLevel, response);
}

// Here and in the family entries below, nothing checks that the wrapper suits the slot's
// ampType(); the caller must choose the right entry. The target pointer is passed on unchecked
// too.
short GenericAmpFitting::vxAutoFit(int16_t datversion, int16_t manId, VX_Target *target)
{
    return amp.ampVX.AutoFit(datversion, manId, target);
}

short GenericAmpFitting::vx3AutoFit(int16_t datversion, int16_t manId, VX3_Target *target)
{
    return amp.ampLumbraVX3.AutoFit(datversion, manId, target);
}

short GenericAmpFitting::briskoAutoFit(int16_t datversion, int16_t manId, Brisko_Target *target)
{
    return amp.ampBrisko.AutoFit(datversion, manId, target);
}

short GenericAmpFitting::halcyra450AutoFit(
    int16_t datversion, int16_t manId, Halcyra450_Target *target)
{
    return amp.ampHalcyra450.AutoFit(datversion, manId, target);
}

short GenericAmpFitting::tarnAutoFit(int16_t datversion, int16_t manId, Tarn_Target *target)
{
    return amp.ampTarn.AutoFit(datversion, manId, target);
}

short GenericAmpFitting::tarnNrAutoFit(int16_t datversion, int16_t manId, TarnNR_Target *target)
{
    return amp.ampTarnNR.AutoFit(datversion, manId, target);
}

short GenericAmpFitting::halcyraAutoFit(int16_t datversion, int16_t manId, Halcyra_Target *target)
{
    return amp.ampHalcyra.AutoFit(datversion, manId, target);
}

// The second argument is the ear mould, where most AutoFit entries take the manufacturer id. Both
// are int16_t, so the compiler does not notice if they are mixed up.
short GenericAmpFitting::varnellEgAutoFit(int16_t datversion, int16_t earMold, EG_Target *target)
{
    return amp.ampVarnellEG.AutoFit(datversion, earMold, target);
}

short GenericAmpFitting::varnellEgGetMda(EG_MDA *mda)
{
    // Goes through GenericAmp::Get_MDA, not straight to ampVarnellEG as the fit entry does.
    return amp.Get_MDA(mdaRecordVersion, mda);
}

short GenericAmpFitting::velion4AutoFit(int16_t datversion, int16_t manId, Velion4_Target *target)
{
    return amp.ampVelion4.AutoFit(datversion, manId, target);
}

short GenericAmpFitting::velion6AutoFit(int16_t datversion, int16_t manId, Velion6_Target *target)
{
    return amp.ampVelion6.AutoFit(datversion, manId, target);
}

short GenericAmpFitting::velion8AutoFit(int16_t datversion, int16_t manId, Velion8_Target *target)
{
    return amp.ampVelion8.AutoFit(datversion, manId, target);
}

// Takes neither a data version nor a manufacturer id, and its Velion8_Target2 is a different type
// from the record of velion8AutoFit.
short GenericAmpFitting::velion8AutoFit2(int16_t earMold, Velion8_Target2 *target)
{
    return amp.ampVelion8.AutoFit2(earMold, target);
}

short GenericAmpFitting::cadmoAutoFit(int16_t datversion, int16_t manId, Cadmo_Target *target)
{
    return amp.ampCadmo.AutoFit(datversion, manId, target);
}

short GenericAmpFitting::cadmoAutoFit2(int16_t earMold, Cadmo_Target2 *target)
{
    return amp.ampCadmo.AutoFit2(earMold, target);
}

short GenericAmpFitting::calderGetParams(Calder_Params *params)
{
    return amp.ampCalder.Get_Params(mdaRecordVersion, params);
}

short GenericAmpFitting::calderSetParams(Calder_Params *params)
{
    return amp.ampCalder.Set_Params(mdaRecordVersion, params);
}

short GenericAmpFitting::calderRead(int16_t page)
{
    return amp.ampCalder.Read(page);
}

// Unlike the other fit entries, this one starts with the amp type instead of a data version and
// takes the parameter record along with the target.
short GenericAmpFitting::calderAutofit(
    int16_t ampType, int16_t manId, Calder_Target *target, Calder_Params *params)
{
    return amp.ampCalder.Autofit(ampType, manId, target, params);
}

// The target comes as plain data, and GenericAmp::velion16AutoFit copies it into a COM object for
// the call. If that object or the Velion16 server is absent, the result is -2 and no fit is run.
int GenericAmpFitting::velion16AutoFit(int datversion, int manId, const Velion16Target &target)
{
    return amp.velion16AutoFit(short(datversion), short(manId), target);
}
