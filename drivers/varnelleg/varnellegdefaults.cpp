/*
 * Fills both ears' records from two constant tables, then lets the model load its own defaults.
 * The program values are stored through the pointers to members in paramFields, so a single loop
 * covers fields of different names.
 */
#include "drivers/varnelleg/varnellegdefaults.h"

#include "drivers/varnelleg/varnellegmodel.h"
#include "drivers/varnelleg/varnellegranges.h"
#include "drivers/varnelleg/varnellegstate.h"

namespace varnelleg
{

namespace
{

constexpr int defaultPrograms = 4;

// One factory value per parameter field, in record order.
constexpr int16_t programDefaults[paramFieldCount] = {
    1, 4, 4, 0, 0, 0, 0, 2, 0, 0, 0, // input_mux .. Noise_Reduction
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, // BEQ1_gain .. BEQ12_gain
    15, 1, 0, 6, // matrix_gain .. Time_Constants
};

// These values are matched to EG_Config by position, so reordering its members would silently move
// them to other fields.
constexpr EG_Config configDefaults = { 0, 0, 0, 1, 2, 0, 0, 0, 1, 1, 1, 1, 0, 4, 0 };

} // namespace

void setDefaultImages()
{
    for (EarState &ear : state().ears) {
        for (int f = 0; f < paramFieldCount; ++f) {
            // Entry f of programDefaults goes to the field at paramFields[f], so both tables must
            // keep the same order. For example, the twelfth value, 12, becomes BEQ1_gain in
            // programs 0 to 3.
            for (int p = 0; p < defaultPrograms; ++p)
                (ear.params.*paramFields[f])[p] = programDefaults[f];
        }
        ear.config = configDefaults;
        ear.platformId = ownPlatform;
        ear.saturation = defaultSaturation;
    }
    loadModelDefaults();
}

} // namespace varnelleg
