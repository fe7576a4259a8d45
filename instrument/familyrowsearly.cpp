// The rows of the families from VO1 to Cadmo4 that differ from the standard
// shape: the VX library (VO1, DO2 and its special form) and LumbraVX3 with
// their lower-case names, Brisko, Halcyra450 and the Cadmo library (Cadmo and
// Cadmo4). Tarn, TarnNR and Halcyra are standard families (family.cpp).
#include "instrument/amptypecode.h"
#include "instrument/familyrows.h"

using namespace AmpTypeCode;

namespace familyrows {

namespace {

// What the VX library and LumbraVX3 answer alike.
template <auto w> Family lowerCaseFamily(int ampType)
{
    using W = WrapperOf<w>;
    // Fills the calls that both libraries name alike. The record exchange, the defaults, the
    // layouts and the control rows are left to the caller, because they differ even between VO1
    // and DO2, which share one library. A row that lacks them is not complete.
    Family f{ampType};
    f.read = call<w, &W::read>;
    // The library's load takes a page alone, so the activation flag ends here.
    f.load = [](GenericAmp &amp, short page, bool) { return (amp.*w).load(page); };
    f.lock = callBare<w, &W::lock>;
    f.audioOn = callBare<w, &W::audio_on>;
    f.connected = call<w, &W::connected>;
    f.lastInterfaceError = call<w, &W::get_last_interface_error>;
    f.setRLChannel = call<w, &W::set_RL_channel>;
    f.getRLChannel = call<w, &W::get_RL_channel>;
    f.getInterfaceType = call<w, &W::get_interface_type>;
    f.setPlatformId = call<w, &W::set_platform_id>;
    f.setActiveProgram = selectProgram<w, &W::set_active_program, &W::SetProgram>;
    f.getActiveProgram = call<w, &W::get_active_program>;
    f.mute = call<w, &W::mute>;
    f.setToTest = call<w, &W::SetToTest>;
    f.modelledResponse = modelledResponse<w, &W::get_FR_array>;
    f.setMicResponse = sendResponse<w, &W::set_mic_response>;
    f.setRecResponse = sendResponse<w, &W::set_rec_response>;
    f.modelledIntResponse = modelledIntResponse<w, &W::get_IntFR_array>;
    f.setMicResponseInt = sendIntResponse<w, &W::set_mic_response_Int>;
    f.setRecResponseInt = sendIntResponse<w, &W::set_rec_response_Int>;
    // Each row built here starts all the libraries in the shared list, not just its own.
    f.initialize = initializeLibraries;
    f.writeModelId = writeShiftedModelIdToConfig;
    return f;
}

} // namespace

// Puts the configuration in place, loads it and then locks it; loading first would send the old
// configuration. The id argument is not used, and the result is that of the lock alone, so a
// failure in the first two steps shows only if the lock fails too.
short writeModelIdToConfig(GenericAmp &amp, short)
{
    amp.Set_Config(1);
    amp.Load(-1, true, true);
    return amp.Lock(-1);
}

short writeShiftedModelIdToConfig(GenericAmp &amp, short id)
{
    // Ids above 127 are moved down by 896, and after that only zero or not zero matters. Id 1000
    // gives 104 and so passes 1 to Set_Config; ids 0 and 896 both give 0 and pass 0.
    const short stored = id > 127 ? short(id - 896) : id;
    amp.Set_Config(stored != 0 ? 1 : 0);
    amp.Load(-1, true, true);
    return amp.Lock(-1);
}

// Starts the libraries one after another and goes on after a failure, so one missing library does
// not keep the rest from starting. The results are joined bit by bit: 0 means that all of them
// answered 0, while answers of 1 and 2 give 3, from which the failing library cannot be told.
// Calder and Velion16 are not in the list, and their rows bring their own initialize.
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

namespace {

// Brisko and Cadmo send the start-up position of the volume control first.
template <auto w> short loadAfterVcStart(GenericAmp &amp, short page, bool)
{
    // Has to come before the load, which would otherwise go out without the start-up position. Its
    // outcome is not looked at; the result is that of the load.
    amp.SetVC_Start(short(amp.get_a_config("VC_Startup")), false);
    return (amp.*w).Load(page);
}

} // namespace

Family vo1()
{
    // A constant expression because the member pointer is passed on as a template argument. It
    // names the library within a slot, not a particular slot, so one row serves every slot.
    constexpr auto w = &GenericAmp::ampVX;
    Family f = lowerCaseFamily<w>(typeVO1);
    // VO1 uses the plain record calls of the library; do2 uses the ones ending in 2 on the same
    // wrapper. The defaults and layouts must match the pair chosen here, since they describe the
    // same records.
    f.exchangeConfig = exchange<w, &VX::get_config, &VX::set_config>;
    f.exchangeParams = exchange<w, &VX::get_params, &VX::set_params>;
    f.configDefaults = &GenericAmp::setConfigDefaultsVO1;
    f.programDefaults = &GenericAmp::setProgramDefaultsVO1;
    addLayouts(f, configrecordlayouts::vo1, paramrecordlayouts::vo1, tuningarraylinks::vo1);
    vo1Control(f);
    return f;
}

// Serves more than one type code with the same calls and layouts; only the code stored in the row
// differs.
Family do2(int ampType)
{
    constexpr auto w = &GenericAmp::ampVX;
    Family f = lowerCaseFamily<w>(ampType);
    f.exchangeConfig = exchange<w, &VX::get_config2, &VX::set_config2>;
    f.exchangeParams = exchange<w, &VX::get_params2, &VX::set_params2>;
    f.configDefaults = &GenericAmp::setConfigDefaultsDO2;
    f.programDefaults = &GenericAmp::setProgramDefaultsDO2;
    addLayouts(f, configrecordlayouts::do2, paramrecordlayouts::do2, tuningarraylinks::fourChannels);
    do2Control(f);
    return f;
}

Family vx3()
{
    constexpr auto w = &GenericAmp::ampLumbraVX3;
    using W = LumbraVX3;
    Family f = lowerCaseFamily<w>(typeVX3);
    f.exchangeConfig = exchange<w, &W::get_config, &W::set_config>;
    f.exchangeParams = exchange<w, &W::get_params, &W::set_params>;
    // The test tone and EEPROM calls are added here because lowerCaseFamily leaves them out for
    // the VX library's rows.
    f.testTone = call<w, &W::TestTone>;
    f.eepromData = call<w, &W::GetEEPROMData>;
    addConfigTubeTip<w, &W::detect>(f);
    f.configDefaults = &GenericAmp::setConfigDefaultsVX3;
    f.programDefaults = &GenericAmp::setProgramDefaultsVX3;
    addLayouts(f, configrecordlayouts::vx3, paramrecordlayouts::vx3, tuningarraylinks::fourChannels);
    vx3Control(f);
    return f;
}

Family brisko()
{
    constexpr auto w = &GenericAmp::ampBrisko;
    using W = Brisko;
    Family f{typeBrisko};
    addRecords<w>(f);
    addPages<w>(f);
    addLink<w>(f);
    addTests<w>(f);
    addValidation<w>(f);
    addResponses<w>(f);
    addIntResponses<w>(f);
    // Assigned after the helpers, so these choices stand even if a helper has filled the same
    // field.
    f.load = loadAfterVcStart<w>;
    f.lock = callBare<w, &W::Lock>;
    f.audioOn = callBare<w, &W::Audio_on>;
    f.initialize = initializeLibraries;
    f.writeModelId = writeModelIdToConfig;
    addConfigTubeTip<w, &W::Detect>(f);
    f.configDefaults = &GenericAmp::setConfigDefaultsBrisko;
    f.programDefaults = &GenericAmp::setProgramDefaultsBrisko;
    addLayouts(f, configrecordlayouts::brisko, paramrecordlayouts::brisko, tuningarraylinks::fourChannels);
    briskoControl(f);
    return f;
}

// Halcyra450 reads the whole instrument and has no test calls.
Family halcyra450()
{
    constexpr auto w = &GenericAmp::ampHalcyra450;
    using W = Halcyra450;
    Family f{typeHalcyra450};
    addRecords<w>(f);
    addLink<w>(f);
    addResponses<w>(f);
    f.read = callBare<w, &W::Read>;
    // Takes the page alone: unlike Brisko and Cadmo, this family sends no volume start position
    // before loading.
    f.load = [](GenericAmp &amp, short page, bool) { return amp.ampHalcyra450.Load(page); };
    f.lock = callBare<w, &W::Lock>;
    f.audioOn = call<w, &W::Audio_on>;
    f.setProgram = call<w, &W::SetProgram>;
    f.initialize = initializeLibraries;
    f.writeModelId = writeModelIdToConfig;
    addConfigTubeTip<w, &W::Detect>(f);
    f.configDefaults = &GenericAmp::setConfigDefaultsHalcyra450;
    f.programDefaults = &GenericAmp::setProgramDefaultsHalcyra450;
    addLayouts(f, configrecordlayouts::halcyra450, paramrecordlayouts::halcyra450,
               tuningarraylinks::halcyra450);
    halcyra450Control(f);
    return f;
}

Family cadmo(int ampType)
{
    constexpr auto w = &GenericAmp::ampCadmo;
    Family f = standardFamily<w, &GenericAmp::setConfigDefaultsCadmo,
                              &GenericAmp::setProgramDefaultsCadmo>(ampType);
    addValidation<w>(f);
    // Replaces what the standard row may have put here, so this line and the next have to stay
    // behind standardFamily.
    f.load = loadAfterVcStart<w>;
    f.setProgram = call<w, &Cadmo::SetProgram>;
    f.resetDataLog = [](GenericAmp &amp) { return amp.ampCadmo.Reset_DataLog(recordVersion); };
    addLayouts(f, configrecordlayouts::cadmo, paramrecordlayouts::eightChannels, tuningarraylinks::cadmo);
    f.readDataLog = readCadmoDataLog;
    f.factoryFile = &GenericAmp::openCadmoMiravoPgmFile;
    // Every type code other than typeCadmo gets the Cadmo4 control rows, so a further code for
    // this library would need its own case.
    if (ampType == typeCadmo)
        cadmoControl(f);
    else
        cadmo4Control(f);
    return f;
}

} // namespace familyrows
