#ifndef CHIPCORE_CHIPCORE_H
#define CHIPCORE_CHIPCORE_H

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chipcore/bitsoperations.h"
#include "chipcore/chipcoretypes.h"
#include "chipcore/driverlogger.h"
#include "chipcore/drivertypes.h"
#include "chipcore/modeller.h"
#include "chipcore/programmer.h"
#include "platform/export.h"

struct DetectionLayout;

// The base of every chip driver: one object drives one instrument on one side of
// a programming interface. It owns the programmer that the interface type
// selects, the family's bit operations and its modeller; copies of a driver share
// those three. It detects an instrument of any known family, offers the simple
// device operations, and holds the configuration, program and MDA maps, which it
// checks against the chip's limit tables before storing them. Every failing
// operation leaves one line "Class::operation(): text" in the error queue.
class KRT_EXPORT Chipcore
{
public:
    static constexpr int imageBitCount = 4096;

    Chipcore();
    Chipcore(const Chipcore &other);
    Chipcore &operator=(const Chipcore &other);

protected:
    // The virtual operations, in the order every chip driver keeps.
    virtual void logProgramParams(std::string title, ProgramsMap programs, bool toFile);
    virtual void logStringIntParams(std::string title, ParamsMap params, bool toFile);
    virtual void logStringLongParams(std::string title, DetectionInfoMap params, bool toFile);
    virtual void initializeSimulateVariables();
    virtual void packConfigs() = 0;
    virtual void unpackConfigs() = 0;
    virtual int16_t testCheckSumMatchFlag(const uint8_t *reply);
    virtual int16_t validateConfigs(ParamsMap configs);
    virtual int16_t validateParams(ProgramsMap programs);
    virtual int16_t validateMda(ParamsMap mda);
    virtual void fillValidationMaps();
    virtual void saveDataAfterSuccesfullReadOrLoad() = 0;
    virtual ParamsMap handlePerAmpSpecificConfigs(ParamsMap configs) = 0;

public:
    virtual ~Chipcore();
    virtual int16_t setActiveProgram(int32_t program, bool send);
    virtual ParamsMap getMda(int32_t passcode);
    virtual int16_t setMda(ParamsMap mda, int32_t passcode);
    virtual int16_t validateConfigsLegacy(ParamsMap configs);
    virtual int16_t validateParamsLegacy(ProgramsMap programs);
    virtual int16_t validateMdaLegacy(ParamsMap mda);
    virtual int16_t detect();
    virtual int16_t connected();
    virtual int16_t read() = 0;
    virtual int16_t load() = 0;
    virtual int16_t lock() = 0;
    virtual int16_t loadUpdates() = 0;
    virtual int16_t mute();
    virtual int16_t setAudioOn(int32_t program);
    virtual int16_t setToTest(int32_t value) = 0;
    virtual int16_t getEEPROMData();
    virtual int16_t testTone(int16_t count);

    // Interface and side.
    void setWhichSide(int16_t whichSide);
    int32_t getWhichSide() const;
    int16_t setIntefaceType(int16_t type);
    int32_t getInterfaceType() const;
    int16_t initialize();
    int16_t close();
    int16_t getLastInterfaceError();
    StringPairMap getProgrammerVersionInformation();
    int16_t ProxelCalibrateTiming();
    int32_t getActiveProgram() const;

    // Queues.
    MessageQueue getErrorQueue();
    void clearErrorQueue();
    void setErrorQueueClearBehavior(bool clearOnGet);
    bool isClearErrorQueueOnEveryGetActive() const;
    MessageQueue getDebugMessageQueue();
    void clearDebugMessageQueue();
    void setDebugMessgeQueueClearBehavior(bool clearOnGet);
    bool isClearDebugMessageQueueOnEveryGetActive() const;
    int16_t logError(int16_t code, const std::string &where);
    void logError(const std::string &text);
    void logDebugMessage(const std::string &text);

    // Identity.
    DetectionInfoMap getDetectionInfo() const;
    int32_t getAmpTypeDetected() const;
    int32_t getAmpTypeObject() const;
    int16_t getPlatformId() const;
    int16_t setPlatformId(int16_t platformId);
    bool isPlatformIdValid(int16_t platformId) const;
    int32_t getManfId() const;
    int16_t setManfId(int16_t manfId);
    int16_t setMicResponse(const float *response);
    int16_t setRecResponse(const float *response);
    const float *getMicResponse() const;
    const float *getRecResponse() const;
    float getRecSaturation() const;
    int16_t setRecSaturation(float saturation);
    bool isDeviceRead() const;
    void parseDetectionDataVelion4_6(const uint8_t *buffer);
    void parseDetectionDataVelion16(const uint8_t *buffer);
    void parseDetectionDataCadmoVelion8(const uint8_t *buffer);
    void parseDetectionDataVX3(const uint8_t *buffer);
    void parseDetectionDataVO1_DO2(const uint8_t *buffer);
    void parseDetectionDataTarnFamily(const uint8_t *buffer);
    void parseDetectionDataVarnellEG(const uint8_t *buffer);
    uint16_t calculateDetectChecksum() const;
    uint16_t calculateDetectChecksumVelion4(const uint8_t *buffer) const;
    uint32_t calculateDetectChecksumVelion16(const uint8_t *buffer) const;
    void setDetectedAmpTypeAndChipId(uint16_t chipId);

