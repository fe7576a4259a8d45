/*
 * Sets up a simulated instrument on each side for tests that work through the fixture's window,
 * and clears them away afterwards. attach() resets the simulated devices and sets the clock before
 * it opens the window, then fills both instruments and reads them through glb_data. detach()
 * resets the simulator, unsets the clock and puts the cached manufacturer id back to -1.
 */
#include "tests/ui/liveinstruments.h"

#include <QtTest>

#include "app/quilldata.h"
#include "instrument/genericamp.h"
#include "platform/hipro/hiprobox.h"
#include "platform/simulator/instrumentsimulator.h"
#include "tests/ui/tuningscreenfixture.h"
#include "ui/mainwindow/mainwindow.h"

namespace
{

void prepareVelion4(platform::Velion4Instrument &instrument)
{
    instrument.install();
    // The first word, 21, equals the result attach() expects from openDetectedAmp().
    const uint16_t identity[14] = { 21, 0x0203, (1 << 12) | 5, 7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
    // The identity's first block is the MDA's.
    for (int w = 0; w < 14; ++w) {
        instrument.identity[size_t(w)] = identity[w];
        if (w < 10)
            instrument.mda[size_t(w)] = identity[w];
    }
    // Comes after the words above, so that the checksums are written for the finished contents.
    instrument.writeChecksums();
}

} // namespace

void writeLiveConfiguration()
{
    writeTextFile("krt-conf.xml",
        "<root><db-type>0</db-type><manufacturer-id>5</manufacturer-id>"
        "<leftear-position>left</leftear-position>"
        "<disc-analogue>NDMyMQ==</disc-analogue></root>");
}

void LiveInstruments::attach(TuningScreenFixture &fixture)
{
    platform::instrumentSimulator().reset();
    platform::hiproBox().reset();
    platform::setClock(&clock);
    fixture.openWindow();
    glb_data.interfaceType = 0;
    glb_data.currentRLChannel = 4;
    glb_data.manufacturerIdCache = 5;
    prepareVelion4(left);
    prepareVelion4(right);
    // A failed QCOMPARE returns from attach() at once, leaving the later steps undone.
    QCOMPARE(glb_data.ha1.openDetectedAmp(0), 21);
    QCOMPARE(glb_data.ha1.Read(-1), short(0));
    QCOMPARE(glb_data.ha2.openDetectedAmp(1), 21);
    QCOMPARE(glb_data.ha2.Read(-1), short(0));
    for (GenericAmp *amp : { &glb_data.ha1, &glb_data.ha2 }) {
        amp->activeProgram = 0;
        amp->valuesCorrected = false;
        amp->setDeviceSync(true);
    }
    fixture.window->undo.reset();
}

void LiveInstruments::detach()
{
    platform::instrumentSimulator().reset();
    platform::setClock(nullptr);
    glb_data.manufacturerIdCache = -1;
}
