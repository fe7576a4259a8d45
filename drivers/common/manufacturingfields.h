#ifndef DRIVERS_COMMON_MANUFACTURINGFIELDS_H
#define DRIVERS_COMMON_MANUFACTURINGFIELDS_H

// The manufacturing fields of the libraries' records: MANF_ID, reserved1 to
// reserved3 and the ten 32-bit reserves MANF_reserve_1 to MANF_reserve_10, which
// the detect record and the configuration both hold under those names.
namespace drivercommon
{

constexpr int manfReserveFields = 10;

// MANF_reserve_(k + 1) of a record, k from 0 to 9.
template <typename Record> auto &manfReserveOf(Record &record, int k)
{
    decltype(&record.MANF_reserve_1) const fields[manfReserveFields] = {
        &record.MANF_reserve_1,
        &record.MANF_reserve_2,
        &record.MANF_reserve_3,
        &record.MANF_reserve_4,
        &record.MANF_reserve_5,
        &record.MANF_reserve_6,
        &record.MANF_reserve_7,
        &record.MANF_reserve_8,
        &record.MANF_reserve_9,
        &record.MANF_reserve_10,
    };
    return *fields[k];
}

// The configuration takes over the manufacturing area that detect read.
template <typename Detect, typename Config>
void takeManufacturingFields(const Detect &detect, Config &config)
{
    config.MANF_ID = detect.MANF_ID;
    config.reserved1 = detect.reserved1;
    config.reserved2 = detect.reserved2;
    config.reserved3 = detect.reserved3;
    for (int k = 0; k < manfReserveFields; ++k)
        manfReserveOf(config, k) = manfReserveOf(detect, k);
}

} // namespace drivercommon

#endif
