/*
 * Sets up the shared data object and answers questions about its two instrument slots, the
 * configuration and the registered window. The slots, targets and model library live in a
 * privately held block that is built first; the public references are then bound into it and stay
 * valid for the object's whole life. Configuration answers come from confSetting, two of them
 * through a cache. Questions for the screens go through screens(), which works with or without a
 * window.
 */
#include "app/quilldata.h"

#include <QCoreApplication>

#include "app/confquery.h"
#include "app/log.h"
#include "app/screenservices.h"
#include "fitting/mqztarget.h"
#include "fitting/nl2targets.h"
#include "instrument/amptypecode.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"
#include "instrument/slotedit.h"
#include "platform/clock.h"

using namespace AmpTypeCode;

namespace
{

// Text that is not a number gives 0, the same as a stored 0.
int settingNumber(const char *element)
{
    return confSetting(element).toInt();
}

// An amplifier type of -1 marks an empty slot.
bool present(const GenericAmp &amp)
{
    return amp.ampType() != -1;
}

} // namespace

// Members are built in order of declaration, so the slots must stand before the slot edits that
// are handed them. The tuning arrays belong to QuillData and are constructed after this block: a
// SlotEdit constructor may bind them but not read them.
struct QuillData::Owned {
    explicit Owned(TuningArrays (&arrays)[2])
        : slotEdits { { 0, ha1, arrays[0] }, { 1, ha2, arrays[1] } }
    {
    }

    GenericAmp ha1;
    GenericAmp ha2;
    ModelLibrary modelLibrary;
    MQZTargetRecord MQZTarget {};
    ::NL2_2ChTarget NL2_2ChTarget {};
    ::NL2_4ChTarget NL2_4ChTarget {};
    ::NL2_6ChTarget NL2_6ChTarget {};
    ::NL2_8ChTarget NL2_8ChTarget {};
    SlotEdit slotEdits[2];
    HeadlessScreens headlessScreens;
};

// owned is declared ahead of the references in the class, and that order, not the one of this
// list, makes the block exist before they are bound.
QuillData::QuillData()
    : owned(std::make_unique<Owned>(tuningArrays))
    , ha1(owned->ha1)
    , ha2(owned->ha2)
    , MQZTarget(owned->MQZTarget)
    , NL2_2ChTarget(owned->NL2_2ChTarget)
    , NL2_4ChTarget(owned->NL2_4ChTarget)
    , NL2_6ChTarget(owned->NL2_6ChTarget)
    , NL2_8ChTarget(owned->NL2_8ChTarget)
    , modelLibrary(owned->modelLibrary)
{
    // The first record of the run decides the log switch, in the folder the
    // program was started from.
    Log::decideSwitch();
    appTitle = "Quill";
    companyName = "Quill";
    shadingBackgroundColor = QColor("lightGray");
    shadingColor = QColor("gray");
    shadingBackgroundColor.setAlphaF(0.85);
    shadingColor.setAlphaF(0.85);
    ha1.setEarIndex(0);
    ha2.setEarIndex(1);
    lastVcRangeDb[0] = static_cast<short>(ha1.getVCRangeDb());
    lastVcRangeDb[1] = static_cast<short>(ha2.getVCRangeDb());
    lastVcEnabled[0] = ha1.hasVC();
    lastVcEnabled[1] = ha2.hasVC();
    for (TuningArrays &arrays : tuningArrays) {
        // fill with a size also resizes, so indexes 0 to 99 exist from the start.
        arrays.mpo.fill(0, 100);
        arrays.ratio.fill(0, 100);
        arrays.threshold.fill(0, 100);
        arrays.bandGain.fill(0, 100);
    }
    for (int ear = 0; ear < 2; ++ear) {
        for (int point = 0; point < 13; ++point) {
            audiogramAC[ear][point] = -15;
            audiogramBC[ear][point] = -15;
            audiogramUC[ear][point] = -15;
            audiogramMasked[ear][point] = false;
        }
    }
    MQZTarget = MQZTargetRecord {};
    for (short &band : channelFirstBand)
        band = 0;
}

