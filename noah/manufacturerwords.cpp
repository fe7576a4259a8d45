/*
 * Chooses by amplifier type how the ten reserved manufacturer words are read. Type 19 keeps them
 * in separately named fields instead of an array, so they are listed one by one, in order.
 */
#include "noah/manufacturerwords.h"

#include "drivers/varnelleg/varnellegrecords.h"

QList<int> manufacturerWords(GenericAmp &amp)
{
    switch (amp.ampType()) {
    case 21:
        return velion4ManufacturerWords(amp);
    case 1001:
        return velion6ManufacturerWords(amp);
    case 19: {
        EG_MDA data {};
        if (amp.Get_MDA(1, &data) != 0)
            return {};
        return { data.MANF_reserve_1, data.MANF_reserve_2, data.MANF_reserve_3, data.MANF_reserve_4,
            data.MANF_reserve_5, data.MANF_reserve_6, data.MANF_reserve_7, data.MANF_reserve_8,
            data.MANF_reserve_9, data.MANF_reserve_10 };
    }
    default:
        return {};
    }
}
