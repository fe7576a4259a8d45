// The volume control, the channel crossover and the channel widths in physical
// units, each derived from the current family's parameters at the call.
#include "instrument/genericamp.h"

#include "app/log.h"
#include "instrument/family.h"

bool GenericAmp::isDigitalVC() const
{
    // With no live instrument the answer is true without asking the family.
    if (noLiveInstrument)
        return true;
    return askFamily(&Family::digitalVc, *this, false);
}

float GenericAmp::getVCRangeDb() const
{
    return askFamily(&Family::vcRangeDb, *this, 0.0f);
}

float GenericAmp::getVCStepSizeDb() const
{
    return askFamily(&Family::vcStepSizeDb, *this, 0.0f);
}

int GenericAmp::getVCPositionIndex() const
{
    const Family *family = familyOf(*this);
    // A family with its own position function decides; otherwise the configuration's "VC_pos" is
    // used, which is -2 when missing. A position outside 0 to 100 is logged but returned
    // unchanged.
    const int position = family && family->vcPositionIndex ? family->vcPositionIndex(*this)
                                                           : get_a_config("VC_pos");
    if (position < 0 || position > 100)
        Log("errors.log", 4) << "getVCPositionIndex(): VCPos " << position;
    return position;
}

float GenericAmp::getVCPositionDb()
{
    if (!hasVC())
        return 0.0f;
    // Position times step size: position 10 with steps of 2 dB gives 20 dB.
    return float(getVCPositionIndex()) * getVCStepSizeDb();
}

int GenericAmp::getChannelCrossoverHz(int program) const
{
    static const int hz[] = { 1000, 1500, 2000, 2500, 3000, 3500, 7000 };
    const int code = get_a_param(program, "channel_crossover");
    // The code indexes the table, so 3 gives 2500 Hz. A code outside 0 to 6, including the -2 of a
    // missing parameter, gives 1500 Hz, the same as code 1.
    return code >= 0 && code <= 6 ? hz[code] : 1500;
}

int GenericAmp::getBandPointCount(int band) const
{
    const BandPoints *points = familyValues(currentAmpType).bandPoints;
    // Bands count from 0; a family without a table or a band outside it gives 0 points.
    return points && band >= 0 && band < int(points->size()) ? (*points)[size_t(band)] : 0;
}
