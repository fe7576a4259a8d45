#ifndef CHIPCORE_PAGED_GENERICPAGED_H
#define CHIPCORE_PAGED_GENERICPAGED_H

#include <array>
#include <cstdint>
#include <string>

#include "chipcore/chipcore.h"

// A chip whose memory is reached page by page: a page is a run of 32-bit words
// that one frame writes or reads back, followed by the 32-bit sum of its words.
// Each program is one page, the configuration page 6. Every reply starts with a
// 32-bit status header whose byte 1 is the chip identifier and whose bit 31 is
// the chip's checksum-match flag. The programs and configuration as last read or
// loaded are kept, so that loadUpdates writes only the pages that changed. The
// front of the image bits is the buffer of one page: word w at bits 32w to 32w+31.
class KRT_EXPORT GenericPaged : public Chipcore
{
public:
    static constexpr int statusHeaderBits = 32;
    static constexpr int configPage = 6;
    // The largest page the frame buffers hold.
    static constexpr int maxPageWords = 15;

    GenericPaged();
    GenericPaged(const GenericPaged &other);
    GenericPaged &operator=(const GenericPaged &other);
    ~GenericPaged() override;

protected:
    int16_t testCheckSumMatchFlag(const uint8_t *reply) override;
    void saveDataAfterSuccesfullReadOrLoad() override;

public:
    int16_t connected() override;
    int16_t read() override;
    int16_t load() override;
    int16_t lock() override;
    int16_t loadUpdates() override;

    virtual int16_t readPrograms();
    virtual int16_t readConfigs();
    virtual int16_t loadPrograms();
    virtual int16_t loadConfigs();

protected:
    virtual int16_t readPage(int32_t page, int32_t words);
    virtual int16_t loadPage(int32_t page, int32_t words);
    virtual void packParams(int program) = 0;
    virtual void unpackParams(int program) = 0;
    virtual void unpackStatus() = 0;

public:
    virtual void logStatusParams(std::string title, bool toFile);

protected:
    virtual void packBiquads(int program) = 0;
    virtual void unpackBiquads(int program) = 0;

public:
    int16_t activate();
    ParamsMap getStatus() const;
    void fillStatusInfoFromHeader(const uint8_t *reply);
    void updateMapStatusParameter(const std::string &name, int32_t value);

protected:
    uint32_t unpackValue(int word, int bit, int count) const;
    void packValue(uint32_t value, int word, int bit, uint16_t count);
    uint32_t unpackChecksum(int word, int bit, int count) const;
    static uint32_t unpackDataBitsValue(const uint8_t *bits, int word, int bit, int count);
    uint32_t calculateCheckSum_32bit(int words) const;

    // Sends a frame of bitCount bits (one element per bit) and takes the answer
    // bytes into reply; the transport's code.
    int16_t transfer(const uint8_t *bits, uint16_t bitCount, uint8_t *reply);
    // The checks every reply passes: the transfer, a known chip, the detected chip.
    int16_t checkChipReply(int16_t transferred, const uint8_t *reply, const char *where);
    // The chip checks, then the chip's family against the object's and the
    // checksum-match flag.
    int16_t checkFullReply(int16_t transferred, const uint8_t *reply, const char *where);
    static uint16_t replyChipId(const uint8_t *reply);

    int32_t wordsPerProgramPage_ = 0;
    int32_t wordsPerMdaPage_ = 0;
    int32_t wordsPerConfigPage_ = 0;
    std::array<uint8_t, statusHeaderBits> statusHeader_ {};
    ParamsMap status_;
    LimitsMap statusLimits_;
    ProgramsMap savedPrograms_;
    ParamsMap savedConfig_;

private:
    // An exchange of one 32-bit command frame checked in full; the header goes to
    // the status map.
    int16_t statusExchange(uint16_t command, bool buildHeader, const char *where);
    bool programChanged(int program);
    bool configChanged();
};

#endif
