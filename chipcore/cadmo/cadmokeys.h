#ifndef CHIPCORE_CADMO_CADMOKEYS_H
#define CHIPCORE_CADMO_CADMOKEYS_H

#include <string>

// The names of the Cadmo program keys that come once per channel.
namespace cadmokeys
{

// C1_TK to C8_TK, C1_Ratio to C8_Ratio and C1_MPO to C8_MPO, for channel 0 to 7.
const std::string &threshold(int channel);
const std::string &ratio(int channel);
const std::string &outputLimit(int channel);

} // namespace cadmokeys

#endif
