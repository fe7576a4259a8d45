/*
 * Keeps one slot's three page stacks in step with its amp. Signals from the amp lead to the show
 * methods, which read its state afresh and pick a page, while a click on a mute page button goes
 * the other way and commands the amp. The screen is the QObject parent, so it deletes this object
 * with itself.
 */
#include "ui/widgets/slotindicators.h"

#include <QAbstractButton>
#include <QStackedWidget>

#include "instrument/genericamp.h"
#include "ui/widgets/refusedswitch.h"

SlotIndicators::SlotIndicators(GenericAmp &amp, QWidget *screen, const Stacks &stacks)
    : QObject(screen)
    , amp(amp)
    , screen(screen)
    , stacks(stacks)
{
    connect(&amp, &GenericAmp::ampDirt, this, &SlotIndicators::showInstrumentState);
    connect(&amp, &GenericAmp::dbDirt, this, &SlotIndicators::showDatabaseState);
    connect(&amp, &GenericAmp::checkMuteIcons, this, &SlotIndicators::followMuteState);
    for (QWidget *page : { stacks.mutePage, stacks.unmutePage }) {
        if (auto *button = page->findChild<QAbstractButton *>())
            connect(button, &QAbstractButton::clicked, this, &SlotIndicators::toggleMute);
    }
}

void SlotIndicators::showStates()
{
    showInstrumentState();
    showDatabaseState();
}

// Not connected wins over a difference from the instrument.
void SlotIndicators::showInstrumentState()
{
    // A signal that arrives while the screen is hidden changes nothing, so the page stays old
    // until a later call finds the screen visible.
    if (!screen->isVisible())
        return;
    int page = amp.isDeviceOutOfSync() ? 1 : 0;
    if (!amp.isConnected())
        page = 2;
    stacks.instrument->setCurrentIndex(page);
}

void SlotIndicators::showDatabaseState()
{
    if (screen->isVisible())
        stacks.database->setCurrentIndex(amp.isDatabaseOutOfSync() ? 1 : 0);
}

void SlotIndicators::showMuteState()
{
    stacks.muting->setCurrentWidget(amp.isMuted() ? stacks.unmutePage : stacks.mutePage);
}

void SlotIndicators::stepPages()
{
    // The modulus needs at least one page per stack; with three pages, index 2 gives (2 + 1) % 3 =
    // 0.
    for (QStackedWidget *stack : { stacks.database, stacks.instrument, stacks.muting })
        stack->setCurrentIndex((stack->currentIndex() + 1) % stack->count());
}

// A slot without a live instrument keeps the page it shows.
void SlotIndicators::followMuteState()
{
    if (amp.ampType() != -1 && !amp.noLiveInstrument)
        showMuteState();
}

// A live instrument that refuses the mute or unmute keeps the page of the
// state it stays in.
void SlotIndicators::toggleMute()
{
    // The page on show, not the amp's own state, decides the direction.
    const bool muting = stacks.muting->currentWidget() == stacks.mutePage;
    const short result = muting ? amp.Mute(true) : amp.Audio_On();
    if (result != 0 && !amp.noLiveInstrument) {
        // A refused unmute leaves the slot muted, so the amp is marked muted again before the user
        // is told.
        if (!muting)
            amp.setMuted(true);
        RefusedSwitch::tellMute(amp, muting);
        return;
    }
    // Also reached on a nonzero result when there is no live instrument, so the page still flips.
    stacks.muting->setCurrentWidget(muting ? stacks.unmutePage : stacks.mutePage);
}