// At the program's end Qt's list of connections may be gone already, so the
// connection is only closed here; the program closes its database before.
QuillData::~QuillData()
{
    dropConnection();
}

SlotEdit &QuillData::slotEdit(int number)
{
    return owned->slotEdits[number == 0 ? 0 : 1];
}

int QuillData::manufacturerId()
{
    // A negative cache means not read yet, so a stored 0 is kept after the first call.
    if (manufacturerIdCache < 0)
        manufacturerIdCache = settingNumber("manufacturer-id");
    return manufacturerIdCache;
}

int QuillData::dbType()
{
    // Here 0 means not read yet, so a setting of 0 is looked up again at every call.
    if (dbTypeCache == 0)
        dbTypeCache = settingNumber("db-type");
    return dbTypeCache;
}

int QuillData::manfIdNoah()
{
    return settingNumber("manf-id-noah");
}

int QuillData::modIdNoah()
{
    return settingNumber("mod-id-noah");
}

QString QuillData::sealedDateCode()
{
    return confSetting("sealed-date-code").trimmed();
}

bool QuillData::isLeftEarFirst() const
{
    return confSetting("leftear-position").contains("left", Qt::CaseInsensitive);
}

int QuillData::patientGender()
{
    const int mode = dbType();
    if (mode == 777 || mode == 555 || mode == 999)
        return screens().clientGender();
    return 0;
}

ScreenServices &QuillData::screens() const
{
    return registeredScreens ? *registeredScreens : owned->headlessScreens;
}

void QuillData::setScreens(ScreenServices *services)
{
    registeredScreens = services;
}

QString QuillData::programName(int index) const
{
    // Index 0 gives Program 1 and index 3 gives Program 4; any larger index gets the ATC name.
    if (index <= 3)
        return QCoreApplication::translate(
            "QuillData", "Program %1", "which program (using a number in place of %1)")
            .arg(index + 1);
    return QCoreApplication::translate("QuillData", "Program 5 (ATC)");
}

// Gives 1 when both slots are empty and no model is selected, 2 when both are filled and just one
// is simulated, else 0. One filled slot thus gives 0, and the screens are asked only when both are
// empty.
int QuillData::binauralSelectionState() const
{
    const bool both = present(ha1) && present(ha2);
    const bool mixed = both && ha1.noLiveInstrument != ha2.noLiveInstrument;
    bool anything = present(ha1) || present(ha2);
    if (!anything)
        anything = screens().anyModelSelected();
    if (!anything)
        return 1;
    return mixed ? 2 : 0;
}

bool QuillData::anyInstrumentPresent() const
{
    return present(ha1) || present(ha2);
}

bool QuillData::bothInstrumentsPresent() const
{
    return present(ha1) && present(ha2);
}

bool QuillData::anySimulated() const
{
    // An empty slot does not count, whatever its flag holds.
    return (present(ha1) && ha1.noLiveInstrument) || (present(ha2) && ha2.noLiveInstrument);
}

bool QuillData::anySimulatedCalder() const
{
    return (ha1.ampType() == typeCalder && ha1.noLiveInstrument)
        || (ha2.ampType() == typeCalder && ha2.noLiveInstrument);
}

void QuillData::applyFactoryDefaults()
{
    for (GenericAmp *amp : { &ha1, &ha2 }) {
        if (present(*amp) && !amp->calderDefaultsApplied)
            amp->restoreDefaults(QString());
    }
}

void QuillData::clearCloudSessions()
{
    clearCloudSessions1();
    clearCloudSessions2();
}

// The detected tube and tip types of the slot stay.
void QuillData::clearCloudSessions1()
{
    cloudSides[0].sessionId.clear();
    cloudSides[0].sessionDates.clear();
    cloudSides[0].sessionPrograms.clear();
}

void QuillData::clearCloudSessions2()
{
    cloudSides[1].sessionId.clear();
    cloudSides[1].sessionDates.clear();
    cloudSides[1].sessionPrograms.clear();
}

void delayMs(int ms)
{
    // A plain wait: no events are processed while it runs.
    platform::sleepMs(ms);
}
