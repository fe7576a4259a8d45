/*
 * Builds the twelve key strings on the first call and afterwards returns references into that one
 * table.
 */
#include "chipcore/bandkeys.h"

#include <vector>

namespace bandkeys
{

const std::string &gain(int band)
{
    static const std::vector<std::string> names = [] {
        std::vector<std::string> keys;
        for (int n = 1; n <= 12; ++n)
            keys.push_back("BEQ" + std::to_string(n) + "_gain");
        return keys;
    }();
    // Band 0 gives BEQ1_gain; at() throws std::out_of_range outside 0 to 11.
    return names.at(band);
}

} // namespace bandkeys
