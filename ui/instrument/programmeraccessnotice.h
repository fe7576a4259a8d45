#ifndef UI_INSTRUMENT_PROGRAMMERACCESSNOTICE_H
#define UI_INSTRUMENT_PROGRAMMERACCESSNOTICE_H

#include <QString>

// A programmer of the interface type that the system shows but that this user
// may not open: the device, the reason and what to do; empty otherwise.
QString programmerAccessNotice(int interfaceType);

#endif
