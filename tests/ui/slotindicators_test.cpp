#include <QPushButton>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "tests/ui/uiscratchfolder.h"
#include "ui/widgets/slotindicators.h"

namespace
{

// A screen with one slot's stacks as the forms lay them out: the database
// stack of two pages, the instrument stack of three, and the mute stack of
// the unmute page and then the mute page, each page with its button.
struct SlotScreen {
    SlotScreen()
    {
        database->setObjectName("stackedWidgetStatusDb");
        instrument->setObjectName("stackedWidgetStatusHa");
        muting->setObjectName("stackedWidgetMuting");
        for (int page = 0; page < 2; ++page)
            database->addWidget(new QWidget);
        for (int page = 0; page < 3; ++page)
            instrument->addWidget(new QWidget);
        unmutePage->setObjectName("pageUnMute");
        mutePage->setObjectName("pageMute");
        (new QPushButton("Unmute", unmutePage))->setObjectName("btnUnMute");
        (new QPushButton("Mute", mutePage))->setObjectName("btnMute");
        muting->addWidget(unmutePage);
        muting->addWidget(mutePage);
        indicators = new SlotIndicators(
            glb_data.ha1, &screen, { database, instrument, muting, mutePage, unmutePage });
    }

    QPushButton *button(QWidget *page) const { return page->findChild<QPushButton *>(); }

    QWidget screen;
    QStackedWidget *database = new QStackedWidget(&screen);
    QStackedWidget *instrument = new QStackedWidget(&screen);
    QStackedWidget *muting = new QStackedWidget(&screen);
    QWidget *unmutePage = new QWidget;
    QWidget *mutePage = new QWidget;
    SlotIndicators *indicators = nullptr;
};

// Slot 0 holds a Tarn instrument chosen on the instrument screen, none behind it.
void simulatedTarn()
{
    GenericAmp &amp = glb_data.ha1;
    amp.setAmpType(9);
    amp.noLiveInstrument = true;
    amp.valuesCorrected = false;
    amp.setMuted(0);
    amp.setDeviceSync(true);
    amp.setDatabaseSync(true);
}

} // namespace

class SlotIndicatorsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        scratch.enter();
        simulatedTarn();
    }
    void cleanup()
    {
        glb_data.ha1.setAmpType(-1);
        glb_data.ha1.noLiveInstrument = true;
        glb_data.ha1.setMuted(0);
        scratch.leave();
    }

    // The status stacks follow the slot's own signals while the screen is
    // shown; a hidden screen keeps its pages until it is asked again.
    void theStatusFollowsTheSlotOnlyWhileTheScreenIsShown()
    {
        SlotScreen slot;
        slot.screen.show();
        glb_data.ha1.setDeviceSync(false);
        QCOMPARE(slot.instrument->currentIndex(), 1);
        glb_data.ha1.setDatabaseSync(false);
        QCOMPARE(slot.database->currentIndex(), 1);

        slot.screen.hide();
        glb_data.ha1.setDeviceSync(true);
        glb_data.ha1.setDatabaseSync(true);
        slot.indicators->showStates();
        QCOMPARE(slot.instrument->currentIndex(), 1);
        QCOMPARE(slot.database->currentIndex(), 1);

        slot.screen.show();
        slot.indicators->showStates();
        QCOMPARE(slot.instrument->currentIndex(), 0);
        QCOMPARE(slot.database->currentIndex(), 0);
    }

    // The other slot's signals leave this slot's stacks as they are.
    void theOtherSlotsSignalsPassBy()
    {
        SlotScreen slot;
        slot.screen.show();
        glb_data.ha2.setAmpType(9);
        glb_data.ha1.setDeviceSync(false);
        glb_data.ha1.setDatabaseSync(false);
        slot.instrument->setCurrentIndex(2);
        slot.database->setCurrentIndex(0);
        glb_data.ha2.setDeviceSync(true);
        glb_data.ha2.setDatabaseSync(true);
        QCOMPARE(slot.instrument->currentIndex(), 2);
        QCOMPARE(slot.database->currentIndex(), 0);
        glb_data.ha2.setAmpType(-1);
    }

    // The mute page's button mutes and shows the unmute page, whose button
    // turns it back.
    void theMuteButtonsToggleThePages()
    {
        SlotScreen slot;
        slot.screen.show();
        slot.indicators->showMuteState();
        QCOMPARE(slot.muting->currentWidget(), slot.mutePage);
        slot.button(slot.mutePage)->click();
        QCOMPARE(slot.muting->currentWidget(), slot.unmutePage);
        slot.button(slot.unmutePage)->click();
        QCOMPARE(slot.muting->currentWidget(), slot.mutePage);
    }

    // A mute-state change of a live instrument turns the mute stack to it; a
    // slot without one keeps its page.
    void theMuteStackFollowsALiveInstrumentOnly()
    {
        SlotScreen slot;
        slot.muting->setCurrentWidget(slot.mutePage);
        glb_data.ha1.setMuted(1);
        glb_data.ha1.emitCheckMuteIcons();
        QCOMPARE(slot.muting->currentWidget(), slot.mutePage);

        glb_data.ha1.noLiveInstrument = false;
        glb_data.ha1.emitCheckMuteIcons();
        QCOMPARE(slot.muting->currentWidget(), slot.unmutePage);
        glb_data.ha1.setMuted(0);
        glb_data.ha1.emitCheckMuteIcons();
        QCOMPARE(slot.muting->currentWidget(), slot.mutePage);
    }

    // Control-click's test by eye: every stack one page on, wrapping.
    void steppingWrapsEachStack()
    {
        SlotScreen slot;
        slot.database->setCurrentIndex(1);
        slot.instrument->setCurrentIndex(1);
        slot.muting->setCurrentIndex(0);
        slot.indicators->stepPages();
        QCOMPARE(slot.database->currentIndex(), 0);
        QCOMPARE(slot.instrument->currentIndex(), 2);
        QCOMPARE(slot.muting->currentIndex(), 1);
        slot.indicators->stepPages();
        QCOMPARE(slot.instrument->currentIndex(), 0);
    }

private:
    UiScratchFolder scratch;
};

QTEST_MAIN(SlotIndicatorsTest)
#include "slotindicators_test.moc"
