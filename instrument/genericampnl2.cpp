// The instrument and coupling inputs that the NAL-NL2 prescription asks for,
// from the model's housing style, the slot's tubing and tip/vent types and the
// family.
#include "instrument/genericamp.h"

#include "app/log.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "instrument/family.h"

namespace
{

// tr() receives a variable here, which Qt's lupdate cannot extract, so a caller has to mark its
// literal with QT_TR_NOOP or the message stays untranslated.
void tellTheUser(const char *text)
{
    glb_data.screens().statusMessage(GenericAmp::tr(text), 15000);
}

} // namespace

// The tests are substring matches taken in order, and the first hit wins: a style containing both
// "ITC" and "ITE" gives 1. An empty or unmatched style is logged, shown to the user and answered
// with 3, the same as a real BTE.
int GenericAmp::getModelTypeForNl2() const
{
    const QString style = getStyle();
    if (style.contains("CIC"))
        return 0;
    if (style.contains("ITC"))
        return 1;
    if (style.contains("ITE"))
        return 2;
    if (style.contains("BTE") || style.contains("RIC"))
        return 3;
    if (style.isEmpty()) {
        Log("errors.log", 4) << "getModelTypeForNl2: model type is empty!";
        tellTheUser(
            QT_TR_NOOP("No aid type found for this device. Assuming BTE for NL2 calculations."));
    } else {
        Log("errors.log", 4) << "getModelTypeForNl2: did not find matching model type!";
        tellTheUser(
            QT_TR_NOOP("No matching aid type for this device. Assuming BTE for NL2 calculations."));
    }
    return 3;
}

// The empty check only logs and the method goes on. An empty style contains neither "RIC" nor
// "BTE" and so ends at 5; the model name serves the log line alone.
int GenericAmp::getTubingTypeForNl2() const
{
    const QString style = getStyle();
    const QString model = getModelName();
    if (style.isEmpty() || model.isEmpty())
        Log("errors.log", 4)
            << "getTubingTypeForNl2: model name or model type is empty!  modelName : " << model
            << ", modelType : " << style;
    if (style.contains("RIC"))
        return 4;
    if (!style.contains("BTE"))
        return 5;
    const short tubing = short(tubingType);
    Log("debug.log", 4) << "getTubingTypeForNl2(): KRT side tubing type = " << tubing;
    // The two numberings cross over: a slot tubing type of 3 becomes 2 and a type of 2 becomes 3,
    // so the value must not be passed through unchanged.
    switch (tubing) {
    case 3:
        return 2;
    case 2:
        return 3;
    default:
        return 5;
    }
}

int GenericAmp::getVentTypeForNl2() const
{
    const QString style = getStyle();
    if (style.isEmpty())
        Log("errors.log", 4) << "getVentTypeForNl2: model type is empty!  modelType : " << style;
    if (style.contains("BTE") || style.contains("RIC")) {
        const short vent = short(tipVentType);
        // A type outside the table (such as the unset -2) is taken as unknown:
        // the library's inputs name no other vent.
        if (vent < 1 || vent > 7)
            return 6;
        // Shifts the slot's 1 to 7 down to 0 to 6. Type 7 therefore gives 6, the same answer as an
        // unknown vent.
        return vent - 1;
    }
    // Reached only by styles with neither "BTE" nor "RIC"; an empty style falls through to 1.
    if (style.contains("OE"))
        return 6;
    return 1;
}

int GenericAmp::getFamilyOptionForNl2() const
{
    return familyValues(currentAmpType).nl2FamilyOption;
}

int GenericAmp::getFittingDepthForNl2() const
{
    const QString style = getStyle();
    if (style.isEmpty())
        Log("errors.log", 4) << "getFittingDepthForNl2: model type is empty!  modelType : "
                             << style;
    return style.contains("ITC") ? 2 : 0;
}
