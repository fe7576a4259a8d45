#ifndef DRIVERS_HALCYRA450_HALCYRA450DEFAULTS_H
#define DRIVERS_HALCYRA450_HALCYRA450DEFAULTS_H

namespace halcyra450
{

// Both ears' factory records (all five programs), gain ceilings 0, platform 8,
// and the model's tables and default responses; run by every InitializeDriver.
void setDefaultImages();

} // namespace halcyra450

#endif
