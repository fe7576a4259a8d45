#ifndef CHIPCORE_MODELLER_H
#define CHIPCORE_MODELLER_H

#include <cstdint>

#include "chipcore/drivertypes.h"
#include "platform/export.h"

// The acoustic model of one chip family: from copies of a driver's maps and its
// inputs it computes the 65-point response of the active program, and it fits
// program values to a target the driver has copied into the concrete modeller.
// The maps are not kept in step with the driver; the driver hands them in before
// every computation or fit and takes them back after a fit.
class KRT_EXPORT Modeller
{
public:
    Modeller();
    virtual ~Modeller();

    // Computes the active program's response at the input level (dB SPL) into the
    // response member and returns its address.
    virtual float *getFRArray(int32_t inputLevel) = 0;
    // Keeps the inputs for the next computation; the platform identifier goes into
    // the base member.
    virtual void setInputs(const float *micResponse, const float *recResponse,
        int32_t activeProgram, float recSaturation, int32_t platformId)
        = 0;
    virtual void loadModelParameters() = 0;
    virtual void autoFit(int32_t platformId, int32_t manfId) = 0;

    void setConfigAndParams(ParamsMap config, ProgramsMap programs);
    void setMda(ParamsMap mda);
    ParamsMap getConfig() const;
    ProgramsMap getParams() const;

    // The frequency of every point, in single precision: 198.425 Hz multiplied by
    // 2^(1/12) once per point.
    static FrArray frequencies();

protected:
    FrArray response_ {};
    int16_t platformId_ = 0;
    ParamsMap mda_;
    ParamsMap config_;
    ProgramsMap programs_;
};

#endif
