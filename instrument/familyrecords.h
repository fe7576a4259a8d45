#ifndef INSTRUMENT_FAMILYRECORDS_H
#define INSTRUMENT_FAMILYRECORDS_H

class GenericAmp;

// What differs per family in moving its fixed-size records: which wrapper of
// the slot and which of its read and write entries. One table answers it for
// the configuration and the parameter records.
namespace familyrecords {

// The family driver's configuration record into (toDriver false) or out of
// the buffer; -2 for a family without one.
short exchangeConfig(GenericAmp &amp, void *record, bool toDriver);
// The same for the parameter record.
short exchangeParams(GenericAmp &amp, void *record, bool toDriver);

} // namespace familyrecords

#endif
