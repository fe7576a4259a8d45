// Cadmo and Cadmo4, of the Cadmo library: standard families of eight channels
// with the event data log and the factory program file. Cadmo's own control
// takes the common ranges on maps 1 and 2 and a rocker of its own on map 3;
// Cadmo4's is the mapped control.
#include "instrument/cadmo.h"
#include "instrument/amptypecode.h"
#include "instrument/familyrows.h"

namespace familyrows
{

namespace
{

constexpr DetectionKeys cadmoDetection { { "Platform_ID", "AlgVer_Major", "AlgVer_Minor",
                                             "reserved1", "MANF_ID" },
    10, AmpTypeCode::typeCadmo4 };

constexpr FamilyValues cadmo4Values = eventLogFamilyValues()
                                          .withChannels(8)
                                          .withModelIdKey("reserved1")
                                          .withDetectionKeys(cadmoDetection)
                                          .withDataLog(DataLogKind::events)
                                          .withDemoToneKey("Switch_Tone")
                                          .withCloudSessions()
                                          .withVcIndicator(VcIndicator::Shown)
                                          .withBandPoints(&eightChannelBands);

constexpr ScreenRules cadmoScreens = ScreenRules {}
                                         .withVcStartKey("VC_Startup")
                                         .withVcSources(VcSources::selected)
                                         .withVcStepRange(VcStepRange::rocker)
                                         .withVcStartBySource();

// Cadmo's own control: "VC_Range" 0 to 4 on its rocker.
constexpr float cadmoRanges[] = { 45, 30, 20, 15, 10 };

// Cadmo sends a changed start-up position of a model with a control only,
// and tells of it on a map above 1.
short cadmoSetVcStart(GenericAmp &amp, short position, RowNotice &notice)
{
    if (!amp.hasVolumeControl() || amp.vcStartup == amp.get_a_config("VC_Startup"))
        return -2;
    const short result = amp.ampCadmo.SetVC_Start(position);
    if (amp.get_a_config("VC_MAP") >= 2)
        notice = RowNotice::vcStartupLoaded;
    return result;
}

float cadmoRange(const GenericAmp &amp)
{
    const int map = amp.get_a_config("VC_MAP");
    if (map == 1 || map == 2)
        return commonRange(amp);
    return codedDb(cadmoRanges, amp.get_a_config("VC_Range"));
}

float cadmoStep(const GenericAmp &amp)
{
    const int map = amp.get_a_config("VC_MAP");
    if (map == 1 || map == 2)
        return stepsOf31(amp);
    if (!amp.isDigitalVC() || map != 3)
        return 0.0f;
    const int range = amp.get_a_config("VC_Range");
    if (range == 0 || range == 1 || range == 3)
        return 3.0f;
    return range == 2 || range == 4 ? 2.0f : 0.0f;
}

Family cadmoRow(int ampType)
{
    constexpr auto w = &slotWrapper<::Cadmo>;
    Family f = standardFamily<w, &GenericAmp::setConfigDefaultsCadmo,
        &GenericAmp::setProgramDefaultsCadmo>(ampType);
    addValidation<w>(f);
    f.load = loadAfterVcStart<w>;
    f.setProgram = call<w, &Cadmo::SetProgram>;
    f.resetDataLog = [](GenericAmp &amp) { return amp.ampCadmo.Reset_DataLog(recordVersion); };
    addLayouts(
        f, configrecordlayouts::cadmo, paramrecordlayouts::eightChannels, tuningarraylinks::cadmo);
    f.readDataLog = readEventLog<Cadmo_DataLog>;
    f.factoryFile = &GenericAmp::openCadmoMiravoPgmFile;
    f.vcStart = call<w, &Cadmo::GetVC_Start>;
    f.values = cadmo4Values;
    return f;
}

} // namespace

Family cadmo()
{
    Family f = cadmoRow(AmpTypeCode::typeCadmo);
    f.hasVc = vcMapped;
    f.digitalVc = [](const GenericAmp &amp) {
        return short(amp.algVerMajor) >= 2 && short(amp.algVerMinor) >= 0;
    };
    f.vcRangeDb = cadmoRange;
    f.vcStepSizeDb = cadmoStep;
    f.setVcStart = cadmoSetVcStart;
    // The start-up position only matters on a map above 1.
    f.configRowInactive = [](const GenericAmp &amp, const QString &key) {
        return key == QLatin1String("VC_Startup") && amp.get_a_config("VC_MAP") <= 1;
    };
    f.values.withScreens(cadmoScreens);
    return f;
}

Family cadmo4()
{
    Family f = cadmoRow(AmpTypeCode::typeCadmo4);
    addMappedControl(f);
    f.vcStepSizeDb = stepsOf31OnFirstMap;
    return f;
}

} // namespace familyrows
