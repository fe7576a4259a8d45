#ifndef TESTS_FITTING_FITTINGFIXTURE_H
#define TESTS_FITTING_FITTINGFIXTURE_H

#include <initializer_list>
#include <ostream>
#include <vector>

#include <QStringList>
#include <gtest/gtest.h>

#include "platform/sharedlibrary.h"
#include "tests/fitting/fakefittingslot.h"
#include "tests/support/caseworkfolder.h"

// Runs each test in a scratch working folder with logging on, with a fake slot
// whose program folder holds the NAL-NL2 stand-in. The fixture keeps the
// stand-in loaded, so what a test scripts outlives the bindings.
// Texts print as texts in the failure messages.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

class FittingTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The records of a log file without their time stamps; the file is removed.
    static QStringList takeRecords(const QString &file);
    // The calls the stand-in received, one "name(arguments)" each, without the
    // version question every binding asks; forgotten then.
    QStringList takeNl2Calls();
    // Only the names of calls.
    static QStringList callNames(const QStringList &calls);
    void scriptOutput(const char *function, const std::vector<double> &values);
    void scriptResult(const char *function, int result);
    // The audiogram of one ear from its 13 values.
    void setAudiogram(int (&row)[13], std::initializer_list<int> values);

    FakeFittingSlot slot;
    platform::SharedLibrary standIn;

private:
    CaseWorkFolder work;
    QString folder = QString::fromStdString(work.path());
};

#endif
