/*
 * Turns COM calls into calls on the Chipcore driver of the selected ear, and converts arguments
 * and results between COM objects and the driver's maps, arrays and queues. SetRLChannel chooses
 * the driver amp points to, while SetInterfaceType addresses both ears. Driver calls that yield a
 * result code for one ear run through onActive, which answers vxNotInitialized while amp is null;
 * the others go through activeDriver, which throws. Dictionaries are converted before that check,
 * so a null one throws even when no driver is set.
 */
#include "bridge/g_common.h"

#include <QLocale>
#include <QStringList>
#include <cmath>

#include "chipcore/chipcore.h"
#include "platform/com/ansistring.h"
#include "platform/com/comerror.h"
#include "platform/com/comptr.h"

namespace
{

// A COM list of the entries of a driver's queue, oldest first.
StringCollection *collectionOf(const MessageQueue &queue)
{
    // The smart pointer owns the list while it fills, so an exception in the loop releases it;
    // detach then hands the reference to the caller.
    auto collection = com::Ptr<StringCollection>::adopt(new StringCollection);
    for (const std::string &entry : queue)
        collection->Add(com::fromAnsi(entry));
    return collection.detach();
}

// Accepts any map of ANSI names to numbers. Add throws on a key already present, so two names that
// convert to the same text would fail the call.
template <typename Map> ParamsDictionary *dictionaryOf(const Map &map)
{
    auto dictionary = com::Ptr<ParamsDictionary>::adopt(new ParamsDictionary);
    for (const auto &entry : map)
        dictionary->Add(com::fromAnsi(entry.first), int(entry.second));
    return dictionary.detach();
}

// Copies the entries into the driver's own map type, so the driver gets no link to the COM object.
ParamsMap paramsMapOf(const ParamsDictionary *dictionary)
{
    if (!dictionary)
        throw com::Error("a parameter dictionary is null", com::Status::NullObject);
    ParamsMap map;
    const QMap<QString, int> entries = dictionary->toSortedDictionary();
    for (auto entry = entries.constBegin(); entry != entries.constEnd(); ++entry)
        map[com::toAnsi(entry.key())] = entry.value();
    return map;
}

// One number of the text form of a response, in the locale-independent format:
// "." is the decimal point and there are no group separators, so "1,500" is
// not a number.
float responseValue(const QString &field)
{
    QLocale format = QLocale::c();
    format.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    // Trimming lets white space around a number pass, while an empty field leaves ok false.
    const float value = format.toFloat(field.trimmed(), &ok);
    // The finite check is needed as well, because the conversion accepts "inf" and "nan" as
    // numbers.
    if (!ok || !std::isfinite(value))
        throw com::Error(
            "\"" + field.toStdString() + "\" is not a 4-byte real", com::Status::TypeMismatch);
    return value;
}

} // namespace

G_Common::G_Common() = default;

G_Common::~G_Common() = default;

Chipcore &G_Common::activeDriver() const
{
    if (!amp)
        throw com::Error("no driver is active");
    return *amp;
}

// Runs operation on the active driver and narrows its result to short; without a driver the
// operation is not run. The method is const, yet amp points to a non-const driver, so getters can
// call driver functions that are not const.
template <typename Operation> short G_Common::onActive(Operation operation) const
{
    return amp ? short(operation(*amp)) : short(Bridgeware::vxNotInitialized);
}

short G_Common::SetInterfaceType(short type_int)
{
    // Both ears must have a driver, whichever one amp selects; otherwise neither programmer is
    // opened.
    if (!m_left || !m_right)
        return Bridgeware::vxNotInitialized;
    // Both calls are made before either result is examined, so a failure on the left does not keep
    // the right from being tried. Left vxNotInitialized with right vxOK gives vxNotInitialized;
    // when both fail, the caller sees the right ear's code.
    const short left = m_left->setIntefaceType(type_int);
    const short right = m_right->setIntefaceType(type_int);
    // The left ear's failure is reported too: with only the right ear's result a
    // left driver without its interface would pass for ready.
    return right != Bridgeware::vxOK ? right : left;
}

short G_Common::SetInterfaceType_2(Bridgeware::interface_type type_int)
{
    return SetInterfaceType(short(type_int));
}

Bridgeware::interface_type G_Common::GetInterfaceType() const
{
    // Goes through activeDriver because vxNotInitialized, returned here, would read as an
    // interface type.
    return Bridgeware::interface_type(activeDriver().getInterfaceType());
}

short G_Common::GetAmpTypeObject() const
{
    return onActive([](Chipcore &driver) { return driver.getAmpTypeObject(); });
}

short G_Common::GetAmpTypeDetected() const
{
    return onActive([](Chipcore &driver) { return driver.getAmpTypeDetected(); });
}

