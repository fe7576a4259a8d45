#ifndef DRIVERS_COMMON_MDAIMAGE_H
#define DRIVERS_COMMON_MDAIMAGE_H

#include <cstdint>
#include <cstring>
#include <type_traits>

// The manufacturer data area of the Velion instruments: 100 words in ten blocks
// of ten. Word 0 the platform, word 1 the algorithm version (major in the high
// byte), word 2 the manufacturer (bits 0-11) and layout version (bits 12-15),
// word 3 the model, words 4 to 97 the 94 reserve values, word 98 the passcode and
// word 99 the sum of the words before it.
namespace drivercommon
{

constexpr int mdaImageWords = 100;
constexpr int mdaBlockWords = 10;
constexpr int mdaLastBlock = mdaImageWords / mdaBlockWords - 1;
constexpr int mdaReserveCount = 94;
constexpr int mdaPasscodeWord = 98;
constexpr int mdaCheckWord = 99;

// The fields as the image holds them; each library copies its own record in and
// out (16-bit fields keep their bit pattern, 32-bit ones their low 16 bits).
struct MdaFields {
    uint16_t platformId = 0;
    uint16_t algVerMajor = 0;
    uint16_t algVerMinor = 0;
    uint16_t manufacturerId = 0;
    uint16_t layoutVersion = 0;
    uint16_t modelId = 0;
    uint16_t passcode = 0;
    uint16_t reserve[mdaReserveCount] = {};
};

// Packs every word and the check word; values are not masked to their bits.
void encodeMdaWords(const MdaFields &fields, uint16_t *image);
// Takes the ten words of block b into the image and its fields; block 9 brings
// the passcode.
void decodeMdaBlock(const uint16_t *words, int block, uint16_t *image, MdaFields &fields);
// The 16-bit wrap-around sum of words 0 to 98.
uint16_t mdaImageChecksum(const uint16_t *image);

// What Set_MDA takes of a caller's record into the ear's: the layout version,
// manufacturer, model, passcode and reserves (the platform and algorithm version
// stay as read). The passcode is what the next MDA write puts into its word.
template <typename Ear, typename Mda> void takeMdaRecord(Ear &ear, const Mda &incoming)
{
    ear.mda.LayoutVersion = incoming.LayoutVersion;
    ear.mda.ManufacturerID = incoming.ManufacturerID;
    ear.mda.ModelID = incoming.ModelID;
    ear.mda.PassCode = incoming.PassCode;
    ear.writtenPasscode = static_cast<uint16_t>(incoming.PassCode);
    std::memcpy(ear.mda.MANF_reserve, incoming.MANF_reserve, sizeof ear.mda.MANF_reserve);
}

// A library's MDA record as the image's fields, with the passcode the write
// carries.
template <typename Record> MdaFields mdaFieldsOf(const Record &m, uint16_t passcode)
{
    MdaFields f;
    f.platformId = static_cast<uint16_t>(m.Platform_ID);
    f.algVerMajor = static_cast<uint16_t>(m.AlgVer_Major);
    f.algVerMinor = static_cast<uint16_t>(m.AlgVer_Minor);
    f.manufacturerId = static_cast<uint16_t>(m.ManufacturerID);
    f.layoutVersion = static_cast<uint16_t>(m.LayoutVersion);
    f.modelId = static_cast<uint16_t>(m.ModelID);
    f.passcode = passcode;
    for (int i = 0; i < mdaReserveCount; ++i)
        f.reserve[i] = static_cast<uint16_t>(m.MANF_reserve[i]);
    return f;
}

// The fields that block b of a read brought into a library's record: 16-bit
// fields keep the bit pattern, 32-bit ones take 0 to 65535. The last block sets
// the record's PassCode to 0; the passcode itself stays in the fields.
template <typename Record> void takeMdaBlock(Record &m, const MdaFields &f, int block)
{
    typedef std::remove_reference_t<decltype(m.MANF_reserve[0])> Reserve;
    const int first = mdaBlockWords * block;
    // Reserve value i lies in word 4 + i.
    for (int w = first; w < first + mdaBlockWords; ++w)
        if (w >= 4 && w < mdaPasscodeWord)
            m.MANF_reserve[w - 4] = static_cast<Reserve>(f.reserve[w - 4]);
    if (block == 0) {
        m.Platform_ID = static_cast<int16_t>(f.platformId);
        m.AlgVer_Major = static_cast<int16_t>(f.algVerMajor);
        m.AlgVer_Minor = static_cast<int16_t>(f.algVerMinor);
        m.ManufacturerID = static_cast<int16_t>(f.manufacturerId);
        m.LayoutVersion = static_cast<int16_t>(f.layoutVersion);
        m.ModelID = static_cast<decltype(m.ModelID)>(f.modelId);
    } else if (block == mdaLastBlock) {
        m.PassCode = 0;
    }
}

} // namespace drivercommon

#endif
