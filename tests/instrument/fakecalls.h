#ifndef TESTS_INSTRUMENT_FAKECALLS_H
#define TESTS_INSTRUMENT_FAKECALLS_H

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <type_traits>

// How a fake driver library writes the arguments it received, so that a test
// can build the same text for what it passed.
namespace fakecalls
{

template <typename T> std::string text(T value)
{
    char buffer[64];
    if constexpr (std::is_same_v<T, bool>)
        return value ? "true" : "false";
    else if constexpr (std::is_floating_point_v<T>)
        std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(value));
    else if constexpr (std::is_pointer_v<T>)
        std::snprintf(buffer, sizeof buffer, "@%p", static_cast<const void *>(value));
    else
        std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(value));
    return buffer;
}

inline std::string text(const char *value)
{
    return std::string("\"") + value + "\"";
}

inline std::string text(std::nullptr_t)
{
    return text(static_cast<const void *>(nullptr));
}

// "Entry(a,b,c);"
template <typename... Args> std::string call(const char *entry, Args... args)
{
    std::string list;
    for (const std::string &argument : std::initializer_list<std::string> { text(args)... })
        list += (list.empty() ? "" : ",") + argument;
    return std::string(entry) + "(" + list + ");";
}

} // namespace fakecalls

#endif
