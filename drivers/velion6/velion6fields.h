#ifndef DRIVERS_VELION6_VELION6FIELDS_H
#define DRIVERS_VELION6_VELION6FIELDS_H

#include "drivers/velion6/velion6records.h"

// The per-program rows of the three parameter records, by band, by channel and
// in the order of the common fields, with the names the records spell them with.
// Each table exists for the records that hold its fields.
namespace velion6
{

constexpr int programCount = 5;
constexpr int bandRowCount = 12;
constexpr int channelRowCount = 6;
constexpr int commonRowCount = 17;

template <typename Record> using ShortRow = int16_t (Record::*)[programCount];
template <typename Record> using FloatRow = float (Record::*)[programCount];

// The channel of band k (0-based): bands 1 and 2 belong to channel 1.
constexpr int channelOfBand(int band)
{
    return band / 2;
}

#define VELION6_SIX(R, suffix)                                                                     \
    {                                                                                              \
        &R::C1_##suffix, &R::C2_##suffix, &R::C3_##suffix, &R::C4_##suffix, &R::C5_##suffix,       \
            &R::C6_##suffix                                                                        \
    }

template <typename R>
constexpr ShortRow<R> bandRows[bandRowCount] = { &R::BEQ1_gain, &R::BEQ2_gain, &R::BEQ3_gain,
    &R::BEQ4_gain, &R::BEQ5_gain, &R::BEQ6_gain, &R::BEQ7_gain, &R::BEQ8_gain, &R::BEQ9_gain,
    &R::BEQ10_gain, &R::BEQ11_gain, &R::BEQ12_gain };
template <typename R> constexpr ShortRow<R> expTkRows[channelRowCount] = VELION6_SIX(R, ExpTK);
template <typename R> constexpr ShortRow<R> mpoRows[channelRowCount] = VELION6_SIX(R, MPO);
template <typename R> constexpr ShortRow<R> tkRows[channelRowCount] = VELION6_SIX(R, TK);
template <typename R> constexpr ShortRow<R> gainRows[channelRowCount] = VELION6_SIX(R, Gain);
template <typename R> constexpr ShortRow<R> lowGainRows[channelRowCount] = VELION6_SIX(R, LowGain);
template <typename R>
constexpr ShortRow<R> highGainRows[channelRowCount] = VELION6_SIX(R, HighGain);
template <typename R>
constexpr ShortRow<R> highGainMinRows[channelRowCount] = VELION6_SIX(R, HighGainMin);
// Channel order in every record, whatever order the record stores them in.
template <typename R> constexpr FloatRow<R> ratioRows[channelRowCount] = VELION6_SIX(R, Ratio);
// The Classic record's ratios are codes of the ratio table.
constexpr ShortRow<Velion6_ParamsClassic> classicRatioRows[channelRowCount]
    = VELION6_SIX(Velion6_ParamsClassic, Ratio);
template <typename R>
// clang-format off
constexpr ShortRow<R> commonRows[commonRowCount] = {
    &R::Exp_Attack,     &R::Exp_Ratio,      &R::Exp_Release,    &R::FBC_Enable,     &R::input_mux,
    &R::matrix_gain,    &R::MPO_Attack,     &R::MPO_Release,    &R::Noise_Reduction, &R::preamp_gain0,
    &R::preamp_gain1,   &R::TimeConstants1, &R::TimeConstants2, &R::TimeConstants3, &R::TimeConstants4,
    &R::TimeConstants5, &R::TimeConstants6};
// clang-format on

#undef VELION6_SIX

// The names of the rows above, in the same order.
extern const char *const bandNames[bandRowCount];
extern const char *const expTkNames[channelRowCount];
extern const char *const mpoNames[channelRowCount];
extern const char *const tkNames[channelRowCount];
extern const char *const ratioNames[channelRowCount];
extern const char *const lowGainNames[channelRowCount];
extern const char *const highGainNames[channelRowCount];
extern const char *const commonNames[commonRowCount];
// The high bounds of the common fields (all low bounds are 0).
extern const int16_t commonHighBounds[commonRowCount];

// Copies the rows both records hold by name: bands, ExpTK, MPO, TK and the
// common fields, with ActiveProgram and VcPosition.
template <typename To, typename From> void copySharedRows(To &to, const From &from)
{
    to.ActiveProgram = from.ActiveProgram;
    to.VcPosition = from.VcPosition;
    for (int p = 0; p < programCount; ++p) {
        for (int k = 0; k < bandRowCount; ++k)
            (to.*bandRows<To>[k])[p] = (from.*bandRows<From>[k])[p];
        for (int n = 0; n < channelRowCount; ++n) {
            (to.*expTkRows<To>[n])[p] = (from.*expTkRows<From>[n])[p];
            (to.*mpoRows<To>[n])[p] = (from.*mpoRows<From>[n])[p];
            (to.*tkRows<To>[n])[p] = (from.*tkRows<From>[n])[p];
        }
        for (int i = 0; i < commonRowCount; ++i)
            (to.*commonRows<To>[i])[p] = (from.*commonRows<From>[i])[p];
    }
}

} // namespace velion6

#endif
