/*
 * Builds new COM dictionaries from the stored programs and status at each call, so later changes
 * to one leave the fake's own values alone.
 */
#include "tests/instrument/fakevelion16.h"

#include "platform/com/comptr.h"

namespace
{

ParamsDictionary *dictionaryOf(const FakeVelion16::Program &entries)
{
    auto *params = new ParamsDictionary;
    for (const auto &entry : entries)
        params->Add(entry.first, entry.second);
    return params;
}

} // namespace

ProgramsDictionary *FakeVelion16::GetParams() const
{
    auto dictionary = com::Ptr<ProgramsDictionary>::adopt(new ProgramsDictionary);
    for (auto program = programs.constBegin(); program != programs.constEnd(); ++program) {
        const auto params = com::Ptr<ParamsDictionary>::adopt(dictionaryOf(program.value()));
        dictionary->Add(program.key(), params.get());
    }
    // Passes the reference on to the caller; without detach, the Ptr would release the dictionary
    // on return.
    return dictionary.detach();
}

ParamsDictionary *FakeVelion16::GetStatus() const
{
    return dictionaryOf(status);
}

short FakeVelion16::SetRLChannel(short)
{
    return 0;
}
