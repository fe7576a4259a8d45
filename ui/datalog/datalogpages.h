#ifndef UI_DATALOG_DATALOGPAGES_H
#define UI_DATALOG_DATALOGPAGES_H

#include <QList>

class QCheckBox;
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

// The check boxes' states under their keys of the user's settings (a missing key
// reads unchecked).
void saveCheckStates(const char *const keys[], const QList<QCheckBox *> &boxes);
void restoreCheckStates(const char *const keys[], const QList<QCheckBox *> &boxes);

#endif
