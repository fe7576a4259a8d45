// A stand-in for one family driver library, made from the wrapper's own table:
// it exports every entry that the wrapper binds. FAKE_HEADER and FAKE_TABLE name
// the wrapper header and its table.
#include FAKE_HEADER

#include "platform/export.h"
#include "tests/instrument/fakedriver.h"

#define FAKE_ENTRY(method, entry, params, args, record)                                            \
    extern "C" KRT_EXPORT int16_t entry params                                                     \
    {                                                                                              \
        return fakedriver::answered<int16_t>(#entry) args;                                         \
    }
#define FAKE_ENTRY_S(type, method, entry, params, args)                                            \
    extern "C" KRT_EXPORT type entry params                                                        \
    {                                                                                              \
        return fakedriver::answered<type>(#entry) args;                                            \
    }

FAKE_TABLE(FAKE_ENTRY, FAKE_ENTRY_S)
