#ifndef INSTRUMENT_FAMILYLIBRARY_H
#define INSTRUMENT_FAMILYLIBRARY_H

class DriverLibrary;
class GenericAmp;

// The wrapper of the driver library that the slot's family calls; null for an
// empty slot and for the Velion16 family, which is driven through its COM
// object.
DriverLibrary *familyLibrary(GenericAmp &amp);

#endif
