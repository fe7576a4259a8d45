/*
 * Creates, opens and closes the programmer that carries frames to the instrument, and keeps the
 * error and debug queues. setIntefaceType has to succeed in choosing a type before initialize,
 * close or a calibration can do anything, and setWhichSide has to come before it, because the side
 * is handed over when the programmer is built. linkToClose_ ties opening, closing and the
 * destructor together, so that a link already closed by hand is not closed again. Failures pass
 * through logError, which queues a text and hands the code back to the caller.
 */
#include "chipcore/chipcore.h"

#include "chipcore/errorcode.h"
#include "chipcore/errortexts.h"
#include "chipcore/familytables.h"
#include "chipcore/hiproprogrammer.h"
#include "chipcore/noahlinkprogrammer.h"
#include "chipcore/proxelprogrammer.h"
#include "chipcore/simulationprogrammer.h"

namespace
{

constexpr float defaultRecSaturation = 883883.0f;
constexpr int32_t defaultBeqBands = 12;

bool isValidInterfaceType(int16_t type)
{
    return type == typeHipro || type == typeSimulation || type == typeNoahlink
        || type == typeProxel;
}

// The copy is taken before the clear, so the caller still gets the messages that a clearing read
// removes from the driver.
MessageQueue takeQueue(MessageQueue &queue, bool clearOnGet)
{
    MessageQueue copy = queue;
    if (clearOnGet)
        queue.clear();
    return copy;
}

} // namespace

Chipcore::Chipcore()
    : errorTexts_(errorTexts())
    , chipIdTable_(familytables::chipIds())
    , ampCodeTable_(familytables::ampCodes())
    , validPlatformTable_(familytables::validPlatformIds())
    , recSaturation_(defaultRecSaturation)
    , numberOfBeqBands_(defaultBeqBands)
{
}

Chipcore::Chipcore(const Chipcore &other) = default;

Chipcore &Chipcore::operator=(const Chipcore &other) = default;

Chipcore::~Chipcore()
{
    // Copies share the programmer; the last one closes it.
    if (programmer_ && programmer_.use_count() == 1 && linkToClose_)
        programmer_->close();
}

void Chipcore::setWhichSide(int16_t whichSide)
{
    // A programmer that already exists keeps the side it was built with; the new one counts from
    // the next setIntefaceType.
    whichSide_ = whichSide;
}

int32_t Chipcore::getWhichSide() const
{
    return whichSide_;
}

std::unique_ptr<Programmer> Chipcore::createProgrammer(int16_t type) const
{
    const int16_t programmerSide = static_cast<int16_t>(whichSide_);
    switch (type) {
    case typeHipro:
        return std::make_unique<HiproProgrammer>(programmerSide);
    case typeSimulation:
        return std::make_unique<SimulationProgrammer>(programmerSide);
    case typeNoahlink:
        return std::make_unique<NoahLinkProgrammer>(programmerSide);
    default:
        // Only typeProxel gets here, since setIntefaceType refuses unknown types before it calls
        // this.
        return std::make_unique<ProxelProgrammer>(programmerSide);
    }
}

int16_t Chipcore::setIntefaceType(int16_t type)
{
    // A refused type leaves a working link as it is.
    if (!isValidInterfaceType(type))
        return logError(vxBadArgument, "Chipcore::setIntefaceType");
    if (interfaceType_ != typeNone)
        programmer_->close();
    if (bitsOperations_) {
        if (type == typeNoahlink)
            bitsOperations_->setNLBitsPacker();
        else
            bitsOperations_->setDefaultBitsPacker();
    }
    if (type == typeSimulation) {
        initializeSimulateVariables();
        ampTypeDetected_ = typeUnknown;
    }
    // Lets go of this driver's old programmer before the new one is built, so the two overlap only
    // if a copy of the driver still holds the old one.
    programmer_.reset();
    programmer_ = createProgrammer(type);
    const int16_t opened = programmer_->open();
    linkToClose_ = true;
    // The type is kept even when open() failed: the programmer exists, so initialize() can try to
    // open it again.
    interfaceType_ = type;
    if (opened != vxOK)
        logError(opened, "Chipcore::setIntefaceType");
    return opened;
}

