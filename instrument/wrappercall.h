#ifndef INSTRUMENT_WRAPPERCALL_H
#define INSTRUMENT_WRAPPERCALL_H

#include <cstdint>
#include <type_traits>

#include <QString>

#include "instrument/slotresult.h"

// The one shape of a family wrapper method: an unbound entry answers -2 without
// a call; a bound entry is called with the arguments unchanged and its 16-bit
// result is logged and handed back.
namespace wrappercall
{

// How a method logs. "%1" in a text stands for the method's first argument.
struct Record {
    const char *text; // written before the result
    const char *nullText = nullptr; // the whole record of an unbound entry; none when null
    const char *file = "hardware_access.log"; // null: the method writes no record
};

template <typename T> QString argumentText(T value)
{
    if constexpr (std::is_floating_point_v<T>)
        return QString::number(static_cast<double>(value), 'g', 6);
    else if constexpr (std::is_integral_v<T>)
        return QString::number(value);
    else
        return QString();
}

inline QString firstArgument()
{
    return QString();
}

template <typename First, typename... Rest> QString firstArgument(First first, Rest...)
{
    return argumentText(first);
}

// Writes one record of the file: the text with its argument, then the result.
void write(const char *file, const char *text, const QString &argument, short result);
// Writes one record that holds only the text with its argument.
void write(const char *file, const char *text, const QString &argument);

template <typename... Params, typename... Args>
[[nodiscard]] short call(int16_t (*entry)(Params...), const Record &record, Args... args)
{
    if (!entry) {
        if (record.nullText && record.file)
            write(record.file, record.nullText, firstArgument(args...));
        return slotNotBound;
    }
    const short result = entry(args...);
    if (record.file)
        write(record.file, record.text, firstArgument(args...), result);
    return result;
}

// The call as a function of the method's arguments.
template <typename Entry> auto bound(Entry entry, Record record)
{
    return [entry, record](auto... args) { return call(entry, record, args...); };
}

} // namespace wrappercall

#endif
