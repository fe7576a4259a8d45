/*
 * Plays both the parameter store and the driver of a quick fit in memory. A fit entry puts its
 * result into program 0 of the driver image, and the store sees it only after Get_Params. In the
 * other direction, store changes reach the modelled response only after Set_Params. The events
 * list shows the order of these steps.
 */
#include "tests/fitting/fakequickfitslot.h"

#include <utility>

#include "fitting/quickfit.h"
#include "fitting/slotfitting.h"

namespace
{

QStringList repeated(const QString &text, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << text;
    return list;
}

} // namespace

FakeQuickFitSlot::FakeQuickFitSlot()
{
    // The store's type picks the maps and answers ampType(), while the inherited type is a
    // separate field: a test that changes one sets the other as well.
    store.type = 10;
    type = 10;
    autofit = 0;
}

void FakeQuickFitSlot::set_a_param(short program, const QString &name, int value)
{
    store.set_a_param(program, name, value);
}

short FakeQuickFitSlot::Set_Params()
{
    events << "Set_Params";
    for (int p = 0; p < 5; ++p)
        driverImage[p][store.type] = store.maps[p][store.type];
    return 0;
}

short FakeQuickFitSlot::Get_Params()
{
    events << "Get_Params";
    // Only the maps of the store's type are copied. Indexing creates a missing image map, so a
    // program the image never held comes back empty.
    for (int p = 0; p < 5; ++p)
        store.maps[p][store.type] = driverImage[p][store.type];
    return 0;
}

void FakeQuickFitSlot::SwapPrograms(int first, int second)
{
    events << QString("SwapPrograms(%1,%2)").arg(first).arg(second);
    // Whole programs change places, with the maps of all types; the driver image stays as it is.
    if (first != second)
        std::swap(store.maps[first], store.maps[second]);
}

void FakeQuickFitSlot::reportRejectedAudiogram()
{
    events << "reportRejectedAudiogram";
}

void FakeQuickFitSlot::reportMissingAudiogram()
{
    events << "reportMissingAudiogram";
}

QStringList FakeQuickFitSlot::microphoneResponse(const QString &microphone)
{
    return repeated(microphone, 65);
}

QStringList FakeQuickFitSlot::telecoilResponse(const QString &telecoil)
{
    return repeated(telecoil, 65);
}

short FakeQuickFitSlot::Set_Mic_Response(const QStringList &response)
{
    // An empty list is recorded with an empty name and x0, since value(0) tolerates a missing
    // first element.
    events << QString("Set_Mic_Response(%1 x%2)").arg(response.value(0)).arg(response.size());
    return 0;
}

short FakeQuickFitSlot::driverResponse(short inputLevel, QVector<float> &response)
{
    if (!responseModel)
        return -2;
    // The model gets the image's first program, not the store's.
    response = responseModel(driverImage[0][store.type], inputLevel);
    return 0;
}

int FakeQuickFitSlot::quickFit(const int (&audiogram)[13], int program)
{
    SlotFitting fitting(*this);
    return QuickFit(*this, fitting).ziderAzi(audiogram, program);
}

void FakeQuickFitSlot::fitFirstProgram(const char *entry)
{
    events << entry;
    // Names absent from fitResult keep their image values.
    for (auto value = fitResult.cbegin(); value != fitResult.cend(); ++value)
        driverImage[0][store.type].insert(value.key(), value.value());
}

short FakeQuickFitSlot::cadmoAutoFit(int16_t datversion, int16_t manId, Cadmo_Target *target)
{
    fitFirstProgram("cadmoAutoFit");
    return FakeFittingSlot::cadmoAutoFit(datversion, manId, target);
}

short FakeQuickFitSlot::velion4AutoFit(int16_t datversion, int16_t manId, Velion4_Target *target)
{
    fitFirstProgram("velion4AutoFit");
    return FakeFittingSlot::velion4AutoFit(datversion, manId, target);
}
