#ifndef UI_WIDGETS_SLOTINDICATORS_H
#define UI_WIDGETS_SLOTINDICATORS_H

#include <QObject>

class GenericAmp;
class QStackedWidget;
class QWidget;

// One slot's status on a screen: the database stack (page 0 in step, 1
// differs), the instrument stack (page 0 in step, 1 differs from the
// instrument, 2 not connected) and the mute stack, whose mute page holds the
// button that mutes and whose unmute page the one that unmutes. The stacks
// follow the slot's own signals; the status stacks change only while the
// screen is visible.
class SlotIndicators : public QObject
{
    Q_OBJECT

public:
    struct Stacks {
        QStackedWidget *database;
        QStackedWidget *instrument;
        QStackedWidget *muting;
        QWidget *mutePage;
        QWidget *unmutePage;
    };

    SlotIndicators(GenericAmp &amp, QWidget *screen, const Stacks &stacks);

    // The stacks of slot 0 or 1 on a form that names its status stacks by side
    // (Left, Right) and its mute stacks and pages by slot number (1, 2).
    template <class Form> static Stacks sideStacks(const Form &form, int slot)
    {
        if (slot == 0)
            return { form.stackedWidgetStatusDbLeft, form.stackedWidgetStatusHaLeft,
                form.stackedWidgetMuting1, form.pageMute1, form.pageUnMute1 };
        return { form.stackedWidgetStatusDbRight, form.stackedWidgetStatusHaRight,
            form.stackedWidgetMuting2, form.pageMute2, form.pageUnMute2 };
    }

    // Both status stacks from the instrument's state.
    void showStates();
    void showInstrumentState();
    void showDatabaseState();
    // The unmute page while the instrument is muted, else the mute page.
    void showMuteState();
    // Every stack one page on, wrapping: how each page looks, for a test by eye.
    void stepPages();

private:
    void followMuteState();
    void toggleMute();

    GenericAmp &amp;
    QWidget *screen;
    Stacks stacks;
};

#endif
