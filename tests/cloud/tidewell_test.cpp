/*
 * Puts documents into the queue of unsent texts, resends the queue and checks which rows stay
 * behind. The tests look at three traces: the row IDs in the queue file, sent.txt for what went
 * out, and Tidewell.log for what was recorded.
 */
#include "cloud/tidewell.h"

#include <QFile>
#include <QSettings>

#include "app/quilldata.h"
#include "tidewellfixture.h"

namespace {

TEST_F(TidewellTest, ResendDeletesWhatWasTakenAndKeepsRefusedRows)
{
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Acme", "Fitting")
        .setValue("Cloud/accessValue", "abcdefghijk1m");
    Tidewell tidewell;
    tidewell.writeXmlToDb("<doc>one</doc>");
    tidewell.writeXmlToDb("<doc>refuse</doc>");
    tidewell.writeXmlToDb("<doc>three</doc>");
    ASSERT_EQ(queuedIds(), (QStringList{"1", "2", "3"}));

    tidewell.sendXMLfilesFromDb();
    EXPECT_EQ(queuedIds(), QStringList{"2"});
    EXPECT_TRUE(QFile::exists(queueFile()));
    // The third document goes out although the second was refused, so a refusal does not stop the
    // rows behind it.
    EXPECT_EQ(read("sent.txt"), "abcdefghijk1m|abcdefghijk1m|<doc>one</doc>\n"
                                "abcdefghijk1m|abcdefghijk1m|<doc>refuse</doc>\n"
                                "abcdefghijk1m|abcdefghijk1m|<doc>three</doc>\n");
    const QString log = read("Tidewell.log");
    EXPECT_TRUE(log.contains("] Status: ErrorOnSave (refused)"));
    EXPECT_FALSE(log.contains("abcdefghijk1m")) << "the access value must never be logged";

    // AUTOINCREMENT never hands out an ID again while the file lives.
    tidewell.writeXmlToDb("<doc>four</doc>");
    EXPECT_EQ(queuedIds(), (QStringList{"2", "4"}));
}

TEST_F(TidewellTest, EmptiedQueueRemovesTheFile)
{
    Tidewell tidewell;
    tidewell.writeXmlToDb("<doc>one</doc>");
    tidewell.sendXMLfilesFromDb();
    EXPECT_FALSE(QFile::exists(queueFile()));
    // A resend without a queue file has nothing to send and must not create the file.
    tidewell.sendXMLfilesFromDb();
    EXPECT_FALSE(QFile::exists(queueFile()));
    // A new queue file counts its IDs from 1 again.
    tidewell.writeXmlToDb("<doc>refuse</doc>");
    EXPECT_EQ(queuedIds(), QStringList{"1"});
}

TEST_F(TidewellTest, OfflineDocumentsWaitForTheirRebuild)
{
    Tidewell tidewell;
    // The marker counts at the end of the text, behind the document; the same word inside the
    // element does not.
    EXPECT_EQ(tidewell.queuedStatus("<doc/>NotConnected"), "NotConnected");
    EXPECT_EQ(tidewell.queuedStatus("<doc>NotConnected</doc>"), "Status Unknown");
    tidewell.writeXmlToDb("<doc/>NotConnected");
    tidewell.writeXmlToDb("<doc>NotConnected inside</doc>");
    tidewell.sendXMLfilesFromDb();
    // Row 2 has the word inside its document, so it was sent and deleted.
    EXPECT_EQ(queuedIds(), QStringList{"1"});
}

} // namespace
