// The module's events and callbacks, sent on the stand-in module's own thread
// through its control socket, handed over to the GUI thread.
#include "tests/noah/noahfixture.h"

#include <future>
#include <thread>

#include <QLocalSocket>

#include "app/quilldata.h"
#include "tests/support/qttestsupport.h"

// The two entry points through which the module reaches Noah. They are declared here so that a
// case can also call them directly, from a thread of its choice.
extern "C" void EventHandler(int code, int arg);
extern "C" int CallBackHandler(int code);

namespace
{

// The module's control line: each line runs on the module's thread.
class ModuleControl
{
public:
    // The folder variable is set in SetUp. The cases make the Noah object before they connect
    // here.
    ModuleControl()
    {
        socket.connectToServer(qEnvironmentVariable("ZERLIN_FOLDER") + "/control.sock");
        socket.waitForConnected(5000);
    }
    void send(const QString &line)
    {
        socket.write((line + "\n").toUtf8());
        // Pushes the line out at once, as no event loop may be running to do it later.
        socket.flush();
    }
    // The module's answer to the oldest line not yet answered.
    QString answer()
    {
        // Waits up to 5 seconds at a time for a whole line. If nothing arrives, the result is
        // empty or incomplete, and the comparison in the case fails.
        while (!socket.canReadLine() && socket.waitForReadyRead(5000)) { }
        return QString::fromUtf8(socket.readLine()).trimmed();
    }
    // Blocks the calling thread until the module answers. A callback that needs the user must go
    // through send instead, with answer called after the question has been handled; otherwise the
    // GUI thread would wait for itself.
    QString run(const QString &line)
    {
        send(line);
        return answer();
    }

private:
    QLocalSocket socket;
};

TEST_F(NoahTest, EventsAreHandledAtTheNextTickOfTheEventTimer)
{
    const struct {
        QStringList lines;
        QStringList calls;
        QStringList moduleCalls;
    } cases[] = {
        { { "event 13 0" }, { "setTitlePatientName Jane Doe" }, { "expGetPatientName()" } },
        // Code 6 names an audiogram: only the current one is reloaded.
        { { "event 6 7" }, { "refreshAudiogramScreen" }, { "GetAudiogramById(7)" } },
        { { "event 6 8" }, {}, {} },
        { { "event 1 0" }, { "refreshAudiogramScreen" }, { "GetLatestAudiogram()" } },
        { { "event 2 0", "event 26 0", "event -1 0" }, {}, {} },
        // No queue: the later of two events is the one handled.
        { { "event 1 0", "event 13 0" }, { "setTitlePatientName Jane Doe" },
            { "expGetPatientName()" } },
    };
    writeNoahFile("audiogram-7.xml", fixture("NoahAudiogramRightOnly.xml"));
    connectedNoah();
    ModuleControl module;
    for (const auto &c : cases) {
        // Makes 7 the current audiogram for each case, so "event 6 7" reloads it and "event 6 8"
        // does nothing.
        noah->audiogramId = 7;
        for (const QString &line : c.lines)
            EXPECT_EQ(module.run(line), "done");
        // Drops the records of connecting and of the cases before.
        host.calls.clear();
        takeCalls();
        // Called directly in place of a timer tick. No event loop runs in this test, so the timer
        // cannot handle the event first.
        noah->handleLastNoahEvent();
        EXPECT_EQ(host.calls, c.calls) << c.lines.join(", ").toStdString();
        EXPECT_EQ(takeCalls(), c.moduleCalls) << c.lines.join(", ").toStdString();
        EXPECT_EQ(noah->lastEvent, 0);
    }
}

TEST_F(NoahTest, ThePollTimersSlowDownOnceNothingIsPending)
{
    connectedNoah();
    ModuleControl module;
    module.run("event 13 0");
    noah->handleLastNoahEvent();
    noah->handleLastNoahCallBack();
    // A tick that handled an event leaves 5000 ms on the event timer; the callback tick, with
    // nothing waiting, leaves 700 ms on its own.
    EXPECT_EQ(noah->eventTimer.interval(), 5000);
    EXPECT_EQ(noah->callBackTimer.interval(), 700);
    noah->handleLastNoahEvent();
    // The second tick finds no event and sets 1000 ms.
    EXPECT_EQ(noah->eventTimer.interval(), 1000);
    EXPECT_TRUE(noah->eventTimer.isActive() && noah->callBackTimer.isActive());
}

TEST_F(NoahTest, ACallbackWaitsOnTheModulesThreadForTheUsersAnswer)
{
    const struct {
        int code;
        QList<int> answers;
        QString reply;
        QStringList questions;
    } cases[] = {
        { 1, { ScreenServices::Yes }, "answer 1", { "NoahAcceptToDisconnect" } },
        { 1, { ScreenServices::No }, "answer 0", { "NoahAcceptToDisconnect" } },
        { 2, { ScreenServices::Yes }, "answer 1", { "NoahCanSwitchPatient" } },
        { 2, {}, "answer 0", { "NoahCanSwitchPatient" } },
    };
    connectedNoah();
    ModuleControl module;
    for (const auto &c : cases) {
        screens->answers = c.answers;
        screens->messages.clear();
        host.calls.clear();
        // Only sent, not run: the module's thread stays inside the callback until the question has
        // been answered below.
        module.send(QString("callback %1").arg(c.code));
        ASSERT_TRUE(processEventsUntil([&] { return noah->lastCallBack == c.code; }));
        // -2 means not answered yet. It must differ from 0 and 1, which are real answers, and it
        // is back in place once the callback has returned.
        EXPECT_EQ(noah->callBackAnswer, -2);
        // The window is brought forward through a queued call on the GUI thread.
        ASSERT_TRUE(processEventsUntil([&] { return host.calls.contains("activateMainWindow"); }));
        noah->handleLastNoahCallBack();
        EXPECT_EQ(module.answer(), c.reply) << c.code;
        QStringList questions;
        for (const RecordingScreens::Message &message : screens->messages)
            questions << message.key;
        EXPECT_EQ(questions, c.questions);
        EXPECT_EQ(noah->lastCallBack, 0);
        EXPECT_EQ(noah->callBackAnswer, -2);
    }
    // Codes without a question are answered at once.
    EXPECT_EQ(module.run("callback 3"), "answer 0");
    EXPECT_EQ(module.run("callback 0"), "answer 0");
    EXPECT_EQ(noah->lastCallBack, 0);
    EXPECT_EQ(
        noahFile("answers.log").split('\n', Qt::SkipEmptyParts).last(), "callback 0 -> answer 0");
}

TEST_F(NoahTest, ACallbackThatNobodyCouldAnswerReturnsZeroAtOnce)
{
    // Before the connection has started the poll timers.
    makeNoah();
    ModuleControl module;
    EXPECT_EQ(module.run("callback 2"), "answer 0");
    // On the GUI thread itself a wait would block the question.
    // The case looks at what the call leaves, not at its answer.
    static_cast<void>(noah->connectToNoah());
    // Called on the thread that would have to show the question, so it returns 0 without recording
    // a code or asking.
    EXPECT_EQ(CallBackHandler(1), 0);
    EXPECT_TRUE(screens->messages.isEmpty());
    EXPECT_EQ(noah->lastCallBack, 0);
}

TEST_F(NoahTest, CallbacksAreServedOneAtATime)
{
    connectedNoah();
    screens->answers = { ScreenServices::Yes, ScreenServices::No };
    std::future<int> first = std::async(std::launch::async, [] { return CallBackHandler(1); });
    // The second callback starts only after the first is registered, which fixes the order: Yes
    // goes to code 1 and No to code 2.
    ASSERT_TRUE(processEventsUntil([&] { return noah->lastCallBack == 1; }));
    std::future<int> second = std::async(std::launch::async, [] { return CallBackHandler(2); });
    noah->handleLastNoahCallBack();
    EXPECT_EQ(first.get(), 1);
    // The second code appears only after the first callback has been answered, so neither
    // overwrites the other.
    ASSERT_TRUE(processEventsUntil([&] { return noah->lastCallBack == 2; }));
    noah->handleLastNoahCallBack();
    EXPECT_EQ(second.get(), 0);
    ASSERT_EQ(screens->messages.size(), 2);
    EXPECT_EQ(screens->messages[0].key, "NoahAcceptToDisconnect");
    EXPECT_EQ(screens->messages[1].key, "NoahCanSwitchPatient");
}

TEST_F(NoahTest, DestroyingNoahReleasesAWaitingCallbackAndStopsTheExports)
{
    connectedNoah();
    std::future<int> waiting = std::async(std::launch::async, [] { return CallBackHandler(2); });
    ASSERT_TRUE(processEventsUntil([&] { return noah->lastCallBack == 2; }));
    // Destroyed while another thread still waits in the callback. That thread must be released
    // with 0, or get() below would never return.
    noah.reset();
    EXPECT_EQ(waiting.get(), 0);
    const QStringList calls = takeCalls();
    EXPECT_EQ(calls.mid(calls.size() - 2), (QStringList { "expDisconnect()", "Terminate()" }));
    // Both entry points can still be called without a Noah object: the event is ignored and the
    // callback returns 0.
    EventHandler(13, 0);
    EXPECT_EQ(CallBackHandler(1), 0);
}

TEST_F(NoahTest, NoahAsksTheModuleToLeave)
{
    connectedNoah();
    ModuleControl module;
    module.run("event 25 0");
    host.calls.clear();
    noah->handleLastNoahEvent();
    EXPECT_EQ(screens->messageTexts(),
        QStringList { "Noah has asked to disconnect. | Module needs to disconnect and close "
                      "Fitting Software." });
    EXPECT_EQ(screens->messages[0].key, "NoahModuleDisconnect");
    EXPECT_EQ(host.calls, (QStringList { "exitRequestedByNoah", "quitApplication" }));
    // The code stays: the save before leaving looks for it.
    EXPECT_EQ(noah->lastEvent, 25);
    host.calls.clear();
    noah->handleBeforeModuleDisconnect();
    EXPECT_EQ(host.calls, QStringList { "writeAndSaveAll" });
    // There is room for one event code only, so 13 replaces 25 and the step before disconnecting
    // no longer saves.
    module.run("event 13 0");
    host.calls.clear();
    noah->handleBeforeModuleDisconnect();
    EXPECT_EQ(host.calls, QStringList());
}

TEST_F(NoahTest, ANewLaunchStartsAfreshFromTheInstrumentScreen)
{
    const struct {
        const char *patient;
        QStringList calls;
    } cases[] = {
        // Without a patient the emptied audiogram is shown first.
        { "",
            { "refreshAudiogramScreen", "showInstrumentSelection", "simulateInstruments",
                "setTitlePatientName ", "showInstrumentSelection", "detectInstruments" } },
        { "John Roe",
            { "showInstrumentSelection", "simulateInstruments", "setTitlePatientName John Roe",
                "showInstrumentSelection", "detectInstruments" } },
    };
    connectedNoah();
    ModuleControl module;
    for (const auto &c : cases) {
        setNoah("patient/name", c.patient);
        // Leaves a session and a threshold behind, to show that the new launch clears both: the
        // slot is free again and the threshold is back at -15.
        noah->launchedSession[0].ampId = 19;
        glb_data.audiogramAC[0][0] = 30;
        module.run("event 18 0");
        host.calls.clear();
        noah->handleLastNoahEvent();
        EXPECT_EQ(host.calls, c.calls) << c.patient;
        EXPECT_FALSE(noah->launchedSession[0].inUse());
        EXPECT_EQ(glb_data.audiogramAC[0][0], -15);
        EXPECT_EQ(noah->lastEvent, 0);
    }
}

} // namespace
