/*
 * These helpers carry the steps that data-logging pages share: placing charts, listing the sides,
 * guarding a fill, keeping filter states and resetting a log. They hold no state of their own;
 * they work on the widgets, keys and guard the page passes in, and on the global instrument slots
 * and main window. Keys and boxes are paired by index, so a page must pass both in the same order.
 */
#include "ui/datalog/datalogpages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QVBoxLayout>

#include "app/quilldata.h"
#include "app/usersettings.h"
#include "instrument/genericamp.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/binauralselection.h"
#include "ui/widgets/msgbox.h"

void placeChart(QWidget &chart, QWidget *placeholder)
{
    // The new layout becomes the placeholder's own, so the placeholder must not have one yet.
    // addWidget() makes the chart its child, which matters to a page that holds the chart as a
    // member.
    auto *layout = new QVBoxLayout(placeholder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(&chart);
}

void useCompactFont(QWidget &widget, int pointSize)
{
    QFont font = widget.font();
    font.setPointSize(pointSize);
    widget.setFont(font);
}

bool confirmDataLogReset(const QString &key, const QString &title, const QString &text)
{
    // Yes erases the instrument's log: Return must not.
    return MsgBox::question(key, glb_mainWindow, title, text, false, true, MsgBox::tr("Yes"),
               MsgBox::tr("No"), true)
        == MsgBox::Yes;
}

bool resetDataLog(GenericAmp &amp)
{
    // 0 means the instrument took the reset; any other result brings the warning.
    if (amp.Reset_DataLog() == 0)
        return true;
    const QString kept = amp.drivesLeftEar()
        ? QCoreApplication::translate("DataLogging",
            "The left instrument did not clear its data log: it keeps the values shown.")
        : QCoreApplication::translate("DataLogging",
            "The right instrument did not clear its data log: it keeps the values shown.");
    MsgBox::warning("Data log not reset", glb_mainWindow,
        QCoreApplication::translate("DataLogging", "Resetting the data log failed"),
        kept + "\n\n"
            + QCoreApplication::translate("DataLogging",
                "Check the instrument and the programmer, then reset the data log again."),
        false);
    return false;
}

void saveCheckStates(const char *const keys[], const QList<QCheckBox *> &boxes)
{
    // The states are gathered first and stored in one call.
    QVariantMap states;
    for (int k = 0; k < boxes.size(); ++k)
        states.insert(keys[k], boxes[k]->isChecked());
    storeUserSettings(states);
}

void restoreCheckStates(const char *const keys[], const QList<QCheckBox *> &boxes)
{
    const auto settings = openUserSettings();
    for (int k = 0; k < boxes.size(); ++k)
        boxes[k]->setChecked(settings->value(keys[k], false).toBool());
}

void applyAllFilter(
    const QCheckBox &all, const char *const keys[], const QList<QCheckBox *> &filters)
{
    if (all.isChecked()) {
        // Saving must come before checking: the other way round, every filter would be kept as
        // checked and the user's choice lost.
        saveCheckStates(keys, filters);
        for (QCheckBox *filter : filters)
            filter->setChecked(true);
    } else {
        restoreCheckStates(keys, filters);
    }
}

bool leftEarFirst()
{
    // The main window's order counts once there is one; until then the global data's does.
    return glb_mainWindow ? glb_mainWindow->isLeftEarFirst : glb_data.isLeftEarFirst();
}

void listInstrumentSides(QComboBox &combo, const QString &slot0Side, const QString &slot1Side)
{
    // clear() and addItem() can emit index changes, so a page whose slot reads an instrument
    // raises its guard before calling this.
    combo.clear();
    if (glb_data.ha1.ampType() != -1)
        combo.addItem(slot0Side);
    if (glb_data.ha2.ampType() != -1)
        combo.addItem(slot1Side);
}

bool fillShownPage(
    const QString &title, const QString &text, bool &guard, const std::function<void()> &fill)
{
    if (glb_mainWindow && glb_mainWindow->windowMinimized)
        return false;
    if (!binauralSelectionAllowsPage(title, text))
        return false;
    // The guard is the page's own member, so its slots see it while fill() runs.
    guard = true;
    fill();
    guard = false;
    return true;
}
