/*
 * Converts an ear's manufacturer data to and from its word image; the last block read also sets
 * both the ear's passcode and the one that encoding uses.
 */
#include "drivers/velion6/velion6mda.h"

#include "drivers/common/mdaimage.h"

using namespace drivercommon;

namespace velion6
{

void encodeMdaWords(EarState &ear)
{
    drivercommon::encodeMdaWords(mdaFieldsOf(ear.mda, ear.writtenPasscode), ear.mdaImage.data());
}

void decodeMdaBlock(EarState &ear, int block, const uint16_t *words)
{
    MdaFields f;
    drivercommon::decodeMdaBlock(words, block, ear.mdaImage.data(), f);
    takeMdaBlock(ear.mda, f, block);
    if (block == mdaLastBlock) {
        ear.passcode = f.passcode;
        ear.writtenPasscode = f.passcode;
    }
}

} // namespace velion6
