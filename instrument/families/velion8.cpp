// Velion8: eight channels with the event data log, voice prompts and the
// factory program file; a changed tubing or tip type goes out with the
// configuration; the Velion volume control, whose analog and digital settings
// belong to their own modes.
#include "instrument/velion8.h"
#include "instrument/amptypecode.h"
#include "instrument/familyrows.h"

namespace familyrows
{

namespace
{

constexpr DetectionKeys velion8Detection {
    { "Platform_ID", "AlgVer_Major", "AlgVer_Minor", "MANF_ID", "reserved1" }, 10
};
constexpr VcModedKeys velion8Keys { "VC_Analog_Range", "VC_Digital_Numsteps",
    "VC_Digital_Stepsize" };

constexpr FamilyValues velion8Values
    = eventLogFamilyValues()
          .withChannels(8)
          .withModelIdKey("reserved1")
          .withDetectionKeys(velion8Detection)
          .withDataLog(DataLogKind::events)
          .withCloudSessions()
          .withDigitalVcInVcColumns()
          .withVoicePrompts()
          .withVcModedKeys(&velion8Keys)
          .withVcIndicator(VcIndicator::Shown)
          .withBandPoints(&eightChannelBands)
          .withScreens(ScreenRules {}
                           .withVelionVc()
                           .withProgramStartKey("PGM_Startup")
                           .withVcStartKey("VC_Digital_Startup")
                           .withHidesInactiveRows()
                           .withAutoSaveEnableNamesVc()
                           .withSaveStateReminder(SaveStateReminder::autoSave));

short loadVelion8(GenericAmp &amp, short page, bool)
{
    // Types the driver did not take stay marked as changed, and nothing is
    // written without them.
    if (typesChanged(amp)) {
        if (const short set = amp.Set_Config(0))
            return set;
        amp.clearTypeChanges();
    }
    return amp.ampVelion8.Load(page);
}

// The analog range belongs to mode 0, the digital settings to the others.
bool velion8RowInactive(const GenericAmp &amp, const QString &key)
{
    static const QStringList digitalKeys { "VC_Digital_Numsteps", "VC_Digital_Startup",
        "VC_Digital_Stepsize", "VC_Prompt_Mode" };
    const bool analog = amp.get_a_config("VC_Mode") == 0;
    if (key == QLatin1String("VC_Analog_Range"))
        return !analog;
    return analog && digitalKeys.contains(key);
}

} // namespace

Family velion8()
{
    constexpr auto w = &slotWrapper<::Velion8>;
    using W = Velion8;
    Family f = capitalisedFamily<w>(AmpTypeCode::typeVelion8);
    addValidation<w>(f);
    addResponses<w>(f);
    f.load = loadVelion8;
    f.lock = callBare<w, &W::Lock>;
    f.audioOn = call<w, &W::Audio_on>;
    f.setProgram = call<w, &W::SetProgram>;
    f.resetDataLog = [](GenericAmp &amp) { return amp.ampVelion8.Reset_DataLog(recordVersion); };
    f.initialize = initializeLibraries;
    f.writeModelId = writeModelIdToConfig;
    f.readDataLog = readEventLog<Velion8_DataLog>;
    addConfigTubeTip(f);
    f.factoryFile = &GenericAmp::openVelion8PgmFile;
    f.configDefaults = &GenericAmp::setConfigDefaultsVelion8;
    f.programDefaults = &GenericAmp::setProgramDefaultsVelion8;
    addLayouts(f, configrecordlayouts::velion8, paramrecordlayouts::eightChannels,
        tuningarraylinks::velion8);
    addVelionControl(f);
    f.vcStart = vcStartFromConfig<vcStartupKey>;
    f.setVcStart = vcStartToConfig<vcStartupKey>;
    f.configRowInactive = velion8RowInactive;
    f.values = velion8Values;
    return f;
}

} // namespace familyrows
