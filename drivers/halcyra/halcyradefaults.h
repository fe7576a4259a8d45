#ifndef DRIVERS_HALCYRA_HALCYRADEFAULTS_H
#define DRIVERS_HALCYRA_HALCYRADEFAULTS_H

namespace halcyra
{

// Both ears' factory state: all five programs of the parameter image, a cleared
// configuration carrying the platform word, the own platform, and the model's
// tables and default responses. Run first by every Initialize.
void setDefaultImages();

} // namespace halcyra

#endif
