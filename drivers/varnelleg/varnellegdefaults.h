#ifndef DRIVERS_VARNELLEG_VARNELLEGDEFAULTS_H
#define DRIVERS_VARNELLEG_VARNELLEGDEFAULTS_H

#include <cstdint>

// The records an Initialize starts both ears from.
namespace varnelleg
{

constexpr int32_t defaultSaturation = 883883;

// Programs 0 to 3 and the configuration of both ears to the factory values,
// platform id 19, the default saturation, and the model's tables and default
// responses. Programs 4 to 9 keep what they held.
void setDefaultImages();

} // namespace varnelleg

#endif
