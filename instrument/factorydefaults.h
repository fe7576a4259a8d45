#ifndef INSTRUMENT_FACTORYDEFAULTS_H
#define INSTRUMENT_FACTORYDEFAULTS_H

#include <initializer_list>
#include <utility>

#include <QString>
#include <QVector>

class GenericAmp;

// The factory defaults of the families as lists of keys and values, stored in
// list order through the parameter store's own setters.
namespace factorydefaults
{

struct Entry {
    QString key;
    int value;
};
using Entries = QVector<Entry>;

Entries entries(std::initializer_list<std::pair<const char *, int>> pairs);
// "prefix<first>suffix" to "prefix<last>suffix", each with the value.
Entries run(const char *prefix, int first, int last, const char *suffix, int value);

// Configuration values as decimal text (set_a_config).
void setConfigTexts(GenericAmp &amp, const Entries &list);
// Configuration values through the numeric setter (set_a_config_short).
void setConfigShorts(GenericAmp &amp, const Entries &list);
// A program's values: the program becomes the current one, its values go in as
// decimal text (set_current_param_text) and EnvMod -1 ends the list.
void setProgramTexts(GenericAmp &amp, int program, const Entries &list);
// The same with numbers through set_a_param on the program.
void setProgramValues(GenericAmp &amp, int program, const Entries &list);
// The volume-control start position that the family library reports, 0 when
// it reports none, stored as "VC_Startup".
void setVcStartupFromLibrary(GenericAmp &amp);

} // namespace factorydefaults

#endif
