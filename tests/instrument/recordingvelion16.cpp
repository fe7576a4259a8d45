/*
 * Copies the dictionaries written to the fake object into plain maps that a test can compare, and
 * counts the writes.
 */
#include "tests/instrument/recordingvelion16.h"

#include "platform/com/comptr.h"
#include "platform/com/dispatch.h"

short RecordingVelion16::SetParams(ProgramsDictionary *mapParams)
{
    ++writes;
    // Only the latest write is kept; a null dictionary still counts as a write and leaves the
    // record empty.
    written.clear();
    for (int program = 0; mapParams && program < 8; ++program) {
        if (!mapParams->Contains(program))
            continue;
        const com::Outcome outcome = com::invoke(mapParams, "Item", { program });
        const auto params = com::adoptResult<ParamsDictionary>(outcome.value);
        if (params)
            written[program] = params->toSortedDictionary();
    }
    return answer;
}

ParamsDictionary *RecordingVelion16::GetConfig() const
{
    // Each call builds a new dictionary, so changes made to it do not reach config.
    auto *dictionary = new ParamsDictionary;
    for (const auto &entry : config)
        dictionary->Add(entry.first, entry.second);
    return dictionary;
}

short RecordingVelion16::SetConfig(ParamsDictionary *mapConfig)
{
    ++writes;
    writtenConfig = mapConfig ? mapConfig->toSortedDictionary() : QMap<QString, int>();
    return answer;
}
