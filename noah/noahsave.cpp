// Saving a fitting to NOAH: per ear two product names, the public selection
// document and the private fitting document, then one write.
#include "noah/noah.h"

#include "app/quilldata.h"
#include "instrument/genericamp.h"

namespace
{

// An ampType of -1 marks a slot without an instrument.
bool present(const GenericAmp &amp)
{
    return amp.ampType() != -1;
}

// Removes each "-> " from the combined name, so "Family -> Model" would become "Family Model".
QString firstProductName(const GenericAmp &amp)
{
    return amp.getModelFamilyAndName().remove("-> ");
}

} // namespace

// Returns -2 when neither slot holds an instrument. With both present it has already returned, so
// at most one of the two single saves runs and neither overwrites the other's result.
int Noah::saveToNoah()
{
    if (present(glb_data.ha1) && present(glb_data.ha2))
        return saveBothSides();
    int result = -2;
    if (present(glb_data.ha1))
        result = saveOneSide(&glb_data.ha1);
    if (present(glb_data.ha2))
        result = saveOneSide(&glb_data.ha2);
    return result;
}

int Noah::saveBothSides()
{
    // Only the side of ha1 is asked and the other slot takes the other ear, so left and right are
    // always two different instruments.
    GenericAmp &left = glb_data.ha1.getSide() == 0 ? glb_data.ha1 : glb_data.ha2;
    GenericAmp &right = &left == &glb_data.ha1 ? glb_data.ha2 : glb_data.ha1;
    const QString leftPublic = createPublicSelectionXml(left);
    const QString rightPublic = createPublicSelectionXml(right);
    const QString leftPrivate = createPrivateFittingXml(left);
    const QString rightPrivate = createPrivateFittingXml(right);
    // Each step runs only while result is 0, so the first failure skips the rest, including the
    // write, and its code is returned.
    int result = setLeftProductNames(firstProductName(left), left.getModelName());
    if (result == 0)
        result = setRightProductNames(firstProductName(right), right.getModelName());
    if (result == 0)
        result = setLeftPublicData(leftPublic);
    if (result == 0)
        result = setRightPublicData(rightPublic);
    if (result == 0)
        result = setLeftPrivateData(leftPrivate);
    if (result == 0)
        result = setRightPrivateData(rightPrivate);
    if (result == 0)
        result = writeBothData(audiogramId);
    if (result != 0)
        return result;
    // Marked as in sync only after the write succeeded; an earlier failure leaves both flags
    // untouched.
    glb_data.ha1.setDatabaseSync(true);
    glb_data.ha2.setDatabaseSync(true);
    return 0;
}

// The same sequence for one ear. The ear comes from the instrument's own side, not from its slot:
// 0 is left, anything else right.
int Noah::saveOneSide(GenericAmp *amp)
{
    const QString publicDocument = createPublicSelectionXml(*amp);
    const QString privateDocument = createPrivateFittingXml(*amp);
    const bool left = amp->getSide() == 0;
    int result = left ? setLeftProductNames(firstProductName(*amp), amp->getModelName())
                      : setRightProductNames(firstProductName(*amp), amp->getModelName());
    if (result == 0)
        result = left ? setLeftPublicData(publicDocument) : setRightPublicData(publicDocument);
    if (result == 0)
        result = left ? setLeftPrivateData(privateDocument) : setRightPrivateData(privateDocument);
    if (result == 0)
        result = left ? writeLeftData(audiogramId) : writeRightData(audiogramId);
    if (result != 0)
        return result;
    amp->setDatabaseSync(true);
    return 0;
}
