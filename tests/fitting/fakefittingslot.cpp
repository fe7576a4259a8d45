/*
 * Implements the parts of the fake slot that do more than return a field. Methods that act on the
 * slot add one line of text to a shared list, so a test can compare the whole course of a fitting
 * with a list of strings. The fitting entries also keep the target they receive and return a
 * result the test chose. Most actions leave the slot's answers as they were.
 */
#include "tests/fitting/fakefittingslot.h"

#include "drivers/varnelleg/varnellegrecords.h"
#include "tests/fitting/recordtext.h"

namespace
{

QString boolean(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// Six significant digits hide the noise of a float widened to double: 0.1f prints as 0.1, not
// 0.100000001.
QString number(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

FakeFittingSlot::FakeFittingSlot()
{
    // The audiogram arrays have no initializer in the class, so both ears and all 13 entries are
    // filled here before a test sets its own.
    for (int e = 0; e < 2; ++e)
        for (int i = 0; i < 13; ++i) {
            ac[e][i] = -15;
            bc[e][i] = -15;
        }
}

void FakeFittingSlot::setNL2fitCapable(bool value)
{
    // The one action here that changes a later answer: NL2fitCapable returns the new value from
    // now on.
    capable = value;
    call(QStringLiteral("setNL2fitCapable(%1)").arg(boolean(value)));
}

void FakeFittingSlot::warnNl2NotConnectable(bool offerDontShowAgain)
{
    call(QStringLiteral("warnNl2NotConnectable(%1)").arg(boolean(offerDontShowAgain)));
}

void FakeFittingSlot::reportRejectedAudiogram()
{
    call(QStringLiteral("reportRejectedAudiogram"));
}

void FakeFittingSlot::Set_RL_Channel()
{
    call(QStringLiteral("Set_RL_Channel"));
}

int FakeFittingSlot::getFamilyOptionForNl2()
{
    // Follows the type the test set, so it can't be set on its own. Types 10, 20, 23 and 24 give
    // 2, and the rest, including the default -1, give 1.
    return type == 10 || type == 20 || type == 23 || type == 24 ? 2 : 1;
}

int FakeFittingSlot::reportDriverResult(const QString &operation, int result)
{
    call(QStringLiteral("reportDriverResult(%1,%2)").arg(operation).arg(result));
    // The result goes back unchanged, so the caller carries on with the code it reported.
    return result;
}

void FakeFittingSlot::Set_Active_Program(int program, bool audioOn)
{
    // Only recorded: getActiveProgram still returns what the test set.
    call(QStringLiteral("Set_Active_Program(%1,%2)").arg(program).arg(boolean(audioOn)));
}

void FakeFittingSlot::setToneLevelFromAudiogram(float gain1000, float gain2000, float gain4000)
{
    call(QStringLiteral("setToneLevelFromAudiogram(%1,%2,%3)")
             .arg(number(gain1000), number(gain2000), number(gain4000)));
}

int FakeFittingSlot::get_a_param(int, const QString &name)
{
    // The program number is ignored, so all programs share one set of values. A missing name reads
    // as -2.
    return params.value(name, -2);
}

void FakeFittingSlot::set_a_param(short program, const QString &name, int value)
{
    // The value is not stored. Reading the same name afterwards still gives the test's value.
    call(QStringLiteral("set_a_param(%1,%2,%3)").arg(program).arg(name).arg(value));
}

short FakeFittingSlot::Set_Params()
{
    call(QStringLiteral("Set_Params"));
    return 0;
}

short FakeFittingSlot::Get_Params()
{
    call(QStringLiteral("Get_Params"));
    return 0;
}

void FakeFittingSlot::configATCafterGetParamConfig(int flag)
{
    call(QStringLiteral("configATCafterGetParamConfig(%1)").arg(flag));
}

void FakeFittingSlot::SwapPrograms(int first, int second)
{
    call(QStringLiteral("SwapPrograms(%1,%2)").arg(first).arg(second));
}

// Turns the record into text during the call, so the caller's record may go away afterwards. The
// pointer must not be null. Each entry replaces the text of the one before, while the call list
// keeps them all.
template <typename Record>
short FakeFittingSlot::capture(const QString &entry, const Record *record)
{
    call(entry);
    fitRecord = recordtext::of(*record);
    return entryResult;
}

// Covers the entries that take two numbers and a record. The method name becomes part of the text,
// so vxAutoFit called with 1 and 2 is recorded as "vxAutoFit(1,2)".
#define FAKE_PLAIN_ENTRY(method, Record)                                                           \
    short FakeFittingSlot::method(int16_t first, int16_t second, Record *target)                   \
    {                                                                                              \
        return capture(QStringLiteral(#method "(%1,%2)").arg(first).arg(second), target);          \
    }

FAKE_PLAIN_ENTRY(vxAutoFit, VX_Target)
FAKE_PLAIN_ENTRY(vx3AutoFit, VX3_Target)
FAKE_PLAIN_ENTRY(briskoAutoFit, Brisko_Target)
FAKE_PLAIN_ENTRY(halcyra450AutoFit, Halcyra450_Target)
FAKE_PLAIN_ENTRY(tarnAutoFit, Tarn_Target)
FAKE_PLAIN_ENTRY(tarnNrAutoFit, TarnNR_Target)
FAKE_PLAIN_ENTRY(halcyraAutoFit, Halcyra_Target)
FAKE_PLAIN_ENTRY(varnellEgAutoFit, EG_Target)
FAKE_PLAIN_ENTRY(velion4AutoFit, Velion4_Target)
FAKE_PLAIN_ENTRY(velion6AutoFit, Velion6_Target)
FAKE_PLAIN_ENTRY(velion8AutoFit, Velion8_Target)
FAKE_PLAIN_ENTRY(cadmoAutoFit, Cadmo_Target)
#undef FAKE_PLAIN_ENTRY

short FakeFittingSlot::velion8AutoFit2(int16_t earMold, Velion8_Target2 *target)
{
    return capture(QStringLiteral("velion8AutoFit2(%1)").arg(earMold), target);
}

short FakeFittingSlot::cadmoAutoFit2(int16_t earMold, Cadmo_Target2 *target)
{
    return capture(QStringLiteral("cadmoAutoFit2(%1)").arg(earMold), target);
}

short FakeFittingSlot::varnellEgGetMda(EG_MDA *mda)
{
    call(QStringLiteral("varnellEgGetMda"));
    // Only the two version fields are filled; the rest of the caller's record keeps its contents.
    mda->AlgVer_Major = algVerMajor;
    mda->AlgVer_Minor = algVerMinor;
    return 0;
}

short FakeFittingSlot::calderGetParams(Calder_Params *)
{
    // The caller's parameter record is not touched, although the call reports success with 0.
    call(QStringLiteral("calderGetParams"));
    return 0;
}

short FakeFittingSlot::calderSetParams(Calder_Params *)
{
    call(QStringLiteral("calderSetParams"));
    return 0;
}

short FakeFittingSlot::calderRead(int16_t page)
{
    call(QStringLiteral("calderRead(%1)").arg(page));
    return 0;
}

short FakeFittingSlot::calderAutofit(
    int16_t amp, int16_t manId, Calder_Target *target, Calder_Params *)
{
    // Only the target is captured; the parameter record is left out of the text.
    return capture(QStringLiteral("calderAutofit(%1,%2)").arg(amp).arg(manId), target);
}

int FakeFittingSlot::velion16AutoFit(int datversion, int manId, const Velion16Target &target)
{
    call(QStringLiteral("velion16AutoFit(%1,%2)").arg(datversion).arg(manId));
    // This target is copied as a structure, so a test can check its fields directly. fitRecord
    // keeps the text of an earlier entry.
    velion16Target = target;
    return entryResult;
}
