#ifndef DRIVERS_COMMON_RANGEWALKS_H
#define DRIVERS_COMMON_RANGEWALKS_H

#include <cstdint>

#include "drivers/common/manufacturingfields.h"

// The range checks of the libraries whose tables name a record's members by
// index: fields[k] is member k, maximum(k) its highest value. A check says
// whether a value lies above its maximum; a hold brings such a value down to it
// and leaves every other value, negative ones too, as it is.
namespace drivercommon
{

// Fields 0 to count - 1 of programs 0 to programs - 1.
template <typename Params, typename Field, typename Maximum>
bool programsAboveMaxima(
    const Params &params, const Field *fields, int count, int programs, Maximum maximum)
{
    for (int k = 0; k < count; ++k) {
        for (int p = 0; p < programs; ++p) {
            if ((params.*fields[k])[p] > maximum(k))
                return true;
        }
    }
    return false;
}

template <typename Params, typename Field, typename Maximum>
void holdProgramsAtMaxima(
    Params &params, const Field *fields, int count, int programs, Maximum maximum)
{
    for (int k = 0; k < count; ++k) {
        for (int p = 0; p < programs; ++p) {
            int16_t &value = (params.*fields[k])[p];
            if (value > maximum(k))
                value = static_cast<int16_t>(maximum(k));
        }
    }
}

// Programs 0 to programs - 1 of fields 0 to count - 1 take setting(k).
template <typename Params, typename Field, typename Setting>
void setPrograms(Params &params, const Field *fields, int count, int programs, Setting setting)
{
    for (int k = 0; k < count; ++k) {
        for (int p = 0; p < programs; ++p)
            (params.*fields[k])[p] = static_cast<int16_t>(setting(k));
    }
}

// Fields 0 to count - 1 of a record.
template <typename Record, typename Field, typename Maximum>
bool fieldsAboveMaxima(const Record &record, const Field *fields, int count, Maximum maximum)
{
    for (int k = 0; k < count; ++k) {
        if (record.*fields[k] > maximum(k))
            return true;
    }
    return false;
}

template <typename Record, typename Field, typename Maximum>
void holdFieldsAtMaxima(Record &record, const Field *fields, int count, Maximum maximum)
{
    for (int k = 0; k < count; ++k) {
        int16_t &value = record.*fields[k];
        if (value > maximum(k))
            value = static_cast<int16_t>(maximum(k));
    }
}

// The ten manufacturing reserves of a record against one maximum.
template <typename Record> bool reservesAbove(const Record &record, int32_t maximum)
{
    for (int k = 0; k < manfReserveFields; ++k) {
        if (manfReserveOf(record, k) > maximum)
            return true;
    }
    return false;
}

template <typename Record> void holdReserves(Record &record, int32_t maximum)
{
    for (int k = 0; k < manfReserveFields; ++k) {
        if (manfReserveOf(record, k) > maximum)
            manfReserveOf(record, k) = maximum;
    }
}

} // namespace drivercommon

#endif
