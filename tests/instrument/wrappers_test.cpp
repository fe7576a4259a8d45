#include <memory>

#include "instrument/brisko.h"
#include "instrument/cadmo.h"
#include "instrument/calder.h"
#include "instrument/halcyra.h"
#include "instrument/halcyra450.h"
#include "instrument/lumbravx3.h"
#include "instrument/tarn.h"
#include "instrument/tarnnr.h"
#include "instrument/varnelleg.h"
#include "instrument/velion4.h"
#include "instrument/velion6.h"
#include "instrument/velion8.h"
#include "instrument/vx.h"
#include "platform/programfolder.h"
#include "tests/instrument/fakecalls.h"
#include "tests/instrument/wrapperfixture.h"

namespace
{

// The values every swept method is called with, and how a record shows them.
alignas(8) char sweepRecord[4096];

template <typename T> T sample()
{
    if constexpr (std::is_pointer_v<T>)
        return reinterpret_cast<T>(sweepRecord);
    else if constexpr (std::is_same_v<T, float>)
        return 2.5f;
    else if constexpr (std::is_same_v<T, bool>)
        return true;
    else if constexpr (std::is_same_v<T, int32_t>)
        return 70000;
    else
        return 7;
}

template <typename T> QString sampleEcho()
{
    if constexpr (std::is_same_v<T, float>)
        return "2.5";
    else if constexpr (std::is_same_v<T, int32_t>)
        return "70000";
    else
        return "7";
}

template <typename First, typename... Rest> QString firstEcho()
{
    return sampleEcho<First>();
}

// Every table method of one wrapper class, once with its fake library and
// once with no library: the entry is called once with the arguments unchanged
// and its result is handed back and logged; without the library the answer is
// -2, no call, and only the null record if the method has one.
template <typename W> class Sweeper
{
public:
    explicit Sweeper(WrapperTest &test)
        : test(test)
    {
        present = std::make_unique<W>();
        platform::setProgramFolder(NO_PROGRAM_DIR);
        absent = std::make_unique<W>();
        platform::setProgramFolder(FAKE_PROGRAM_DIR);
        WrapperTest::clearRecords();
    }

    template <typename... P>
    void check(const char *entry, const wrappercall::Record &record, short (W::*method)(P...))
    {
        QString echo;
        if constexpr (sizeof...(P) > 0)
            echo = firstEcho<P...>();
        test.answer(-1, 3);
        EXPECT_EQ(((*present).*method)(sample<P>()...), -1) << entry;
        EXPECT_EQ(test.takeCalls(), fakecalls::call(entry, sample<P>()...)) << entry;
        expectRecord(record.file, QString(record.text).replace("%1", echo) + "-1", entry);

        EXPECT_EQ(((*absent).*method)(sample<P>()...), -2) << entry;
        EXPECT_EQ(test.takeCalls(), "") << entry;
        expectRecord(record.nullText ? record.file : nullptr,
            QString(record.nullText).replace("%1", echo), entry);
    }

private:
    static void expectRecord(const char *file, const QString &text, const char *entry)
    {
        for (const char *log : { "hardware_access.log", "s_access.log" }) {
            const QString expected = file && QString(file) == log ? "|" + text : QString();
            EXPECT_EQ(WrapperTest::takeRecords(log), expected) << entry << " in " << log;
        }
    }

    WrapperTest &test;
    std::unique_ptr<W> present;
    std::unique_ptr<W> absent;
};

} // namespace

#define SWEEP_ROW(method, entry, params, args, record)                                             \
    sweeper.check(#entry, wrappercall::Record { KRT_UNPAREN record }, &Swept::method);

#define SWEEP_TEST(Class, baseName, TABLE)                                                         \
    TEST_F(WrapperTest, Class##MethodsCallTheirEntryOnceAndLogTheResult)                           \
    {                                                                                              \
        using Swept = Class;                                                                       \
        useFake(baseName);                                                                         \
        Sweeper<Swept> sweeper(*this);                                                             \
        TABLE(SWEEP_ROW, KRT_WRAPPER_NONE)                                                         \
    }

SWEEP_TEST(Cadmo, "Cadmo", KRT_CADMO_ENTRIES)
SWEEP_TEST(VX, "VXdriver", KRT_VX_ENTRIES)
SWEEP_TEST(Brisko, "Brisko", KRT_BRISKO_ENTRIES)
SWEEP_TEST(Halcyra, "Halcyra", KRT_HALCYRA_ENTRIES)
SWEEP_TEST(Tarn, "Tarn", KRT_TARN_ENTRIES)
SWEEP_TEST(TarnNR, "TarnNR", KRT_TARNNR_ENTRIES)
SWEEP_TEST(Varnell_EG, "VarnellEG", KRT_VARNELL_EG_ENTRIES)
SWEEP_TEST(LumbraVX3, "LumbraVX3", KRT_LUMBRAVX3_ENTRIES)
SWEEP_TEST(Calder, "Calder", KRT_CALDER_ENTRIES)
SWEEP_TEST(Halcyra450, "Halcyra450", KRT_HALCYRA450_ENTRIES)
SWEEP_TEST(Velion6, "Velion6", KRT_VELION6_ENTRIES)
SWEEP_TEST(Velion4, "Velion4", KRT_VELION4_ENTRIES)
SWEEP_TEST(Velion8, "Velion8", KRT_VELION8_ENTRIES)
