/*
 * Puts both ears of the library state into their starting condition, program by program, and then
 * loads the model's defaults.
 */
#include "drivers/halcyra/halcyradefaults.h"

#include "drivers/halcyra/halcyramodel.h"
#include "drivers/halcyra/halcyraranges.h"
#include "drivers/halcyra/halcyrastate.h"

namespace halcyra
{

namespace
{

constexpr int16_t beqDefault = 12;

// Low_Cut, High_Cut, Cal_Input and Mic_Cal keep what they hold.
void defaultProgram(Halcyra_Params &p, int program)
{
    p.input_mux[program] = 1;
    p.preamp_gain0[program] = 4;
    p.preamp_gain1[program] = 4;
    p.CRL[program] = 0;
    p.CRH[program] = 0;
    p.threshold[program] = 6;
    p.matrix_gain[program] = 15;
    // The bands are reached through member pointers, so all twelve must stand in a row in
    // paramFields, starting at firstBandField.
    for (int k = 0; k < 12; ++k)
        (p.*paramFields[firstBandField + k])[program] = beqDefault;
    p.MPO_level[program] = 1;
    p.FB_Notch[program] = 0;
    p.Mic_Expansion[program] = 0;
}

} // namespace

void setDefaultImages()
{
    for (EarState &ear : state().ears) {
        for (int program = 0; program < programCount; ++program)
            defaultProgram(ear.params, program);
        // This replaces the whole record, so the platform word has to be set after it.
        ear.config = Halcyra_Config {};
        ear.config.reserved1 = ownPlatform;
        ear.platformId = ownPlatform;
    }
    loadModelDefaults();
}

} // namespace halcyra
