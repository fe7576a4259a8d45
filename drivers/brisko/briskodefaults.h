#ifndef DRIVERS_BRISKO_BRISKODEFAULTS_H
#define DRIVERS_BRISKO_BRISKODEFAULTS_H

namespace brisko
{

// The selected ear's factory state, run first by every Initialize: programs 0
// to 3 of the parameters (program 4 stays), a cleared configuration carrying
// the platform word, the platform id and the default responses. The other ear
// keeps its records.
void setDefaultImages();

} // namespace brisko

#endif
