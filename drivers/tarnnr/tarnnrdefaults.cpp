/*
 * Puts both ears back to fixed starting values: programs 0 to 3 are filled field by field, the
 * configuration is cleared and given the platform word, and the model's tables are loaded last.
 * Program 4 is not written here.
 */
#include "drivers/tarnnr/tarnnrdefaults.h"

#include "drivers/tarnnr/tarnnrfamily.h"
#include "drivers/tarnnr/tarnnrmodel.h"
#include "drivers/tarnnr/tarnnrranges.h"
#include "drivers/tarnnr/tarnnrstate.h"

namespace tarnnr
{

namespace
{

constexpr int16_t beqDefault = 12;

void defaultProgram(TarnNR_Params &p, int program)
{
    p.input_mux[program] = 1;
    p.preamp_gain0[program] = 4;
    p.preamp_gain1[program] = 4;
    p.CRL[program] = 0;
    p.CRH[program] = 0;
    p.threshold[program] = 6;
    p.matrix_gain[program] = 15;
    // paramFields runs in record order with BEQ1_gain at index 9, so 9 + k covers the twelve bands
    // up to BEQ12_gain at index 20. Reordering that table would send this default to other fields.
    for (int k = 0; k < 12; ++k)
        (p.*paramFields[9 + k])[program] = beqDefault;
    p.MPO_level[program] = 1;
    p.Noise_Reduction[program] = 0;
    p.FBC_Enable[program] = 0;
}

} // namespace

void initDefaults()
{
    for (EarState &ear : state().ears) {
        for (int program = 0; program < checkedPrograms; ++program)
            defaultProgram(ear.params, program);
        ear.config = TarnNR_Config {};
        // Has to follow the clearing above, which would wipe it.
        ear.config.reserved1 = tarnnrPlatform;
        ear.platformId = tarnnrPlatform;
    }
    loadModelDefaults();
}

} // namespace tarnnr
