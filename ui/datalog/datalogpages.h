#ifndef UI_DATALOG_DATALOGPAGES_H
#define UI_DATALOG_DATALOGPAGES_H

#include <QList>

#include <functional>

class GenericAmp;
class QCheckBox;
class QComboBox;
class QString;
class QWidget;

// What the data-logging pages share.

// Puts a chart into its placeholder of a page's form, filling it as the
// placeholder grows and shrinks.
void placeChart(QWidget &chart, QWidget *placeholder);

// The pages' forms are laid out for a compact face: their figures, captions and
// chart labels fit side by side in it.
void useCompactFont(QWidget &widget, int pointSize);

// The question before an instrument's log is cleared, in the page's own
// translation; true on Yes.
bool confirmDataLogReset(const QString &key, const QString &title, const QString &text);

// The slot's log cleared in the instrument, true when the instrument took the
// reset. A reset it refused is told by the ear the slot drives, and the slot's
// log keeps what it held, so the page goes on showing it.
bool resetDataLog(GenericAmp &amp);

// The check boxes' states under their keys of the user's settings (a missing key
// reads unchecked).
void saveCheckStates(const char *const keys[], const QList<QCheckBox *> &boxes);
void restoreCheckStates(const char *const keys[], const QList<QCheckBox *> &boxes);

// The "all" box over a page's filters: checking it keeps the filters' states
// under their keys and checks every filter; unchecking it puts the kept states
// back.
void applyAllFilter(
    const QCheckBox &all, const char *const keys[], const QList<QCheckBox *> &filters);

// Whether the left ear's slot comes first in the side lists.
bool leftEarFirst();

// The side selector lists the sides whose slot holds an instrument, slot 0's
// first.
void listInstrumentSides(QComboBox &combo, const QString &slot0Side, const QString &slot1Side);

// A page fills itself as it is shown, with its guard up so that its selector's
// own signal reads nothing meanwhile. Not while the main window is minimised,
// nor with a binaural selection of one simulated and one live slot (after a
// warning with the page's title and text); false then.
bool fillShownPage(
    const QString &title, const QString &text, bool &guard, const std::function<void()> &fill);

#endif
