#ifndef TESTS_CHIPCORE_DRIVER_TESTMODELLER_H
#define TESTS_CHIPCORE_DRIVER_TESTMODELLER_H

#include "chipcore/modeller.h"

// A modeller that models nothing: every point of its response is without value.
class TestModeller : public Modeller
{
public:
    float *getFRArray(int32_t) override
    {
        response_.fill(frNoValue);
        return response_.data();
    }
    void setInputs(const float *, const float *, int32_t, float, int32_t platformId) override
    {
        platformId_ = static_cast<int16_t>(platformId);
    }
    void loadModelParameters() override { }
    void autoFit(int32_t, int32_t) override { }
};

#endif