short G_Common::SetPlatformId(short platformId)
{
    return onActive([platformId](Chipcore &driver) { return driver.setPlatformId(platformId); });
}

short G_Common::GetPlatformId() const
{
    return onActive([](Chipcore &driver) { return driver.getPlatformId(); });
}

short G_Common::Connected()
{
    return onActive([](Chipcore &driver) { return driver.connected(); });
}

ParamsDictionary *G_Common::GetDetectionInfo() const
{
    // The result is a snapshot; later changes in the driver do not reach it.
    return dictionaryOf(activeDriver().getDetectionInfo());
}

short G_Common::Detect()
{
    return onActive([](Chipcore &driver) { return driver.detect(); });
}

short G_Common::Read()
{
    return onActive([](Chipcore &driver) { return driver.read(); });
}

short G_Common::Load()
{
    return onActive([](Chipcore &driver) { return driver.load(); });
}

short G_Common::Lock()
{
    return onActive([](Chipcore &driver) { return driver.lock(); });
}

short G_Common::SetConfig(ParamsDictionary *mapConfig)
{
    const ParamsMap config = paramsMapOf(mapConfig);
    // The reference capture holds because onActive runs the lambda before config goes out of
    // scope.
    return onActive([&config](Chipcore &driver) { return driver.setConfig(config); });
}

ParamsDictionary *G_Common::GetConfig() const
{
    return dictionaryOf(activeDriver().getConfig());
}

short G_Common::SetParams(ProgramsDictionary *mapParams)
{
    if (!mapParams)
        throw com::Error("the programs dictionary is null", com::Status::NullObject);
    ProgramsMap programs;
    // Finding each number from 0 to Count - 1 proves there are no other keys. With keys 0 and 2,
    // Count is 2 and the test for 1 throws. An empty dictionary passes on an empty map.
    for (int program = 0; program < mapParams->Count(); ++program) {
        if (!mapParams->Contains(program))
            throw com::Error("the programs are not keyed 0 to Count - 1");
        // Item returns a reference that belongs to the caller, so it is adopted and released at
        // the end of each round. A null program throws in paramsMapOf.
        const auto parameters = com::Ptr<ParamsDictionary>::adopt(mapParams->Item(program));
        programs[program] = paramsMapOf(parameters.get());
    }
    // The driver is reached only after every program has been converted, so a bad one leaves it
    // untouched.
    return onActive([&programs](Chipcore &driver) { return driver.setParams(programs); });
}

ProgramsDictionary *G_Common::GetParams() const
{
    const ProgramsMap programs = activeDriver().getParams();
    auto dictionary = com::Ptr<ProgramsDictionary>::adopt(new ProgramsDictionary);
    // The highest program number; -1 for an empty map makes the loop below run zero times.
    const int last = programs.empty() ? -1 : programs.rbegin()->first;
    for (int program = 0; program <= last; ++program) {
        const auto found = programs.find(program);
        // Gaps are filled with empty dictionaries, so the result meets the key rule of SetParams:
        // programs 0 and 2 from the driver give three entries, with 1 empty.
        const auto parameters = com::Ptr<ParamsDictionary>::adopt(
            found == programs.end() ? new ParamsDictionary : dictionaryOf(found->second));
        dictionary->Add(program, parameters.get());
    }
    return dictionary.detach();
}

short G_Common::AudioOn(short active_program)
{
    return onActive(
        [active_program](Chipcore &driver) { return driver.setAudioOn(active_program); });
}

short G_Common::Mute()
{
    return onActive([](Chipcore &driver) { return driver.mute(); });
}

short G_Common::TestTone(short numBeeps)
{
    return onActive([numBeeps](Chipcore &driver) { return driver.testTone(numBeeps); });
}

short G_Common::setResponse(const QVector<float> &response, bool microphone)
{
    // Must precede the copy, which reads frPointCount elements whatever the size. With 65 points,
    // 64 values throw, and of 70 the last five are dropped.
    if (response.size() < frPointCount)
        throw com::Error("a response has " + std::to_string(frPointCount) + " values",
            com::Status::TypeMismatch);
    FrArray values;
    std::copy(response.begin(), response.begin() + frPointCount, values.begin());
    return onActive([&values, microphone](Chipcore &driver) {
        return microphone ? driver.setMicResponse(values.data())
                          : driver.setRecResponse(values.data());
    });
}

