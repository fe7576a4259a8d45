// The hand-over of the module's events and callbacks: the exports only record
// codes (on the module's thread); the two timers act on them on the GUI thread.
#include "noah/noah.h"

#include <exception>

#include <QThread>

#include "app/log.h"
#include "app/quilldata.h"
#include "app/screenservices.h"
#include "noah/noahhost.h"

void Noah::setLastEvent(int code)
{
    lastEvent = code;
}

void Noah::setLastCallBack(int code)
{
    QMetaObject::invokeMethod(
        this, [this] { host.activateMainWindow(); }, Qt::QueuedConnection);
    std::lock_guard<std::mutex> hold(handOverLock);
    lastCallBack = code;
    callBackAnswer = -2;
}

int Noah::serveCallBack(int code)
{
    // On the GUI thread a wait would block the very question it waits for; and
    // without the poll timers nothing would ever answer.
    if (QThread::currentThread() == thread() || !polling)
        return 0;
    std::lock_guard<std::mutex> turn(callBackTurn);
    try {
        setLastCallBack(code);
    } catch (const std::exception &failure) {
        Log("noah.log", 4) << "FATAL ERROR: " << failure.what();
        return 0;
    } catch (...) {
        Log("noah.log", 4) << "UNKNOWN FATAL ERROR";
        return 0;
    }
    std::unique_lock<std::mutex> hold(handOverLock);
    answered.wait(hold, [this] { return callBackAnswer != -2 || closing; });
    const int answer = closing ? 0 : callBackAnswer.load();
    callBackAnswer = -2;
    lastCallBack = 0;
    return answer;
}

void Noah::answerCallBack(int answer)
{
    {
        std::lock_guard<std::mutex> hold(handOverLock);
        callBackAnswer = answer;
        lastCallBack = 0;
    }
    answered.notify_all();
}

void Noah::releaseCallBacks()
{
    {
        std::lock_guard<std::mutex> hold(handOverLock);
        closing = true;
    }
    answered.notify_all();
}

void Noah::clearEvent(int code)
{
    int handled = code;
    lastEvent.compare_exchange_strong(handled, 0);
}

void Noah::handleLastNoahEvent()
{
    if (eventSlotRunning)
        return;
    eventSlotRunning = true;
    const int code = lastEvent.load();
    switch (code) {
    case 0:
        eventTimer.start(1000);
        break;
    // An audiogram NOAH cannot give is logged; the screen keeps the one it shows.
    case 1:
        static_cast<void>(reloadLatestAudiogram());
        clearEvent(code);
        break;
    case 6:
        static_cast<void>(loadAudiogram(audiogramId));
        clearEvent(code);
        break;
    case 13:
        host.setTitlePatientName(getPatientName());
        clearEvent(code);
        break;
    case 17:
        languageChanged();
        clearEvent(code);
        break;
    case 18:
        resetState();
        if (handleLaunch() == 3)
            host.refreshAudiogramScreen();
        host.showInstrumentSelection();
        host.simulateInstruments();
        host.setTitlePatientName(getPatientName());
        applyLaunchResult();
        clearEvent(code);
        break;
    case 25:
        // lastEvent keeps 25: the save before leaving looks for it.
        glb_data.screens().information("NoahModuleDisconnect", tr("Noah has asked to disconnect."),
            tr("Module needs to disconnect and close Fitting Software."), false);
        host.exitRequestedByNoah();
        host.quitApplication();
        break;
    default:
        break;
    }
    eventSlotRunning = false;
}

void Noah::handleLastNoahCallBack()
{
    if (callBackSlotRunning)
        return;
    callBackSlotRunning = true;
    const int code = lastCallBack.load();
    if (code == 0)
        callBackTimer.start(700);
    else if (code == 1)
        answerCallBack(askAcceptDisconnect());
    else if (code == 2)
        answerCallBack(askAllowPatientSwitch());
    callBackSlotRunning = false;
}

void Noah::handleBeforeModuleDisconnect()
{
    if (lastEvent == 25)
        host.writeAndSaveAll();
}
