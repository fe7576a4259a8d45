/*
 * Builds each family of key names once, on first use, and hands out references that stay valid for
 * the rest of the run.
 */
#include "chipcore/cadmo/cadmokeys.h"

#include <vector>

namespace cadmokeys
{

namespace
{

std::vector<std::string> numbered(const std::string &prefix, int count, const std::string &suffix)
{
    std::vector<std::string> names;
    for (int n = 1; n <= count; ++n)
        names.push_back(prefix + std::to_string(n) + suffix);
    return names;
}

} // namespace

const std::string &threshold(int channel)
{
    static const std::vector<std::string> names = numbered("C", 8, "_TK");
    // Index 0 is C1; at() throws std::out_of_range for a channel outside 0 to 7.
    return names.at(channel);
}

const std::string &ratio(int channel)
{
    static const std::vector<std::string> names = numbered("C", 8, "_Ratio");
    return names.at(channel);
}

const std::string &outputLimit(int channel)
{
    static const std::vector<std::string> names = numbered("C", 8, "_MPO");
    return names.at(channel);
}

} // namespace cadmokeys
