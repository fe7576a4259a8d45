// The launched session against the instruments on the programmer: present the
// stored instruments as simulated ones, or compare and let the user choose.
#include "noah/noah.h"

#include <QCoreApplication>

#include "app/log.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "instrument/genericamp.h"
#include "instrument/modellibrary.h"
#include "instrument/parametercompareignorelist.h"
#include "instrument/parametervaluestore.h"
#include "noah/noahhost.h"

namespace
{

bool present(const GenericAmp &amp)
{
    return amp.ampType() != -1;
}

// The programs the parameter store keeps (the sixth program number of a
// session has no map in the store).
constexpr int storedPrograms = 5;

} // namespace

void Noah::applyLaunchResult()
{
    if (audiogramOnlyLaunch && glb_data.autoDetect == 0)
        return;
    host.showInstrumentSelection();
    if (audiogramOnlyLaunch || !launchedSessionSimulated)
        host.detectInstruments();
    else
        applyLaunchedSession();
}

void Noah::applyLaunchedSession()
{
    for (int slot = 0; slot < 2; ++slot) {
        const LaunchedSession &session = launchedSession[slot];
        if (!session.inUse())
            continue;
        GenericAmp &amp = glb_data.slot(slot);
        amp.noLiveInstrument = true;
        amp.setModelId(session.modelId);
        host.selectModelByName(
            glb_data.modelLibrary.modelNameForId(session.modelId), amp.getEarIndex());
    }
}

void Noah::compareWithConnectedInstruments()
{
    const bool bothInUse = launchedSession[0].inUse() && launchedSession[1].inUse();
    if (bothInUse && present(glb_data.ha1) && present(glb_data.ha2)
        && glb_data.ha1.getFullSerialNumber() == launchedSession[1].serialNo
        && glb_data.ha2.getFullSerialNumber() == launchedSession[0].serialNo) {
        const int answer = glb_data.screens().question("NoahSwappedSide", tr("Side mismatch"),
            tr("Connected instruments are swapped in comparison to the launched session. "
               "Audiograms may not match "
               "fitting in the instruments. If this is not intentional, reconnect the instruments "
               "on opposite "
               "sides and detect again. ")
                + "\n\n" + tr("Continue as connected?"),
            false, true, QCoreApplication::translate("MsgBox", "Yes"),
            QCoreApplication::translate("MsgBox", "No"));
        if (answer != ScreenServices::Yes) {
            host.clickSimulate();
            return;
        }
    }
    bool matched = false;
    bool replaced[2] = { false, false };
    for (int slot = 0; slot < 2; ++slot) {
        GenericAmp *amp = &glb_data.slot(slot);
        const LaunchedSession &session = launchedSession[slot];
        if (!present(*amp) || !session.inUse() || amp->getModelId() != session.modelId)
            continue;
        if (amp->getFullSerialNumber() != session.serialNo) {
            replaced[slot] = true;
            continue;
        }
        matched = true;
        if (compareSessionWithAmp(amp, session) == 0) {
            amp->setDatabaseSync(true);
            continue;
        }
        const int answer = glb_data.screens().question("Different data", tr("Different data"),
            tr("%1 instrument data is different than the session. Proceed with:")
                .arg(amp->sideName()),
            false, false, tr("Instrument Data"), tr("Session Data"));
        // The copy cannot fail: it always answers 0.
        if (answer == ScreenServices::No) {
            static_cast<void>(copySessionParamsToAmp(session, amp));
            amp->setDeviceSync(false);
        }
    }
    if (replaced[0] || replaced[1]) {
        InstrumentReplacementRequest request;
        request.showSlot0 = replaced[0] && present(glb_data.ha1);
        request.showSlot1 = replaced[1] && present(glb_data.ha2);
        request.sessionSerial0 = launchedSession[0].serialNo;
        request.sessionSerial1 = launchedSession[1].serialNo;
        host.runInstrumentReplacement(*this, request);
        if (replaced[0] && !useInstrumentDataRight)
            static_cast<void>(copySessionParamsToAmp(launchedSession[0], &glb_data.ha1));
        if (replaced[1] && !useInstrumentDataLeft)
            static_cast<void>(copySessionParamsToAmp(launchedSession[1], &glb_data.ha2));
    }
    if (matched)
        host.showTuning();
    else if (present(glb_data.ha1) || present(glb_data.ha2))
        host.showPreFitting();
}

int Noah::compareSessionWithAmp(GenericAmp *amp, const LaunchedSession &session)
{
    if (short(amp->getTubingTypeKrtSide()) != session.tubeType
        || short(amp->getTipVentTypeKrtSide()) != session.tipType)
        return -1;
    if (compareProgramParams(amp, session, storedPrograms) == -1
        || compareConfigParams(amp, session) == -1)
        return -1;
    return 0;
}

int Noah::compareProgramParams(GenericAmp *amp, const LaunchedSession &session, int programCount)
{
    for (int program = 0; program < qMin(programCount, storedPrograms); ++program) {
        const QMap<QString, int> stored = session.programParams.value(program);
        for (const QString &name : amp->programMaps[size_t(program)].value(session.ampId).keys()) {
            if (!isIgnoredCompareParameter(session.ampId, name)
                && stored.value(name, 0) != amp->get_a_param(program, name))
                return -1;
        }
    }
    return 0;
}

int Noah::compareConfigParams(GenericAmp *amp, const LaunchedSession &session)
{
    for (const QString &name : amp->configMap.value(session.ampId).keys()) {
        if (!isIgnoredCompareParameter(session.ampId, name)
            && session.configParams.value(name, 0) != amp->get_a_config(name))
            return -1;
    }
    return 0;
}

int Noah::copySessionParamsToAmp(const LaunchedSession &session, GenericAmp *amp)
{
    for (auto program = session.programParams.constBegin();
         program != session.programParams.constEnd(); ++program) {
        if (program.key() < 0 || program.key() >= storedPrograms) {
            // Stored under another number it would overwrite program 0.
            Log("noah.log", 4) << "int Noah::copySessionParamsToAmp(): program " << program.key()
                               << " not kept";
            continue;
        }
        for (auto value = program.value().constBegin(); value != program.value().constEnd();
             ++value)
            amp->set_a_param(short(program.key()), value.key(), value.value());
    }
    ParameterValues config;
    for (auto value = session.configParams.constBegin(); value != session.configParams.constEnd();
         ++value)
        config << ParameterValue::configNumber(value.key(), value.value());
    // The store takes the start-up volume after the volume control's map and
    // range and holds a value beyond its word, as for every reader of texts.
    parametervaluestore::store(*amp, config);
    // A step size held to what the volume control's mode takes is told; the
    // slot no longer holds what NOAH stored.
    const bool held = amp->holdVcStepSize();
    // The document holds the programs as the maps keep them, the automatic
    // telecoil program right behind the others, so they stay where they are:
    // moved to the last slot, the write would put another program's values
    // into the instrument's telecoil program.
    if (amp->isATCenabled()) {
        amp->configATCafterGetParamConfig(false);
    }
    amp->setTubingTypeKrtSide(session.tubeType, false);
    amp->setTipVentTypeKrtSide(parametervaluestore::configWord(session.tipType), false);
    amp->setDatabaseSync(!held);
    if (glb_data.autoLoad != 0)
        amp->restartWriteTimer();
    return 0;
}
