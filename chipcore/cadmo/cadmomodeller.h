#ifndef CHIPCORE_CADMO_CADMOMODELLER_H
#define CHIPCORE_CADMO_CADMOMODELLER_H

#include <cstdint>

#include "chipcore/cadmo/cadmofitsteps.h"
#include "chipcore/cadmo/cadmotargets.h"
#include "chipcore/modelinputs.h"
#include "chipcore/modeller.h"
#include "platform/export.h"

// The response model of the Cadmo chip: microphone with an optional directional
// term, preamplifier, eight compression channels C1 to C8 measuring the input
// through fixed windows, twelve overlapping equaliser bands, a fixed gain with
// matrix and volume-control attenuation, an output limit per channel tied to the
// receiver saturation, and the receiver response.
class KRT_EXPORT CadmoModeller : public Modeller
{
public:
    static constexpr int channelCount = 8;
    static constexpr int bandCount = 12;

    CadmoModeller();

    float *getFRArray(int32_t inputLevel) override;
    void setInputs(const float *micResponse, const float *recResponse, int32_t activeProgram,
        float recSaturation, int32_t platformId) override;
    void loadModelParameters() override;
    // Fits program 0 to the target set with setTarget; the driver has checked both
    // identifiers, the fit reads neither.
    void autoFit(int32_t platformId, int32_t manfId) override;
    // Fits program 0 to the target set with setTarget2; a non-zero earmold keeps
    // the low bands and channels C1, C2 out of the search.
    void autoFit2(int16_t earmold);

    void setTarget(const Cadmo_Target &target);
    void setTarget2(const Cadmo_Target2 &target);
    // The model's copy of the second target, with the values the fit prepared.
    const Cadmo_Target2 &target2() const { return target2_; }
    int16_t activeProgram() const { return inputs_.activeProgram; }

private:
    static constexpr int weightRowCount = channelCount + bandCount;

    CadmoFitSteps fitSteps();
    void buildWeights();
    void loadDirectional(ParamsMap &program);
    void loadVolumeControl();
    void driveInput(int16_t inputLevel, float *drive, float *channelSums) const;
    float directionalTerm(float frequency) const;
    void writeOutput(const float *gainCurve);

    int16_t bandGain_[bandCount] = {};
    Cadmo_Target target_ {};
    Cadmo_Target2 target2_ {};
    // Rows 0 to 7: the windows of channels C1 to C8; rows 8 to 19: the shapes of
    // bands BEQ1 to BEQ12.
    float weights_[weightRowCount][frPointCount] = {};
    float matrixGain_ = 0;
    float directionalDelay_ = 0;
    float portSpacing_ = 0;
    int16_t inputSelector_ = 0;
    float ratio_[channelCount] = {};
    int16_t threshold_[channelCount] = {};
    float vcAttenuation_ = 0;
    float preampGain_ = 0;
    int16_t outputLimit_[channelCount] = {};

    ModelInputs inputs_;
};

#endif
