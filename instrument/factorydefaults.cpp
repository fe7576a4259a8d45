/*
 * Builds lists of keys and integers and feeds them one by one to a GenericAmp's setters. The lists
 * come from entries or run, and the set functions differ in the setter they call and the form the
 * number takes. Both program setters select the program before they store anything.
 */
#include "instrument/factorydefaults.h"

#include "instrument/genericamp.h"

namespace factorydefaults
{

Entries entries(std::initializer_list<std::pair<const char *, int>> pairs)
{
    Entries list;
    for (const auto &pair : pairs)
        list.append({ QString::fromLatin1(pair.first), pair.second });
    return list;
}

Entries run(const char *prefix, int first, int last, const char *suffix, int value)
{
    Entries list;
    for (int n = first; n <= last; ++n)
        list.append(
            { QString::fromLatin1(prefix) + QString::number(n) + QString::fromLatin1(suffix),
                value });
    return list;
}

void setConfigTexts(GenericAmp &amp, const Entries &list)
{
    for (const Entry &entry : list)
        amp.set_a_config(entry.key, QString::number(entry.value));
}

void setConfigShorts(GenericAmp &amp, const Entries &list)
{
    // The cast narrows, so values must fit a short.
    for (const Entry &entry : list)
        amp.set_a_config_short(entry.key, short(entry.value));
}

void setProgramTexts(GenericAmp &amp, int program, const Entries &list)
{
    // Must come first, since set_current_param_text is given no program number.
    amp.selectProgram(program, false);
    for (const Entry &entry : list)
        amp.set_current_param_text(entry.key, QString::number(entry.value));
    amp.set_current_param("EnvMod", -1);
}

void setProgramValues(GenericAmp &amp, int program, const Entries &list)
{
    amp.selectProgram(program, false);
    for (const Entry &entry : list)
        amp.set_a_param(short(program), entry.key, entry.value);
    amp.set_a_param(short(program), "EnvMod", -1);
}

void setVcStartupFromLibrary(GenericAmp &amp)
{
    // A library that is absent or fails may leave the position unwritten.
    short position = 0;
    // A non-zero result discards whatever the call wrote, so a failed read stores 0.
    if (amp.GetVC_Start(&position) != 0)
        position = 0;
    amp.set_a_config_short("VC_Startup", position);
}

} // namespace factorydefaults
