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
class SlotIndicators : public QObject {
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
