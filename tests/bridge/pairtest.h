#ifndef TESTS_BRIDGE_PAIRTEST_H
#define TESTS_BRIDGE_PAIRTEST_H

#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/com/comptr.h"
#include "platform/com/dispatch.h"

// A pair of one family's class, reached the way the fitting program reaches it:
// by member name. Waits run on a manual clock; the pair is disposed at the end.
template <typename Pair> class PairTest : public ::testing::Test
{
protected:
    void SetUp() override { platform::setClock(&clock); }
    void TearDown() override
    {
        pair->Dispose();
        platform::setClock(nullptr);
    }

    com::Outcome call(const char *member, const QVariantList &arguments = {})
    {
        return com::invoke(pair.get(), member, arguments);
    }
    short result(const char *member, const QVariantList &arguments = {})
    {
        const com::Outcome outcome = call(member, arguments);
        EXPECT_TRUE(outcome.ok()) << member << ": " << outcome.description.toStdString();
        return short(outcome.value.toInt());
    }
    template <typename T> com::Ptr<T> object(const char *member, const QVariantList &arguments = {})
    {
        const com::Outcome outcome = call(member, arguments);
        EXPECT_TRUE(outcome.ok()) << member << ": " << outcome.description.toStdString();
        return com::adoptResult<T>(outcome.value);
    }

    platform::ManualClock clock;
    com::Ptr<Pair> pair = com::Ptr<Pair>::adopt(new Pair);
};

#endif
