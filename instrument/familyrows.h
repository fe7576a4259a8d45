#ifndef INSTRUMENT_FAMILYROWS_H
#define INSTRUMENT_FAMILYROWS_H

#include <type_traits>
#include <utility>

#include "instrument/family.h"
#include "instrument/genericamp.h"
#include "instrument/recordexchange.h"

// The rows of the family table and the shapes their operations share.
namespace familyrows {

// A fixed-size record between the buffer and the wrapper's read or write.
template <auto wrapper, auto read, auto write> short exchange(GenericAmp &amp, void *record, bool toDriver)
{
    return exchangeRecord(amp.*wrapper, read, write, record, toDriver);
}

// The wrapper method with the operation's arguments as they stand.
template <auto wrapper, auto method, typename... Args> short call(GenericAmp &amp, Args... args)
{
    return ((amp.*wrapper).*method)(args...);
}

// The wrapper method that takes none of the operation's arguments.
template <auto wrapper, auto method, typename... Args> short callBare(GenericAmp &amp, Args...)
{
    return ((amp.*wrapper).*method)();
}

// A program switch: with audio on by the one method, without by the other.
template <auto wrapper, auto withAudio, auto withoutAudio>
short selectProgram(GenericAmp &amp, short program, bool audioOn)
{
    auto &driver = amp.*wrapper;
    return audioOn ? (driver.*withAudio)(program) : (driver.*withoutAudio)(program);
}

// The wrapper class of a slot member.
template <auto wrapper>
using WrapperOf = std::remove_reference_t<decltype(std::declval<GenericAmp &>().*wrapper)>;

// The blocks of operations that the wrappers with the library's own
// capitalised names (Brisko to Velion8) answer alike: the fixed-size records,
template <auto w> void addRecords(Family &f)
{
    using W = WrapperOf<w>;
    f.exchangeConfig = exchange<w, &W::Get_config, &W::Set_config>;
    f.exchangeParams = exchange<w, &W::Get_params, &W::Set_params>;
}

// a page read and write,
template <auto w> void addPages(Family &f)
{
    using W = WrapperOf<w>;
    f.read = call<w, &W::Read>;
    f.load = [](GenericAmp &amp, short page, bool) { return (amp.*w).Load(page); };
}

// the link, the program switch and mute,
template <auto w> void addLink(Family &f)
{
    using W = WrapperOf<w>;
    f.connected = call<w, &W::Connected>;
    f.setRLChannel = call<w, &W::Set_RL_channel>;
    f.getRLChannel = call<w, &W::Get_RL_channel>;
    f.getInterfaceType = call<w, &W::Get_interface_type>;
    f.setPlatformId = call<w, &W::Set_platform_id>;
    f.setActiveProgram = selectProgram<w, &W::Set_active_program, &W::SetProgram>;
    f.getActiveProgram = call<w, &W::Get_active_program>;
    f.mute = call<w, &W::Mute>;
}

// the test calls,
template <auto w> void addTests(Family &f)
{
    using W = WrapperOf<w>;
    f.lastInterfaceError = call<w, &W::Get_last_interface_error>;
    f.testTone = call<w, &W::TestTone>;
    f.eepromData = call<w, &W::GetEEPROMData>;
    f.setToTest = call<w, &W::SetToTest>;
}

// and the validation tones.
template <auto w> void addValidation(Family &f)
{
    using W = WrapperOf<w>;
    f.setValidationMode = call<w, &W::SetValidationMode>;
    f.playTone = call<w, &W::PlayTone>;
}

// A family of all those blocks that locks whole and switches sound on for a
// program.
template <auto w> Family standardFamily(int ampType)
{
    using W = WrapperOf<w>;
    Family f{ampType};
    addRecords<w>(f);
    addPages<w>(f);
    addLink<w>(f);
    addTests<w>(f);
    f.lock = callBare<w, &W::Lock>;
    f.audioOn = call<w, &W::Audio_on>;
    return f;
}

// One row per family code.
Family vo1();
Family do2(int ampType);
Family vx3();
Family brisko();
Family halcyra450();
Family cadmo(int ampType);
Family varnellEg();
Family velion4();
Family velion6();
Family velion8();
Family velion16();
Family calder();

} // namespace familyrows

#endif
