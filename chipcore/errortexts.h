#ifndef CHIPCORE_ERRORTEXTS_H
#define CHIPCORE_ERRORTEXTS_H

#include <cstdint>
#include <map>
#include <string>

// The worded result codes that a driver's error queue shows. Codes without a
// text are worded as unknown errors.
std::map<int16_t, std::string> errorTexts();

#endif
