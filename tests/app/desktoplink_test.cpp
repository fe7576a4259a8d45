/*
 * Checks that openDesktopLink() hands a link to xdg-open and that the user is told when nothing
 * opened it. The tests choose which xdg-open is found by changing PATH: the system's own, none, or
 * a small script. The outcome arrives through the event loop, so each test runs the loop until the
 * handler process has gone and then looks at the recorded messages.
 */
#include "app/desktoplink.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QUrl>

#include "app/quilldata.h"
#include "apptestenvironment.h"
#include "tests/support/qttestsupport.h"
#include "tests/support/recordingscreens.h"

namespace
{

// The search path and the browser choice of the case, put back afterwards.
class DesktopLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ensureApplication();
        // xdg-open also tries the programs named in BROWSER, which would spoil the case without a
        // browser.
        qunsetenv("BROWSER");
        QDir(scratch.path()).mkpath("handler");
    }
    void TearDown() override
    {
        qputenv("PATH", path);
        // A null value means that the variable was not set, so it stays unset instead of becoming
        // empty.
        if (!browser.isNull())
            qputenv("BROWSER", browser);
    }

    void searchOnly(const QString &folders) { qputenv("PATH", folders.toUtf8()); }
    QString handlerFolder() const { return scratch.path() + "/handler"; }
    // This relies on the handler being a child object of the application until it has ended; under
    // another parent the wait would be over at once.
    static bool handlersEnded()
    {
        return QCoreApplication::instance()->findChildren<QProcess *>().isEmpty();
    }

    // Both values are read while the fixture is constructed, before SetUp() changes the
    // environment.
    const QByteArray path = qgetenv("PATH");
    const QByteArray browser = qgetenv("BROWSER");
    ScratchFolder scratch;
    RecordingScreens screens;
};

const char *const link = "https://maker.invalid/v4";

QString told(const QString &reason)
{
    return glb_data.appTitle + " | No program opened " + link + " (xdg-open: " + reason
        + "). A web browser and the package xdg-utils are needed for links.";
}

// The real handler of xdg-utils on a machine without a browser, and no
// handler at all: the user reads why nothing opened.
TEST_F(DesktopLinkTest, LinkThatNoBrowserOpensIsTold)
{
    struct Case {
        const char *name;
        bool realHandler;
        QString reason;
    };
    const Case cases[] = {
        { "xdg-open without a browser", true,
            QString("xdg-open: no method available for opening '%1'").arg(link) },
        { "no xdg-open", false, "execvp: No such file or directory" },
    };
    ASSERT_TRUE(QFile::exists("/usr/bin/xdg-open")) << "tools/deps.sh installs xdg-utils";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        screens.messages.clear();
        // Only the system's own tools: no browser is among them.
        searchOnly(c.realHandler ? "/usr/bin:/bin" : handlerFolder());
        openDesktopLink(QUrl(link));
        // Waiting for the process too keeps a handler of one case from running on into the next.
        ASSERT_TRUE(
            processEventsUntil([&] { return !screens.messages.isEmpty() && handlersEnded(); }));
        ASSERT_EQ(screens.messages.size(), 1);
        EXPECT_EQ(screens.messages[0].kind, "warning");
        EXPECT_EQ(screens.messages[0].key, "Link problem");
        EXPECT_EQ(screens.messageTexts()[0], told(c.reason));
    }
}

TEST_F(DesktopLinkTest, HandlerThatOpensTheLinkIsNotReported)
{
    QFile script(handlerFolder() + "/xdg-open");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/opened\"\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The script's folder comes first so that it hides the real xdg-open; the system folders
    // follow because the script calls dirname.
    searchOnly(handlerFolder() + ":/usr/bin:/bin");
    openDesktopLink(QUrl(link));
    ASSERT_TRUE(processEventsUntil([&] { return handlersEnded(); }));
    // The script stores its first argument, so this shows that the link arrived whole.
    EXPECT_EQ(scratch.read("handler/opened"), link);
    EXPECT_TRUE(screens.messages.isEmpty());
}

} // namespace