    // Maps.
    int16_t setParams(ProgramsMap programs);
    ProgramsMap getParams() const;
    int16_t setConfig(ParamsMap configs);
    ParamsMap getConfig() const;

protected:
    // The checks of every answer: a failed exchange, an unknown chip, another chip.
    int16_t checkAnswer(int16_t exchange, uint16_t chipId, const char *where);
    int16_t isValidKnownInstrument(uint16_t chipId);
    bool isInstrumentObjectMatching(uint16_t chipId) const;
    int16_t isDetectedChipId(uint16_t chipId);
    int16_t validateDetectedChipId(uint16_t chipId);
    void intToBits(uint8_t *bits, uint32_t value, uint16_t count);

    int32_t interfaceType_ = typeNone;
    int32_t manfId_ = 0;
    int32_t whichSide_ = sideLeft;
    int16_t ampTypeDetected_ = typeUnknown;
    uint16_t detectChecksum_ = 0;
    bool clearErrorQueueOnGet_ = false;
    bool clearDebugQueueOnGet_ = false;
    MessageQueue errorQueue_;
    MessageQueue debugQueue_;
    std::map<int16_t, std::string> errorTexts_;
    std::map<uint16_t, int32_t> chipIdTable_;
    std::map<int32_t, uint16_t> ampCodeTable_;
    std::map<int32_t, std::vector<int32_t>> validPlatformTable_;
    uint16_t defaultPlatformId_ = 0;
    uint16_t platformId_ = 0;
    int32_t ampTypeObject_ = typeUnknown;
    bool deviceRead_ = false;
    DetectionInfoMap detectionInfo_;
    ParamsMap storedConfig_;
    ProgramsMap storedPrograms_;
    ParamsMap storedMda_;
    LimitsMap configLimits_;
    LimitsMap programLimits_;
    LimitsMap mdaLimits_;
    // Cleared at construction, so that no stale bits can reach an instrument.
    std::array<uint8_t, imageBitCount> imageBits_ {};
    float recSaturation_;
    int32_t activeProgram_ = 0;
    DriverLogger driverLog_;
    // Packed-image geometry, set by the packed drivers.
    int32_t firstProgramBit_ = 0;
    int32_t bitsPerProgram_ = 0;
    int32_t configBaseBit_ = 0;
    int32_t blocksToRead_ = 0;
    int32_t blocksToLoad_ = 0;
    int32_t numberOfPrograms_ = 0;
    int32_t numberOfBeqBands_;
    FrArray micResponse_ {};
    FrArray recResponse_ {};
    std::shared_ptr<Programmer> programmer_;
    // An open was tried since the last close: the destructor closes the link
    // only then, so a driver closed before the program ends leaves the
    // programmer alone from then on.
    bool linkToClose_ = false;
    std::shared_ptr<Modeller> modeller_;
    std::shared_ptr<BitsOperations> bitsOperations_;
    uint16_t chipId_ = 0;

private:
    typedef std::function<std::string(const std::string &name, int32_t value)> NamedValueText;
    struct ValidationTexts;
    static const ValidationTexts &configTexts();
    static const ValidationTexts &mdaTexts();
    static ValidationTexts programTexts(int program);

    std::unique_ptr<Programmer> createProgrammer(int16_t type) const;
    // Sends one 80-bit frame with the driver's bit operations; the data field of
    // dataBits bits sits at bit 16. The answer bytes go to answer (10 bytes).
    int16_t sendFrame(uint16_t command, uint16_t block, uint32_t data, uint16_t dataBits,
        const char *where, uint8_t *answer);
    int16_t simpleCommand(
        uint16_t command, uint16_t block, uint32_t data, uint16_t dataBits, const char *where);
    int16_t readDetectionData();
    int16_t readDetectionFrames(
        BitsOperations &ops, uint16_t frameBits, int frameCount, uint8_t *buffer);
    int16_t checkDetectionChecksum(uint32_t computed, uint32_t stored);
    int16_t copyResponse(const float *response, FrArray &into, const char *where);
    void parseWithLayout(const uint8_t *buffer, const DetectionLayout &layout);
    uint32_t field(const uint8_t *bits, uint16_t pos, uint16_t width) const;
    int16_t validateInto(const ParamsMap &incoming, const LimitsMap &limits, ParamsMap &stored,
        const ValidationTexts &texts);
    // Queues the text of the first value out of range (a missing one reads 0)
    // and gives 3.
    int16_t firstOutOfRange(
        const ParamsMap &incoming, const LimitsMap &limits, const NamedValueText &text);
    void logLine(const std::string &line, bool toFile);
    void logEntries(const std::map<std::string, int32_t> &entries, bool toFile);
};

#endif
