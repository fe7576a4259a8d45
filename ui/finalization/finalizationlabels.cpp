// The entries of the volume-control settings whose values mean other things by
// other settings of the same instrument: start-up positions, prompt modes and
// the VarnellEG range or step size. Entry i names value index i.
#include "ui/finalization/finalization.h"

#include "instrument/genericamp.h"
#include "ui/finalization/configfeaturetexts.h"

using namespace ConfigFeatureTexts;

namespace
{

// Digital start-up positions: 5 or 10 steps (steps key 0 or 1) of 1 to 6 dB
// (step-size key 0 to 5) below "Max".
QStringList digitalStartTexts(const GenericAmp &amp, const char *stepsKey, const char *sizeKey)
{
    const int stepsCode = amp.get_a_config(stepsKey);
    if (stepsCode != 0 && stepsCode != 1)
        return { Finalization::tr("Not Active") };
    const int sizeCode = amp.get_a_config(sizeKey);
    if (sizeCode < 0 || sizeCode > 5)
        return { Finalization::tr("Not Active") };
    return attenuationTexts(sizeCode + 1, stepsCode == 0 ? 5 : 10);
}

} // namespace

QStringList Finalization::getV6_VCStart_ParamValues()
{
    return digitalStartTexts(*amp, "VC_DigitalNumSteps", "VC_DigitalStepSize");
}

QStringList Finalization::getV8_VCStart_ParamValues()
{
    return digitalStartTexts(*amp, "VC_Digital_Numsteps", "VC_Digital_Stepsize");
}

QStringList Finalization::getV8_VCPrompt_ParamValues()
{
    const int steps = amp->get_a_config("VC_Digital_Numsteps");
    if (steps == 0)
        return vcPromptTexts5();
    return steps > 0 ? vcPromptTexts3() : notActiveTexts();
}

// A digital volume control starts at a share of full volume; a rocker at a
// position of its step range (15 or 10 or 5 steps of 3 or 2 dB).
QStringList Finalization::getCadmoVCStart_ParamValues()
{
    static const int rockerSteps[5][2] = { { 3, 15 }, { 3, 10 }, { 2, 10 }, { 3, 5 }, { 2, 5 } };
    const int map = amp->get_a_config("VC_MAP");
    const int range = amp->get_a_config("VC_Range");
    if (map == 2)
        return range == 4 ? startupVolumeTexts3() : startupVolumeTexts5();
    if (map == 3 && range >= 0 && range <= 4)
        return attenuationTexts(rockerSteps[range][0], rockerSteps[range][1]);
    return { tr("Not Active") };
}

QStringList Finalization::getEG_VCRangeValues()
{
    const int mode = amp->get_a_config("VC_Mode");
    if (mode == 0)
        return { "50 dB", "40 dB", "30 dB", "20 dB", "10 dB" };
    if (mode == 1 || mode == 2)
        return digitalStepSizeTexts();
    return { tr("Not Active") };
}