int32_t Chipcore::getInterfaceType() const
{
    return interfaceType_;
}

int16_t Chipcore::initialize()
{
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, "Chipcore::initialize");
    if (interfaceType_ == typeSimulation)
        return vxOK;
    linkToClose_ = true;
    return programmer_->open();
}

int16_t Chipcore::close()
{
    if (interfaceType_ == typeNone)
        return logError(vxNoProgrammer, "Chipcore::close");
    if (interfaceType_ == typeSimulation)
        return vxOK;
    // Cleared before the call, so the destructor makes no second attempt even if this close fails.
    linkToClose_ = false;
    return programmer_->close();
}

int16_t Chipcore::getLastInterfaceError()
{
    if (interfaceType_ == typeNone) {
        logError(vxNoProgrammer, "Chipcore::getLastInterfaceError");
        return -1;
    }
    return programmer_->getLastError();
}

StringPairMap Chipcore::getProgrammerVersionInformation()
{
    if (!programmer_)
        return StringPairMap();
    return programmer_->getVersionInformation();
}

int16_t Chipcore::ProxelCalibrateTiming()
{
    if (interfaceType_ != typeProxel)
        return vxWrongProgrammer;
    // The cast holds because setIntefaceType stores typeProxel only after createProgrammer has
    // built a ProxelProgrammer.
    const int16_t result = static_cast<ProxelProgrammer &>(*programmer_).calibrateTiming();
    if (result == vxOK)
        return vxOK;
    detectionInfo_.clear();
    return logError(result, "Chipcore::ProxelCalibrateTiming");
}

int32_t Chipcore::getActiveProgram() const
{
    return activeProgram_;
}

MessageQueue Chipcore::getErrorQueue()
{
    return takeQueue(errorQueue_, clearErrorQueueOnGet_);
}

void Chipcore::clearErrorQueue()
{
    errorQueue_.clear();
}

void Chipcore::setErrorQueueClearBehavior(bool clearOnGet)
{
    clearErrorQueueOnGet_ = clearOnGet;
}

bool Chipcore::isClearErrorQueueOnEveryGetActive() const
{
    return clearErrorQueueOnGet_;
}

MessageQueue Chipcore::getDebugMessageQueue()
{
    return takeQueue(debugQueue_, clearDebugQueueOnGet_);
}

void Chipcore::clearDebugMessageQueue()
{
    debugQueue_.clear();
}

void Chipcore::setDebugMessgeQueueClearBehavior(bool clearOnGet)
{
    clearDebugQueueOnGet_ = clearOnGet;
}

bool Chipcore::isClearDebugMessageQueueOnEveryGetActive() const
{
    return clearDebugQueueOnGet_;
}

// Returns the code it was given, so a caller can queue the text and leave with a single return
// statement. A code without a text is still queued, by its number.
int16_t Chipcore::logError(int16_t code, const std::string &where)
{
    const auto text = errorTexts_.find(code);
    if (text != errorTexts_.end())
        errorQueue_.push_back(where + "(): " + text->second);
    else
        errorQueue_.push_back(where + "(): Unknown Error # " + std::to_string(code));
    return code;
}

void Chipcore::logError(const std::string &text)
{
    errorQueue_.push_back(text);
}

void Chipcore::logDebugMessage(const std::string &text)
{
    debugQueue_.push_back("DriverLogging: " + text);
}

// Writes one bit per byte, lowest bit first: value 6 with count 4 gives 0, 1, 1, 0. A count above
// 32 writes nothing, because shifting a 32-bit value by 32 or more is undefined. Bits of value
// above count are dropped.
void Chipcore::intToBits(uint8_t *bits, uint32_t value, uint16_t count)
{
    if (count > 32)
        return;
    for (uint16_t i = 0; i < count; ++i)
        bits[i] = (value >> i) & 1;
}
