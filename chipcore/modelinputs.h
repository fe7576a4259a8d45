#ifndef CHIPCORE_MODELINPUTS_H
#define CHIPCORE_MODELINPUTS_H

#include <cstdint>

// What a family's response model keeps of its driver between setInputs and its
// runs, besides the maps and the platform identifier: the microphone and receiver
// responses (the driver's own 65-point arrays in dB, read at every run and never
// copied), the receiver saturation in microvolts rms and the program whose map
// the model reads.
struct ModelInputs {
    const float *mic = nullptr;
    const float *rec = nullptr;
    float recSaturation = 0;
    int16_t activeProgram = 0;

    void set(const float *micResponse, const float *recResponse, int32_t program, float saturation)
    {
        mic = micResponse;
        rec = recResponse;
        activeProgram = static_cast<int16_t>(program);
        recSaturation = saturation;
    }
};

#endif
