#ifndef UI_FINALIZATION_CONFIGFEATURETEXTS_H
#define UI_FINALIZATION_CONFIGFEATURETEXTS_H

#include <QStringList>

// The value texts that a configuration feature shows instead of its catalogue
// labels where the instrument's configuration gives a setting other meanings.
// Element i is the text of value i. The translated lists are looked up anew at
// each request, in the catalogue's context "AmpParameter"; every call returns a
// list of its own.
namespace ConfigFeatureTexts
{

QStringList vcEnableTexts();
QStringList vcSourceTexts();
QStringList vcSourceTextsNoRocker();
QStringList tarnStepRangeTexts();
QStringList cadmoStepRangeTexts();
QStringList analogRangeTexts();
QStringList digitalStepSizeTexts();
QStringList startupVolumeTexts3();
QStringList startupVolumeTexts5();
QStringList vcPromptTexts5();
QStringList vcPromptTexts3();
QStringList notActiveTexts();

// "Max", then "-<k x stepDb> dB" for k = 1 to steps; never translated.
QStringList attenuationTexts(int stepDb, int steps);
// "1" to "<count>"; empty for a count below 1.
QStringList programNumberTexts(int count);

} // namespace ConfigFeatureTexts

#endif
