#ifndef UI_WIDGETS_BINAURALSELECTION_H
#define UI_WIDGETS_BINAURALSELECTION_H

class QString;

// The check of a two-slot page when it is shown: with no instrument at all, or
// with one simulated and one live slot (after a warning with the page's own
// title and text), the instrument page comes back once the show is over and
// the page does nothing more (false).
bool binauralSelectionAllowsPage(const QString &title, const QString &text);

#endif
