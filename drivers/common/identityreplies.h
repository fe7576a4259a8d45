#ifndef DRIVERS_COMMON_IDENTITYREPLIES_H
#define DRIVERS_COMMON_IDENTITYREPLIES_H

#include <cstdint>

#include "drivers/common/manufacturingfields.h"

// How each chip family lays its identity out over the replies of a detection,
// decoded into the fields of the libraries' detect records by name. The other
// platforms' layouts are their areas in the shared platform table, less the
// fields the identity does not take; the own format of the Velion families is
// the identity's own.
namespace drivercommon
{

enum IdentityField : int8_t {
    idPlatformId,
    idAlgVerMajor,
    idAlgVerMinor,
    idLayoutVersion,
    idManfId,
    idModelId,
    idReserved1,
    idReserved2,
    idReserved3,
    idReserved4,
    idManfReserve1,
    idManfReserve10 = idManfReserve1 + 9,
    idFieldCount,
};

// Every field unsigned, as the reply's bits give it.
struct IdentityFields {
    uint16_t value[idFieldCount] = {};
};

// The layouts: the oldest platforms (and any unknown one), platform 6, the
// platforms 7, 8, 9, 16 and 18, platform 10, platform 19, and the own format of
// the Velion families, platforms 20 and 21 (two ten-word replies with a check
// word).
enum class IdentityLayout { oldest, platform6, fourWord, platform10, platform19, own };

IdentityLayout identityLayoutOf(int16_t platformId);
int identityReplyCount(IdentityLayout layout);

// Sets the fields that reply n carries from its data words; gives those fields,
// bit i for field i.
uint32_t decodeDetectReply(
    IdentityLayout layout, int reply, const uint16_t *words, IdentityFields &fields);

constexpr uint32_t everyIdentityField = (1u << idFieldCount) - 1;

// The fields by name (those of stored, bit i for field i) into a library's detect
// record: the 16-bit fields keep the bit pattern, the 32-bit ones take 0 to
// 65535.
template <typename Record>
void storeIdentity(Record &d, const IdentityFields &f, uint32_t stored = everyIdentityField)
{
    int16_t *shorts[] = { &d.Platform_ID, &d.AlgVer_Major, &d.AlgVer_Minor, &d.LayoutVersion,
        &d.MANF_ID, &d.ModelID, &d.reserved1, &d.reserved2, &d.reserved3, &d.reserved4 };
    for (int i = 0; i < idFieldCount; ++i) {
        if ((stored >> i & 1u) == 0)
            continue;
        if (i < idManfReserve1)
            *shorts[i] = static_cast<int16_t>(f.value[i]);
        else
            manfReserveOf(d, i - idManfReserve1) = f.value[i];
    }
}

// The own format: reply 1 word 9 is the sum of the 19 data words before it.
constexpr int ownIdentityWords = 10;
constexpr int ownIdentityCheckWord = 9;

} // namespace drivercommon

#endif