short G_Common::setResponseText(const QString &response, bool microphone)
{
    // Keeping empty parts makes a doubled blank count as an extra field: 65 numbers with one
    // doubled blank give 66 fields and are refused.
    const QStringList fields = response.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    if (fields.size() != frPointCount) {
        // A wrong count is logged in the active driver and comes back as a result code, whereas a
        // field that is not a number throws from responseValue.
        return onActive([microphone](Chipcore &driver) {
            return driver.logError(Bridgeware::vxBadArgument,
                microphone ? "Bridgeware::G_Common::SetMicResponse_SDF"
                           : "Bridgeware::G_Common::SetRecResponse_SDF");
        });
    }
    QVector<float> values;
    for (const QString &field : fields)
        values.append(responseValue(field));
    return setResponse(values, microphone);
}

short G_Common::SetMicResponse(const QVector<float> &response)
{
    return setResponse(response, true);
}

short G_Common::SetMicResponse_SDF(const QString &response)
{
    return setResponseText(response, true);
}

short G_Common::SetRecResponse(const QVector<float> &response)
{
    return setResponse(response, false);
}

short G_Common::SetRecResponse_SDF(const QString &response)
{
    return setResponseText(response, false);
}

short G_Common::GetLastInterfaceError()
{
    return onActive([](Chipcore &driver) { return driver.getLastInterfaceError(); });
}

short G_Common::SetProgram(short program)
{
    return onActive(
        [program](Chipcore &driver) { return driver.setActiveProgram(program, false); });
}

short G_Common::GetActiveProgram() const
{
    return onActive([](Chipcore &driver) { return driver.getActiveProgram(); });
}

short G_Common::ProxelCalibrateTiming()
{
    return onActive([](Chipcore &driver) { return driver.ProxelCalibrateTiming(); });
}

StringPairDictionary *G_Common::getProgrammerVersionInformation() const
{
    auto dictionary = com::Ptr<StringPairDictionary>::adopt(new StringPairDictionary);
    // The range expression is evaluated once, so the driver is asked a single time; if no driver
    // is set, the exception releases the empty dictionary.
    for (const auto &entry : activeDriver().getProgrammerVersionInformation())
        dictionary->Add(com::fromAnsi(entry.first), com::fromAnsi(entry.second));
    return dictionary.detach();
}

short G_Common::SetRLChannel(short channel)
{
    if (channel == Bridgeware::EarLeft || channel == Bridgeware::EarRight) {
        // Switching only repoints amp and calls neither driver, so an ear can be selected before
        // its programmer is open.
        amp = channel == Bridgeware::EarLeft ? m_left : m_right;
        return Bridgeware::vxOK;
    }
    // Any other channel leaves the selection as it was and is logged in the driver that is still
    // active.
    return onActive([](Chipcore &driver) {
        return driver.logError(Bridgeware::vxBadArgument, "Bridgeware::G_Common::SetRLChannel");
    });
}

short G_Common::GetRLChannel() const
{
    // The side comes from the driver itself; this class stores no channel number.
    return onActive([](Chipcore &driver) { return driver.getWhichSide(); });
}

short G_Common::SetRecSaturation(int RSat)
{
    return onActive([RSat](Chipcore &driver) { return driver.setRecSaturation(float(RSat)); });
}

float G_Common::GetRecSaturation() const
{
    return activeDriver().getRecSaturation();
}

short G_Common::SetToTest(short platformId, short)
{
    return onActive([platformId](Chipcore &driver) { return driver.setToTest(platformId); });
}

short G_Common::GetEepromData()
{
    return onActive([](Chipcore &driver) { return driver.getEEPROMData(); });
}

void G_Common::SetErrorQueueClearBehavior(quint8 clearErrorQueueOnEveryGet)
{
    // Any nonzero byte counts as true, so 2 has the same effect as 1.
    activeDriver().setErrorQueueClearBehavior(clearErrorQueueOnEveryGet != 0);
}

StringCollection *G_Common::GetErrorQueue() const
{
    return collectionOf(activeDriver().getErrorQueue());
}

void G_Common::ClearErrorQueue()
{
    activeDriver().clearErrorQueue();
}

StringCollection *G_Common::GetDebugMessageQueue() const
{
    return collectionOf(activeDriver().getDebugMessageQueue());
}

void G_Common::ClearDebugMessageQueue()
{
    activeDriver().clearDebugMessageQueue();
}

void G_Common::SetDebugMessageQueueClearBehavior(quint8 clearQueueOnEveryGet)
{
    activeDriver().setDebugMessgeQueueClearBehavior(clearQueueOnEveryGet != 0);
}

short G_Common::LoadUpdates()
{
    return onActive([](Chipcore &driver) { return driver.loadUpdates(); });
}

short G_Common::Close()
{
    return onActive([](Chipcore &driver) { return driver.close(); });
}

void G_Common::Dispose()
{
    // The call is virtual, so a derived class's step runs. Each Dispose runs it again, so an
    // override has to cope with a second call.
    cleanUp(true);
}

void G_Common::cleanUp(bool) { }
