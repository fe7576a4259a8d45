/*
 * Owns one chip driver per ear and forwards the operations to whichever one the inherited pointer
 * amp names. Operations that return a code go through onSelected, which answers vxNotInitialized
 * when amp is null; those that return an object go through selected, which throws instead. Results
 * are copied into a new collection or dictionary whose reference passes to the caller. Close works
 * on both drivers, whichever is selected.
 */
#include "platform/velion16com/g_velion16.h"

#include "chipcore/errorcode.h"
#include "chipcore/velion16/velion16.h"
#include "platform/com/ansistring.h"
#include "platform/com/comerror.h"
#include "platform/com/comptr.h"

namespace
{

ParamsDictionary *dictionaryOf(const ParamsMap &map)
{
    // The Ptr owns the dictionary while it is filled, so an exception on the way releases it;
    // detach then gives that one reference to the caller.
    auto dictionary = com::Ptr<ParamsDictionary>::adopt(new ParamsDictionary);
    for (const auto &entry : map)
        dictionary->Add(com::fromAnsi(entry.first), int(entry.second));
    return dictionary.detach();
}

} // namespace

G_Velion16::G_Velion16()
{
    m_left = new Velion16;
    m_left->setWhichSide(0);
    m_right = new Velion16;
    m_right->setWhichSide(1);
    // amp has to be one of these two objects or null, because selected and onSelected cast it to
    // Velion16 without a check.
    amp = m_left;
}

G_Velion16::~G_Velion16()
{
    cleanUp(true);
}

void G_Velion16::cleanUp(bool disposing)
{
    if (!disposing)
        return;
    delete m_left;
    delete m_right;
    // amp is an alias and is not deleted itself. With all three null a second call deletes
    // nothing, and the other methods can recognise a disposed object.
    m_left = m_right = amp = nullptr;
}

short G_Velion16::Close()
{
    if (!m_left || !m_right)
        return vxNotInitialized;
    const short left = m_left->close();
    // Both drivers are closed before either result is examined, so a failure on the left does not
    // skip the right.
    const short right = m_right->close();
    return right != vxOK ? right : left;
}

Velion16 &G_Velion16::selected() const
{
    if (!amp)
        throw com::Error("no driver is active");
    return static_cast<Velion16 &>(*amp);
}

template <typename Operation> short G_Velion16::onSelected(Operation operation) const
{
    return amp ? short(operation(static_cast<Velion16 &>(*amp))) : short(vxNotInitialized);
}

SingleCollection *G_Velion16::GetFrequencyResponse(short inputLevel)
{
    // Asked for first, so that a disposed object throws before a collection is allocated.
    const float *response = selected().getFRArray(inputLevel);
    auto collection = com::Ptr<SingleCollection>::adopt(new SingleCollection);
    for (int i = 0; i < frPointCount; ++i)
        collection->Add(response[i]);
    return collection.detach();
}

ParamsDictionary *G_Velion16::GetStatus() const
{
    return dictionaryOf(selected().getStatus());
}

short G_Velion16::SetActiveVcPosition(short position)
{
    return onSelected(
        [position](Velion16 &driver) { return driver.setActiveVcPosition(position); });
}

short G_Velion16::PlayTone(short frequency, short level, short duration)
{
    return onSelected(
        [=](Velion16 &driver) { return driver.playTone(frequency, level, duration); });
}

short G_Velion16::SetValidationMode(short mode)
{
    return onSelected([mode](Velion16 &driver) { return driver.setValidationMode(mode); });
}

short G_Velion16::ReadDataLog()
{
    return onSelected([](Velion16 &driver) { return driver.readDataLog(); });
}

short G_Velion16::ResetDataLog()
{
    return onSelected([](Velion16 &driver) { return driver.resetDataLog(); });
}

ParamsDictionary *G_Velion16::GetDataLog() const
{
    return dictionaryOf(selected().getDataLog());
}

// The chip driver computes the fit without a record of targets of its own.
short G_Velion16::AutoFit(short platformId, short manfId, Target *)
{
    return onSelected(
        [=](Velion16 &driver) { return driver.autoFit(platformId, manfId, nullptr); });
}

short G_Velion16::AutoFitNl2(short earMold, TargetNl2 *)
{
    return onSelected([earMold](Velion16 &driver) { return driver.autoFitNl2(earMold, nullptr); });
}
