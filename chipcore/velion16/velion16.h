#ifndef CHIPCORE_VELION16_VELION16_H
#define CHIPCORE_VELION16_VELION16_H

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "chipcore/paged/genericpaged.h"
#include "chipcore/protectedmda.h"

// Coefficient name to value of the configuration biquads.
typedef std::map<std::string, float> BiquadMap;

// The sixteen-channel Velion16 chip: six program pages of 14 words, the
// configuration in page 6 (3 words) and the manufacturer data in pages 7 to 10
// (15 words each), behind the passcode the instrument stores with it.
class KRT_EXPORT Velion16 : public GenericPaged, public ProtectedMDA {
public:
    static constexpr int programCount = 6;
    static constexpr uint16_t chipIdentifier = 6;
    static constexpr uint16_t commandCode = 96;
    static constexpr uint16_t platformIdentifier = 24;
    static constexpr int programPageWords = 14;
    static constexpr int configPageWords = 3;
    static constexpr int mdaPageWords = 15;
    static constexpr int firstMdaPage = 7;
    static constexpr int mdaPageCount = 4;
    static constexpr int mdaWordCount = 113;
    static constexpr int promptSlotCount = 13;
    static constexpr int promptSlotBytes = 7168;

    Velion16();
    Velion16(const Velion16 &other);
    Velion16 &operator=(const Velion16 &other);
    ~Velion16() override;

private:
    void initializeSimulateVariables() override;

protected:
    void packConfigs() override;
    void unpackConfigs() override;

private:
    void fillValidationMaps() override;
    ParamsMap handlePerAmpSpecificConfigs(ParamsMap configs) override;

public:
    ParamsMap getMda(int32_t passcode) override;
    int16_t setMda(ParamsMap mda, int32_t passcode) override;
    int16_t lock() override;
    int16_t setToTest(int32_t value) override;

protected:
    void packParams(int program) override;
    void unpackParams(int program) override;
    void unpackStatus() override;
    // The image carries no biquad coefficients.
    void packBiquads(int program) override;
    void unpackBiquads(int program) override;

public:
    virtual void logMdaParams(std::string title, bool toFile);

    int16_t readMda() override;
    int16_t loadMda() override;
    int16_t lockMda() override;
    void clearProtectedMemory() override;

private:
    struct PromptSlot {
        int32_t length = 0;
        std::array<uint8_t, promptSlotBytes> data{};
    };

    void unpackMDA(int page);
    void packMDA(int page);
    // The MDA word held in the low (half 0) or high (half 1) bits of word w of
    // MDA page p: 30p + 2w - 6 + half.
    static std::string mdaWordName(int page, int word, int half);

    ParamsMap dataLog_;
    ParamsMap vpAddressTable_;
    bool mdaRead_ = false;
    std::array<PromptSlot, promptSlotCount> promptSlots_{};
    int32_t dataLogSimulationSet_ = 0;
    BiquadMap configBiquads_;
    std::map<std::string, uint16_t> biquadNames_;
    // The bits of MDA page 0 that hold no field, as last read; a write sends them
    // back unchanged.
    uint32_t mdaPage0Word0High_ = 0;
    uint32_t mdaPage0Word1Top_ = 0;
};

#endif
