#ifndef TESTS_FITTING_CORRECTIONFIXTURE_H
#define TESTS_FITTING_CORRECTIONFIXTURE_H

#include <ostream>

#include <QMap>
#include <QStringList>

#include "fitting/environmentcorrection.h"
#include "fitting/environmentnames.h"
#include "tests/fitting/fakeprogramparameters.h"
#include "tests/fitting/fittingfixture.h"

// One environmental correction of one family: program 2 starts with the given
// values, gets the environment's correction, and then holds the expected values
// with the store's clamp records in this order.
struct PresetCase {
    int type;
    int code;
    QMap<QString, int> start;
    QMap<QString, int> expected;
    QStringList clamps;
};

inline void PrintTo(const PresetCase &c, std::ostream *out)
{
    *out << "type " << c.type << ", code " << c.code;
    for (auto entry = c.start.cbegin(); entry != c.start.cend(); ++entry)
        *out << ", " << entry.key().toStdString() << " " << entry.value();
}

// A case that starts from a family's fitted values with one of them changed and
// checks that one.
inline PresetCase oneValue(int type, int code, QMap<QString, int> fitted, const QString &key,
    int start, int expected, const QStringList &clamps = {})
{
    fitted.insert(key, start);
    return PresetCase { type, code, fitted, { { key, expected } }, clamps };
}

class CorrectionTest : public FittingTest
{
protected:
    static constexpr int corrected = 2;

    void SetUp() override
    {
        FittingTest::SetUp();
        EnvironmentNames::buildEnvironmentMap(environments);
    }

    void correct(int type, int code, const QMap<QString, int> &start)
    {
        store.type = type;
        for (int p = 0; p < 5; ++p)
            store.program(p) = start;
        store.forget();
        EnvironmentCorrection(store, environments).Apply_Enviromental_Correction(corrected, code);
    }

    // Runs every case; the other programs keep their start values.
    void expectCases(const QVector<PresetCase> &cases)
    {
        for (const PresetCase &c : cases) {
            SCOPED_TRACE(::testing::PrintToString(c));
            correct(c.type, c.code, c.start);
            for (auto entry = c.expected.cbegin(); entry != c.expected.cend(); ++entry)
                EXPECT_EQ(store.program(corrected).value(entry.key(), -2), entry.value())
                    << entry.key().toStdString();
            EXPECT_EQ(store.clamps, c.clamps);
            for (int p : { 0, 1, 3, 4 })
                EXPECT_EQ(store.maps[p][c.type], c.start) << "program " << p;
        }
    }

    // The writes of program 2 without the program number.
    QStringList correctedWrites() const
    {
        QStringList writes;
        for (const QString &write : store.writes)
            writes << write.mid(write.indexOf(':') + 1);
        return writes;
    }

    FakeProgramParameters store;
    QMap<QString, int> environments;
};

#endif
