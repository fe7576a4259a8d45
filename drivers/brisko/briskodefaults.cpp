/*
 * Puts the selected ear's records back to their factory values, with the platform id stored both
 * in the configuration and on the ear.
 */
#include "drivers/brisko/briskodefaults.h"

#include "drivers/brisko/briskomodel.h"
#include "drivers/brisko/briskoranges.h"
#include "drivers/brisko/briskostate.h"

namespace brisko
{

void setDefaultImages()
{
    EarState &ear = state().currentEar();
    setFactoryPrograms(ear.params);
    // Cleared first, as clearing later would wipe the platform word.
    ear.config = Brisko_Config {};
    ear.config.reserved1 = briskoPlatform;
    ear.platformId = briskoPlatform;
    loadDefaultResponses(ear);
}

} // namespace brisko
