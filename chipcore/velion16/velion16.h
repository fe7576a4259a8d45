#ifndef CHIPCORE_VELION16_VELION16_H
#define CHIPCORE_VELION16_VELION16_H

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "chipcore/paged/genericpaged.h"
#include "chipcore/protectedmda.h"

// Coefficient name to value of the configuration biquads.
typedef std::map<std::string, float> BiquadMap;
// One second-order section: b0, b1, b2, a1, a2 of
// (b0 + b1 z^-1 + b2 z^-2) / (1 + a1 z^-1 + a2 z^-2) at 16 kHz.
typedef std::array<float, 5> BiquadSection;

// Targets of a fit, which this family does not offer.
struct Velion16_Target;
struct Velion16_Target_Nl2;

// The sixteen-channel Velion16 chip: six program pages of 14 words, the
// configuration in page 6 (3 words) and the manufacturer data in pages 7 to 10
// (15 words each), behind the passcode the instrument stores with it.
class KRT_EXPORT Velion16 : public GenericPaged, public ProtectedMDA
{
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
    static constexpr int promptBlockBytes = 292;
    // The input low-cut filter among the preset sections.
    static constexpr int inputFilterKind = 4;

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
    int16_t setActiveProgram(int32_t program, bool send) override;
    ParamsMap getMda(int32_t passcode) override;
    int16_t setMda(ParamsMap mda, int32_t passcode) override;
    int16_t lock() override;
    int16_t mute() override;
    int16_t setAudioOn(int32_t program) override;
    int16_t setToTest(int32_t value) override;
    int16_t getEEPROMData() override;
    int16_t testTone(int16_t count) override;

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

    // Device operations.
    int16_t playTone(int16_t frequency, int16_t level, int16_t duration);
    int16_t setValidationMode(int16_t mode);
    int16_t setActiveVcPosition(int16_t position);
    // The response of the active program at the input level (dB SPL), valid until
    // the next call; 65 points of -999 above 150 dB.
    const float *getFRArray(int16_t inputLevel);
    int16_t autoFit(int16_t platformId, int16_t manfId, const Velion16_Target *target);
    int16_t autoFitNl2(int16_t earMould, const Velion16_Target_Nl2 *target);

    // Biquads.
    BiquadMap getConfigBiquads() const;
    int16_t setConfigBiquads(BiquadMap biquads);
    static FrArray Biquad_Response(float b0, float b1, float b2, float a1, float a2);

    // Data log.
    int16_t readDataLog();
    ParamsMap getDataLog() const;
    int16_t resetDataLog();
    int setDataLogSimulateTest(int dataSetIndex);

    // Voice prompts. setVP fills slot index - 1.
    int16_t setVP(int index, int length, const unsigned char *data);
    int16_t load_VoicePrompt(int16_t prompt);
    int16_t load_VoicePrompt();
    int16_t read_VPAddressTable();
    ParamsMap getVPAddressTable();
    int16_t load_VPAddressTable();
    int16_t testPrompt(int prompt);

protected:
    int16_t validateBiquads(BiquadMap biquads);
    static BiquadSection preset_data_Biquads(int type, int kind);
    static float convert_M2P22_to_Decimal(int code);
    static int convert_Decimal_to_M2P22(float value);

private:
    struct PromptSlot {
        int32_t length = 0;
        std::array<uint8_t, promptSlotBytes> data {};
    };

    void unpackMDA(int page);
    void packMDA(int page);
    bool isValidProgram(int program);
    int16_t getVcMaxIndex();
    int16_t getVcMaxDb();
    float getVcStepSizeDb();
    // Sends the command with its data words and checks the reply in full or for
    // the chip alone; the reply bytes go to reply when it is given.
    int16_t sendCommand(uint16_t command, uint16_t block, const std::vector<uint32_t> &words,
        bool fullCheck, const char *where, std::vector<uint8_t> *reply = nullptr);
    // sendCommand, and a reply that passes its check gives the status map its header.
    int16_t statusCommand(uint16_t command, uint16_t block, const std::vector<uint32_t> &words,
        bool fullCheck, const char *where, std::vector<uint8_t> *reply = nullptr);
    int16_t comm_PlayPrompt(int16_t first, int16_t second);
    int16_t sendPrompt(int slot, const char *where, std::vector<uint8_t> &reply);
    void preloadDatalog_AllZeros();
    void preloadDatalog_Normal_MatchSpreadSheet();
    void storeDataLogRecord(const std::vector<uint32_t> &record, uint32_t (&vcSums)[programCount]);
    void deriveDataLog(const uint32_t (&vcSums)[programCount]);
    // The MDA word held in the low (half 0) or high (half 1) bits of word w of
    // MDA page p: 30p + 2w - 6 + half.
    static std::string mdaWordName(int page, int word, int half);

    ParamsMap dataLog_;
    ParamsMap vpAddressTable_;
    bool mdaRead_ = false;
    std::array<PromptSlot, promptSlotCount> promptSlots_ {};
    int32_t dataLogSimulationSet_ = 0;
    BiquadMap configBiquads_;
    std::map<std::string, uint16_t> biquadNames_;
    // The bits of MDA page 0 that hold no field, as last read; a write sends them
    // back unchanged.
    uint32_t mdaPage0Word0High_ = 0;
    uint32_t mdaPage0Word1Top_ = 0;
    // The microphone response with the input filter's, which the modeller borrows.
    FrArray inputResponse_ {};
};

#endif
