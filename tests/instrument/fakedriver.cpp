/*
 * Keeps the one State that the driver entries record into and the C functions below set, read and
 * reset.
 */
#include "tests/instrument/fakedriver.h"

#include "platform/export.h"

namespace fakedriver
{

State &state()
{
    static State shared;
    return shared;
}

} // namespace fakedriver

// The test's handle on the fake.
extern "C" {

KRT_EXPORT void fake_answer(int16_t result, int16_t out)
{
    fakedriver::state().result = result;
    fakedriver::state().out = out;
}

KRT_EXPORT void fake_fill(const char *bytes, int count)
{
    fakedriver::state().fill.assign(bytes, static_cast<size_t>(count));
}

KRT_EXPORT const char *fake_calls()
{
    // Valid only until the next recorded call or fake_clear changes the string.
    return fakedriver::state().calls.c_str();
}

KRT_EXPORT void fake_fail(const char *entry, int16_t result)
{
    fakedriver::state().failedEntry = entry;
    fakedriver::state().failedResult = result;
}

KRT_EXPORT void fake_received(char *bytes, int count)
{
    // Copies at most count bytes, fewer for a shorter record, with no terminating null.
    fakedriver::state().received.copy(bytes, static_cast<size_t>(count));
}

KRT_EXPORT void fake_clear()
{
    fakedriver::state() = fakedriver::State();
}
}
