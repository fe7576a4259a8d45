#ifndef DRIVERS_VELION6_VELION6MODES_H
#define DRIVERS_VELION6_VELION6MODES_H

#include <cstdint>

#include "drivers/velion6/velion6state.h"

// The two views callers exchange an ear's programs in: Classic (thresholds,
// ratio codes and MPOs, the band gains carrying all the gain) and HighLowGain
// (the gains at the threshold and at the reference level, the ratio following
// from them). The internal record stays the one the image, the model and the
// fit read.
namespace velion6
{

void paramsToClassic(EarState &ear);
void classicToParams(EarState &ear);
void paramsToHighLow(EarState &ear);
// Also writes the ratios it computes back into the view.
void highLowToParams(EarState &ear);

// After the programs were read: both views rebuilt and checked, each check's
// result kept for that mode's next Get.
void refreshViewsAfterRead(EarState &ear);
// After a fit of the internal record: both views rebuilt and checked, then the
// record taken back from the view of the current mode.
void settleFittedParams(EarState &ear);

int16_t getClassic(int16_t version, Velion6_ParamsClassic *params);
int16_t getHighLow(int16_t version, Velion6_ParamsHighLowGain *params);
int16_t setClassic(int16_t version, Velion6_ParamsClassic *params);
int16_t setHighLow(int16_t version, Velion6_ParamsHighLowGain *params);

} // namespace velion6

#endif
