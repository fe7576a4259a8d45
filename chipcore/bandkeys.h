#ifndef CHIPCORE_BANDKEYS_H
#define CHIPCORE_BANDKEYS_H

#include <string>

// The program keys of the twelve equaliser bands, BEQ1_gain to BEQ12_gain.
namespace bandkeys
{

// The key of band 0 to 11.
const std::string &gain(int band);

} // namespace bandkeys

#endif
