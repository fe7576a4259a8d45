#ifndef PLATFORM_ZO301_ZO301BOX_H
#define PLATFORM_ZO301_ZO301BOX_H

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace platform
{

struct Zo301Request {
    uint8_t type;
    uint8_t subCommand;
    std::vector<uint8_t> payload;
};

struct Zo301Reply {
    uint8_t status;
    std::vector<uint8_t> data;
};

// What the box does with one request: its boot loader with EEPROM and flash, and
// its application with parameters, RAM and the bit-serial, I2C and SSI channels
// to an instrument. Requests it cannot carry out are refused with status 160.
class Zo301Box
{
public:
    static constexpr uint8_t bootLoaderMode = 66;
    static constexpr uint8_t applicationMode = 65;
    static constexpr uint8_t refused = 160;
    static constexpr uint32_t validMark = 0xDEADBEEF;
    static constexpr size_t flashPageSize = 256;

    Zo301Box();
    Zo301Reply answer(const Zo301Request &request);

    uint8_t mode() const { return mode_; }
    void setMode(uint8_t mode) { mode_ = mode; }
    void setSecondStatus(uint8_t value) { secondStatus_ = value; }

    std::vector<uint8_t> &eeprom() { return eeprom_; }
    std::vector<uint8_t> &ram() { return ram_; }
    std::vector<uint8_t> &flash() { return flash_; }
    uint32_t eepromWord(int index) const;
    void setEepromHeader(uint32_t mark, uint32_t word1, uint32_t word2, uint32_t version);
    // The next count requests of this type and sub-command are refused.
    void refuseNext(uint8_t type, uint8_t subCommand, int count = 1);
    // Flash writes to this page store their first byte changed, as a worn cell would.
    void breakFlashPage(int page) { brokenPages_.insert(page); }
    const std::vector<uint8_t> &parameterBytes() const { return parameters_; }
    bool inTestMode() const { return testMode_; }

    // The instrument on the bit-serial channel: the bits it answers after those it
    // was sent, and the status word of each transfer.
    void setInstrumentBits(std::vector<uint8_t> bits) { instrumentBits_ = std::move(bits); }
    void setTransferStatus(uint16_t status) { transferStatus_ = status; }
    void setBitTime(uint16_t bitTime) { bitTime_ = bitTime; }
    uint16_t bitTime() const { return bitTime_; }
    void setConnection(uint8_t value) { connection_ = value; }

    // I2C and SSI devices, by device address.
    std::vector<uint8_t> &i2cMemory(uint8_t device);
    void setI2cReadData(uint8_t device, std::vector<uint8_t> bytes);
    const std::vector<uint8_t> &i2cWritten(uint8_t device) { return i2cWritten_[device]; }
    std::vector<uint8_t> &ssiMemory(uint8_t device);
    void setSsiId(uint8_t device, uint8_t id) { ssiIds_[device] = id; }

private:
    Zo301Reply bootLoader(const Zo301Request &request);
    Zo301Reply application(const Zo301Request &request);
    Zo301Reply bitSerial(const Zo301Request &request);
    Zo301Reply bitTransfer(const std::vector<uint8_t> &payload);
    Zo301Reply i2cAndSsi(const Zo301Request &request);
    Zo301Reply ssi(const std::vector<uint8_t> &payload);
    bool takeRefusal(const Zo301Request &request);

    uint8_t mode_ = applicationMode;
    uint8_t secondStatus_ = 0;
    std::vector<uint8_t> eeprom_;
    std::vector<uint8_t> ram_;
    std::vector<uint8_t> flash_;
    std::vector<uint8_t> parameters_;
    std::map<std::pair<uint8_t, uint8_t>, int> refusals_;
    std::set<int> brokenPages_;
    bool testMode_ = false;
    std::vector<uint8_t> bitSerialParameters_;
    std::vector<uint8_t> instrumentBits_;
    uint16_t transferStatus_ = 0;
    uint16_t bitTime_ = 67;
    uint8_t connection_ = 1;
    std::vector<uint8_t> i2cParameters_;
    std::map<uint8_t, std::vector<uint8_t>> i2cMemories_;
    std::map<uint8_t, std::vector<uint8_t>> i2cReadData_;
    std::map<uint8_t, std::vector<uint8_t>> i2cWritten_;
    std::map<uint8_t, std::vector<uint8_t>> ssiMemories_;
    std::map<uint8_t, uint8_t> ssiIds_;
};

} // namespace platform

#endif
