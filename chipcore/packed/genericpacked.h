#ifndef CHIPCORE_PACKED_GENERICPACKED_H
#define CHIPCORE_PACKED_GENERICPACKED_H

#include <array>
#include <cstdint>
#include <vector>

#include "chipcore/chipcore.h"

// A field of a packed chip's layout: its offset in image bits from a base, and
// its width.
struct PackedField {
    const char *name;
    int32_t offset;
    int32_t width;
};

// What sets one packed family apart: its geometry, its command code and the
// identity its instruments answer with.
struct PackedFamily {
    int32_t programs;
    int32_t firstProgramBit;
    int32_t bitsPerProgram;
    int32_t configBaseBit;
    int32_t blocksToRead;
    int32_t blocksToLoad;
    uint16_t commandCode;
    uint16_t chipId;
    int32_t ampType;
    uint16_t platformId;
};

// The base of the chips whose whole memory image moves in blocks of 64 data bits,
// one 80-bit frame per block, under one 16-bit sum kept in the last word of the
// loaded blocks. It reads every block, checks the sum and hands the image to the
// chip driver's unpackers; it lets the chip driver pack the stored maps back,
// writes the sum and sends every block (load) or the blocks that differ from the
// image last read or loaded (loadUpdates); and it sends the lock command after
// which the chip keeps its image.
//
// Two guards keep unverified data away from the instrument: a read whose sum
// fails leaves the image and the stored maps as they were, and load needs a
// successful read first, since the maps of an unread driver would overwrite the
// instrument's manufacturer and calibration fields with defaults.
class KRT_EXPORT GenericPacked : public Chipcore
{
public:
    GenericPacked();
    GenericPacked(const GenericPacked &other);
    GenericPacked &operator=(const GenericPacked &other);
    ~GenericPacked() override;

    int16_t read() override;
    int16_t load() override;
    int16_t lock() override;
    int16_t loadUpdates() override;

protected:
    static constexpr int blockBits = 64;

    void saveDataAfterSuccesfullReadOrLoad() override;

    // Sets the family's geometry and identity and gives the driver the family's
    // bit operations (16-bit headers with its command code).
    void setFamily(const PackedFamily &family);
    // Hands the modeller copies of the stored maps (the MDA too when the family's
    // model reads it) and the driver's acoustic inputs, before a response or fit.
    void prepareModeller(bool withMda);

    // The per-program operations take the image bit of the program's first BEQ
    // field: first program bit + program x bits per program.
    virtual void unpackContiguousBEQs(int32_t startBit, int32_t program);
    virtual void packContiguousBEQs(int32_t startBit, int32_t program);
    virtual void unpackAmpSpecificParams(int32_t startBit, int32_t program) = 0;
    virtual void packAmpSpecificParams(int32_t startBit, int32_t program) = 0;
    virtual void packMda() = 0;
    virtual void unpackMda() = 0;

    // A field of the image, least significant bit first; at most 32 bits.
    uint32_t unpackValue(int32_t startBit, int32_t count) const;
    void packValue(uint32_t value, int32_t startBit, int32_t count);
    // Every field from the image into values, or from values (a missing name
    // reads 0 and is added) into the image by its low bits.
    void unpackFields(
        const std::vector<PackedField> &fields, int32_t base, ParamsMap &values) const;
    void packFields(const std::vector<PackedField> &fields, int32_t base, ParamsMap &values);
    // The matrix gain as the chip holds it: a 3-bit fine part (the value mod 6)
    // and above it a 3-bit coarse part (7 - value / 6). Fine parts of 6 and 7 read
    // as 48 and 49; values above 47 are packed as 47, the most attenuation the
    // fields can hold, and never as the wrapped coarse part, which would give 0.
    int32_t unpackMatrixGain(int32_t fineBit) const;
    void packMatrixGain(int32_t value, int32_t fineBit);
    // The 16-bit wrapping sum of the image words the sum covers, and the sum word.
    uint16_t calculateCheckSum() const;
    uint16_t readCheckSum() const;

    // Sends the frame held in bits (one element per bit, a whole number of bytes
    // long) and unpacks the answer into it; reply receives the answer bytes.
    // Fails on a transport error, an unknown chip or another chip than the
    // detected one.
    int16_t exchange(uint16_t bitCount, std::vector<uint8_t> &bits, std::vector<uint8_t> &reply,
        const char *where);

private:
    typedef std::array<uint8_t, imageBitCount> Image;

    int16_t sendBlocks(bool onlyChanged, const char *where);
    void packImage();
    void unpackImage();
    int sumWord() const;
    static uint16_t imageSum(const Image &image, int sumWord);
    static uint16_t imageWord(const Image &image, int word);

    Image savedImage_ {};
};

#endif
