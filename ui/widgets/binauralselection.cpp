/*
 * Refuses a page when the selection state is 1 or 2 and returns to the instrument selection; only
 * state 2 shows the warning first.
 */
#include "ui/widgets/binauralselection.h"

#include "app/quilldata.h"
#include "app/screenservices.h"

bool binauralSelectionAllowsPage(const QString &title, const QString &text)
{
    ScreenServices &screens = glb_data.screens();
    const int selection = glb_data.binauralSelectionState();
    if (selection == 2)
        screens.warning("Instrument selection", title, text, false);
    if (selection != 1 && selection != 2)
        return true;
    screens.returnToInstrumentSelection();
    return false;
}
