#ifndef FITTING_VELIONAUTOFIT_H
#define FITTING_VELIONAUTOFIT_H

#include <cstdint>

class FittingSlot;

// The Velion4, Velion6 and Velion8 branches of the automatic fit. Each family's
// records header defines the shared detection record in its own way, so each
// branch is compiled apart from the others.
namespace velionautofit
{

[[nodiscard]] int velion4Nl2(FittingSlot &slot, int16_t datversion);
[[nodiscard]] int velion4Own(FittingSlot &slot, int16_t datversion);
[[nodiscard]] int velion6Nl2(FittingSlot &slot, int16_t datversion);
[[nodiscard]] int velion6Own(FittingSlot &slot, int16_t datversion);
[[nodiscard]] int velion8Nl2(FittingSlot &slot, int16_t earMold);
[[nodiscard]] int velion8Own(FittingSlot &slot, int16_t datversion);

} // namespace velionautofit

#endif
