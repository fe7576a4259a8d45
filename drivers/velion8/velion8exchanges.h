#ifndef DRIVERS_VELION8_VELION8EXCHANGES_H
#define DRIVERS_VELION8_VELION8EXCHANGES_H

#include <cstdint>

// The exchanges that build frames of their own rather than run over image
// blocks: the data log in five long frames, the tone and the test prompts.
namespace velion8
{

// Reads the five data-log frames into the selected ear's data log; a frame
// whose exchange fails keeps its part of the record. 6 when the slots do not add
// up to the checksum the instrument sent, else the result of the last frame.
int16_t readDatalogPages();
// One tone or prompt frame: 0 when the instrument acknowledges it, else 2.
int16_t playToneExchange(int16_t freq, int16_t level, int16_t duration);
int16_t testPromptExchange(int16_t numBeeps, int16_t prompt1, int16_t prompt2);

} // namespace velion8

#endif
