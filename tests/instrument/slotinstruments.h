#ifndef TESTS_INSTRUMENT_SLOTINSTRUMENTS_H
#define TESTS_INSTRUMENT_SLOTINSTRUMENTS_H

#include <QFile>

#include "app/quilldata.h"
#include "platform/briskosim/briskoinstrument.h"
#include "platform/clock.h"
#include "platform/hipro/hiprobox.h"
#include "platform/programfolder.h"
#include "platform/simulator/instrumentsimulator.h"
#include "platform/varnellegsim/varnelleginstrument.h"
#include "platform/velion16sim/velion16instrument.h"
#include "platform/velion8sim/velion8instrument.h"

// Simulated instruments of each delivered family as a slot detects, reads and
// writes them through the HI-PRO stand-in, shared by the slot tests and the
// slot benchmark.
namespace slotinstruments
{

// The delivered libraries of the program folder over a fresh simulator and box,
// the waits counted by the clock; a configuration that holds the
// manufacturer-data pass code 4321; manufacturer 5; writing and locking on.
inline void useStandIns(platform::ManualClock &clock)
{
    QFile configuration("krt-conf.xml");
    configuration.open(QIODevice::WriteOnly);
    configuration.write("<krt-conf><disc-analogue>NDMyMQ==</disc-analogue></krt-conf>");
    configuration.close();
    platform::setProgramFolder(REAL_PROGRAM_DIR);
    platform::instrumentSimulator().reset();
    platform::hiproBox().reset();
    platform::setClock(&clock);
    glb_data.currentRLChannel = 4;
    glb_data.interfaceType = 0;
    glb_data.manufacturerIdCache = 5;
    glb_data.autoLoad = 1;
    glb_data.autoLock = 1;
}

// Back to no instrument, no clock and the preferences' neutral values.
inline void restoreStandIns()
{
    platform::instrumentSimulator().reset();
    platform::setClock(nullptr);
    glb_data.autoLoad = 0;
    glb_data.autoLock = 0;
    glb_data.manufacturerIdCache = -1;
    glb_data.currentRLChannel = 4;
}

// A TarnNR-frame instrument (TarnNR or Halcyra) of that platform, with serial
// words 1 to 5 and the tube/tip word 0x2A (2mm vent, thin tube).
template <typename Instrument> void prepareTarnFrames(Instrument &instrument, uint16_t platformId)
{
    instrument.install();
    for (int w = 0; w < 30; w += 6)
        instrument.memory[size_t(w)] = 0x7000;
    instrument.memory[34] = 16;
    instrument.writeImageChecksum();
    instrument.manufacturing
        = { 0x0005, 0x0203, platformId, 0x0007, 0x0008, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0x2A, 0 };
    instrument.writeManufacturingChecksum();
}

inline void prepareBrisko(platform::BriskoInstrument &instrument)
{
    instrument.install();
    instrument.memory[0] = 0x8000 | (5 << 9);
    instrument.memory[38] = 0x8007;
    instrument.writeImageChecksum();
    instrument.manufacturing
        = { 0x0005, 0x0203, 0x0007, 0x0008, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0 };
    instrument.writeManufacturingChecksum();
}

inline void prepareVarnellEG(platform::VarnellEGInstrument &instrument)
{
    instrument.install();
    for (int w = 0; w < 40; w += 8)
        instrument.memory[size_t(w)] = 0x7000;
    instrument.memory[61] = 9;
    instrument.writeImageChecksum();
    instrument.area = { 19, 0x0203, 0x0101, 0x0202, 5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0 };
    instrument.writeAreaChecksum();
}

inline void prepareVelion8(platform::Velion8Instrument &instrument)
{
    instrument.install();
    instrument.writeImageChecksum();
    instrument.manufacturing = { 0xAB05, 0x3512, 23, 0x1234, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 0 };
    instrument.writeManufacturingChecksum();
}

// A Velion4 or Velion6 instrument whose identity carries the platform, version
// 2.3, manufacturer 5 with layout 1, the model (7 unless given) and serial words
// 1 to 10; the MDA's first block holds the same words, as the identity's first
// block is the MDA's.
template <typename Instrument>
void prepareVelion(Instrument &instrument, uint16_t platformId, uint16_t modelId = 7)
{
    instrument.install();
    const uint16_t identity[14]
        = { platformId, 0x0203, (1 << 12) | 5, modelId, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 };
    for (int w = 0; w < 14; ++w) {
        instrument.identity[size_t(w)] = identity[w];
        if (w < 10)
            instrument.mda[size_t(w)] = identity[w];
    }
    instrument.writeChecksums();
}

inline void prepareVelion16(platform::Velion16Instrument &instrument)
{
    const uint32_t identity[8] = { 24, 0x00020103, 0x12341005, 0x00020001, 0x00040003, 0x00060005,
        0x00080007, 0x002B0009 };
    instrument.install();
    instrument.setIdentity(identity);
}

} // namespace slotinstruments

#endif
