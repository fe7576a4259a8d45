#ifndef TESTS_DRIVERS_TARNNR_MODELFIXTURE_H
#define TESTS_DRIVERS_TARNNR_MODELFIXTURE_H

#include <gtest/gtest.h>

#include "drivers/tarnnr/tarnnrdefaults.h"
#include "drivers/tarnnr/tarnnrmodel.h"
#include "drivers/tarnnr/tarnnrstate.h"

#include <array>

// The twelve band fields of a parameter image, band 1 first.
inline std::array<int16_t *, 12> bands(TarnNR_Params &params)
{
    return { params.BEQ1_gain, params.BEQ2_gain, params.BEQ3_gain, params.BEQ4_gain,
        params.BEQ5_gain, params.BEQ6_gain, params.BEQ7_gain, params.BEQ8_gain, params.BEQ9_gain,
        params.BEQ10_gain, params.BEQ11_gain, params.BEQ12_gain };
}

// Both ears at the factory state (programs 0 to 3 at the factory fitting:
// preamplifier 21 dB, ratio 1, knee 75 dB, 15 dB matrix attenuation, bands at
// -6 dB, limit 4 dB down; program 4 cleared), the left ear current.
class ModelFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tarnnr::LibraryState &s = tarnnr::state();
        s.currentChannel = 0;
        for (tarnnr::EarState &ear : s.ears) {
            ear.params = {};
            ear.activeProgram = 0;
            ear.vcMode = 0;
        }
        tarnnr::initDefaults();
    }

    static tarnnr::EarState &ear() { return tarnnr::state().currentEar(); }
    static TarnNR_Params &params() { return ear().params; }
    static TarnNR_Config &config() { return ear().config; }

    static TarnNR_Response response(int16_t level)
    {
        TarnNR_Response r {};
        EXPECT_EQ(tarnnr::getFrArray(level, &r), 0);
        return r;
    }

    static void setFlat(float (&values)[65], float value)
    {
        for (float &v : values)
            v = value;
    }
};

#endif
