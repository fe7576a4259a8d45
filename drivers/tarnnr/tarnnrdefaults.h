#ifndef DRIVERS_TARNNR_TARNNRDEFAULTS_H
#define DRIVERS_TARNNR_TARNNRDEFAULTS_H

namespace tarnnr
{

// Both ears' factory state: programs 0 to 3 of the parameter image, a cleared
// configuration carrying the platform word, the platform id, and the model's
// tables and default responses. Run first by every Initialize.
void initDefaults();

} // namespace tarnnr

#endif
