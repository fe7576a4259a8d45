/*
 * Puts both ears back to the factory records and then reloads the model's defaults, so parameters
 * and configuration set earlier are lost.
 */
#include "drivers/halcyra450/halcyra450defaults.h"

#include <algorithm>
#include <iterator>

#include "drivers/halcyra450/halcyra450model.h"
#include "drivers/halcyra450/halcyra450ranges.h"
#include "drivers/halcyra450/halcyra450state.h"

namespace halcyra450
{

namespace
{

// Per field in record order: input 1, preamplifiers 4, linear, knee step 6, no
// filters, equaliser 12, matrix gain 15, output limit step 1.
constexpr int16_t defaultParams[paramFieldCount] = {
    1,
    4,
    4,
    0,
    0,
    0,
    0,
    6,
    0,
    0,
    0,
    12,
    12,
    12,
    12,
    12,
    12,
    12,
    12,
    12,
    12,
    12,
    12,
    15,
    1,
    0,
    0,
    0,
};
constexpr int16_t defaultReserved1 = 6;

} // namespace

void setDefaultImages()
{
    for (EarState &ear : state().ears) {
        // The fill spans each field's whole array, so every program gets the same value.
        for (int k = 0; k < paramFieldCount; ++k)
            std::fill(std::begin(ear.params.*paramFields[k]), std::end(ear.params.*paramFields[k]),
                defaultParams[k]);
        std::fill(std::begin(ear.gainCeiling), std::end(ear.gainCeiling), 0);
        // Zeroes the whole configuration, so reserved1 has to be set after it. The loop leaves the
        // ear's active program and detect record alone.
        ear.config = Halcyra450_Config {};
        ear.config.reserved1 = defaultReserved1;
        ear.platformId = ownPlatform;
    }
    loadModelDefaults();
}

} // namespace halcyra450
