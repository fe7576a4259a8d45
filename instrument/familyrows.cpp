// The pieces that more than one family's row uses: the libraries made ready,
// the model id written, the types kept in the configuration, the event log,
// and the volume controls that families share.
#include "instrument/familyrows.h"
#include "instrument/brisko.h"
#include "instrument/cadmo.h"
#include "instrument/halcyra.h"
#include "instrument/halcyra450.h"
#include "instrument/lumbravx3.h"
#include "instrument/tarn.h"
#include "instrument/tarnnr.h"
#include "instrument/varnelleg.h"
#include "instrument/velion4.h"
#include "instrument/velion6.h"
#include "instrument/velion8.h"
#include "instrument/vx.h"

namespace familyrows
{

short initializeLibraries(GenericAmp &amp)
{
    short result = amp.ampCadmo.Initialize();
    result |= amp.ampVX.initialize();
    result |= amp.ampBrisko.Initialize();
    result |= amp.ampHalcyra.Initialize();
    result |= amp.ampTarn.Initialize();
    result |= amp.ampTarnNR.Initialize();
    result |= amp.ampVarnellEG.Initialize();
    result |= amp.ampLumbraVX3.initialize();
    result |= amp.ampHalcyra450.Initialize();
    result |= amp.ampVelion6.Initialize();
    result |= amp.ampVelion4.InitializeDriver();
    result |= amp.ampVelion8.Initialize();
    return result;
}

short writeModelIdToConfig(GenericAmp &amp, short)
{
    if (const short set = amp.Set_Config(1))
        return set;
    if (const short loaded = amp.Load(-1, true, true))
        return loaded;
    return amp.Lock(-1);
}

short writeShiftedModelIdToConfig(GenericAmp &amp, short id)
{
    const short stored = id > 127 ? short(id - 896) : id;
    if (const short set = amp.Set_Config(stored != 0 ? 1 : 0))
        return set;
    if (const short loaded = amp.Load(-1, true, true))
        return loaded;
    return amp.Lock(-1);
}

short writeModelIdToMda(GenericAmp &amp, short)
{
    if (const short set = amp.Set_MDA(1))
        return set;
    if (const short loaded = amp.Load(1, true, true))
        return loaded;
    return amp.Lock(1);
}

int packedTubeTip(int old, int tubing, int tipVent)
{
    return (old & 0xFFC0) | ((tipVent & 7) << 3) | (tubing & 7);
}

void writeTubeTipToConfig(GenericAmp &amp, int tubing, int tipVent)
{
    // The bits above the types are not theirs: they stay as the slot holds
    // them, with an instrument behind it or without (a loaded session's word);
    // a slot that holds no word starts from 0.
    const int old = amp.configMap.value(amp.ampType()).value("MANF_reserve_10", 0);
    amp.set_a_config_short("MANF_reserve_10", short(packedTubeTip(old, tubing, tipVent)));
}

int tubingFromConfig(GenericAmp &amp)
{
    return amp.get_a_config("MANF_reserve_10") & 7;
}

// The write packs the types into the configuration word, which the read of the
// program image brings back. The identity record holds the word of the
// manufacturing area instead, which no write reaches; and the library's
// detection would copy that area over the configuration that it writes next.
// A slot out of step with its instrument (a read that failed, values not yet
// written) does not hold the instrument's word: it keeps its types.
short tubeTipFromConfig(GenericAmp &amp, int &word)
{
    if (amp.isDeviceOutOfSync())
        return -2;
    word = amp.get_a_config("MANF_reserve_10");
    return word >= 0 ? 0 : -2;
}

bool typesChanged(const GenericAmp &amp)
{
    return amp.isTipVentTypeChanged() || amp.isTubingTypeChanged();
}

const char *yesNo(bool value)
{
    return value ? "true" : "false";
}

void storeEventLog(QHash<QString, int> &log, const EventLog &record)
{
    constexpr int eventCount = 500;
    const char *const header[] = { "DateCode", "Clock", "EventNum", "EventPtr" };
    for (int k = 0; k < 4; ++k)
        log.insert(header[k], record.word(4 * k));
    for (int event = 0; event < eventCount; ++event)
        log.insert(QString("EventStatus%1").arg(event), record.word(16 + 4 * event));
}

namespace
{

// The code tables that several families share.
constexpr float commonRanges[] = { 50, 40, 30, 20, 10 };
constexpr float digitalSteps[] = { 5, 10, 15, 20, 25, 30 };
constexpr float digitalStepSizes[] = { 1, 2, 3, 4, 5, 6 };

const VcModedKeys &modedKeys(const GenericAmp &amp)
{
    return *familyValues(amp.ampType()).vcModedKeys;
}

} // namespace

float commonRange(const GenericAmp &amp)
{
    return codedDb(commonRanges, amp.get_a_config("VC_Range"));
}

float stepsOf31(const GenericAmp &amp)
{
    return static_cast<float>(static_cast<long double>(amp.getVCRangeDb()) / 31);
}

float stepsOf31OnFirstMap(const GenericAmp &amp)
{
    return amp.get_a_config("VC_MAP") == 1 ? stepsOf31(amp) : 0.0f;
}

bool vcMapped(const GenericAmp &amp)
{
    return short(amp.get_a_config("VC_MAP")) != 0;
}

bool vcEnabled(const GenericAmp &amp)
{
    return amp.get_a_config("VC_Enable") != 0;
}

float modedRange(const GenericAmp &amp)
{
    const VcModedKeys &keys = modedKeys(amp);
    if (amp.get_a_config("VC_Mode") == 0)
        return codedDb(commonRanges, amp.get_a_config(keys.analogRange));
    return codedDb(digitalSteps, amp.get_a_config(keys.digitalSteps)) * amp.getVCStepSizeDb();
}

float modedStep(const GenericAmp &amp)
{
    if (amp.get_a_config("VC_Mode") == 0)
        return stepsOf31(amp);
    return codedDb(digitalStepSizes, amp.get_a_config(modedKeys(amp).digitalStepSize));
}

void addMappedControl(Family &f)
{
    f.hasVc = vcMapped;
    f.vcRangeDb = commonRange;
    f.vcStepSizeDb = stepsOf31;
}

void addVelionControl(Family &f)
{
    f.hasVc = vcEnabled;
    f.digitalVc = [](const GenericAmp &) { return true; };
    f.vcRangeDb = modedRange;
    f.vcStepSizeDb = modedStep;
}

int positionInVcPos(const GenericAmp &amp)
{
    return amp.get_a_config("VC_Pos");
}

} // namespace familyrows
