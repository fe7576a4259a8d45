#ifndef INSTRUMENT_PERMANENTWRITE_H
#define INSTRUMENT_PERMANENTWRITE_H

// Which of the two maps a permanent write sends into the family driver first.
enum class PermanentWriteOrder { ConfigurationFirst, ProgramsFirst };

#endif
