#include <QApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

#include "app/quilldata.h"
#include "database/databasefunctions.h"
#include "tests/database/databasefixture.h"

namespace {

class SaveSessionTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        DatabaseFunctions schema;
        resetSlot(glb_data.ha1, 21);
        resetSlot(glb_data.ha2, 1001);
        fillFamily(glb_data.ha1, 3);
        fillFamily(glb_data.ha2, 2);
    }
    int sessions() { return count("tblPatientInstruments"); }
    // Presses the button of that text on the next modal box.
    void answerNextBox(const QString &buttonText)
    {
        QTimer::singleShot(0, [buttonText] {
            for (QPushButton *button : QApplication::activeModalWidget()->findChildren<QPushButton *>())
                if (button->isVisible() && button->text() == buttonText)
                    button->click();
        });
    }
};

TEST_F(SaveSessionTest, WritesBothSlotsUnderOneClientAndTime)
{
    DatabaseFunctions db;
    db.saveSession();
    EXPECT_EQ(count("tblPatientInstruments", "ClientNumber = '7'"), 2);
    EXPECT_EQ(count("Velion4_Config"), 1);
    EXPECT_EQ(count("Velion6_Config"), 1);
    EXPECT_EQ(count("Velion4_Fitting", "WhichEar = 0"), 3);
    EXPECT_EQ(count("Velion6_Fitting", "WhichEar = 1"), 2);
    const QVariant time = scalar("SELECT StorageTime FROM tblPatientInstruments LIMIT 1");
    for (const char *table : {"tblPatientInstruments", "Velion4_Config", "Velion6_Config", "Velion4_Fitting",
                              "Velion6_Fitting"})
        EXPECT_EQ(count(table, "StorageTime = ?", {time}), count(table)) << table;
    QSqlQuery order = run("SELECT WhichEar FROM tblPatientInstruments ORDER BY Id");
    ASSERT_TRUE(order.next());
    EXPECT_EQ(order.value(0).toInt(), 1) << "slot 1 is written first";
    QSqlQuery programs = run("SELECT ProgramNumber FROM Velion4_Fitting ORDER BY ID");
    for (const char *program : {"0", "1", "2"}) {
        ASSERT_TRUE(programs.next());
        EXPECT_EQ(programs.value(0).toString(), program);
    }
    EXPECT_FALSE(glb_data.skipOverwriteQuestion);
    EXPECT_FALSE(glb_data.ha1.databaseUnsynced);
    EXPECT_FALSE(glb_data.ha2.databaseUnsynced);
}

TEST_F(SaveSessionTest, TheInstrumentRowCarriesTheSlotsIdentity)
{
    glb_data.ha1.setModelId(412);
    glb_data.ha1.fullSerialNumber = "AB123456";
    glb_data.ha1.receiverName = "R-Standard";
    glb_data.ha1.microphoneName = "M-Omni";
    resetSlot(glb_data.ha2, -1);
    glb_data.ha2.setModelId(-1);
    DatabaseFunctions db;
    db.saveSession();
    QSqlQuery row = run("SELECT ClientNumber, ModellID, SerialNumber, AmpType, ReceiverName, MicrophoneName, "
                        "PageIndex, typeof(ClientNumber), typeof(StorageTime) FROM tblPatientInstruments "
                        "WHERE WhichEar = 0");
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), "7");
    EXPECT_EQ(row.value(1).toString(), "412");
    EXPECT_EQ(row.value(2).toString(), "AB123456");
    EXPECT_EQ(row.value(3).toString(), "21");
    EXPECT_EQ(row.value(4).toString(), "R-Standard");
    EXPECT_EQ(row.value(5).toString(), "M-Omni");
    EXPECT_EQ(row.value(6).toInt(), 0);
    EXPECT_EQ(row.value(7).toString(), "text");
    EXPECT_EQ(row.value(8).toString(), "integer");
    // A slot without an instrument keeps its row but has no family rows and no sync mark.
    EXPECT_EQ(count("tblPatientInstruments", "WhichEar = 1 AND AmpType = '-1' AND ModellID = '-1'"), 1);
    EXPECT_EQ(count("Velion6_Config"), 0);
    EXPECT_TRUE(glb_data.ha2.databaseUnsynced);
}

TEST_F(SaveSessionTest, ValuesAreStoredAsDecimalTextAndTheSaveOwnsItsColumns)
{
    glb_data.ha1.programMaps[0][21].insert("BEQ1_gain", 0);
    glb_data.ha1.programMaps[0][21].remove("EnvMod");
    glb_data.ha1.configMap[21].remove("Tone_Level");
    glb_data.ha1.configMap[21].insert("TipVentType", 99);
    DatabaseFunctions db;
    db.saveSession();
    QSqlQuery program = run("SELECT BEQ1_gain, typeof(BEQ1_gain), EnvMod FROM Velion4_Fitting "
                            "WHERE ProgramNumber = '0'");
    ASSERT_TRUE(program.next());
    EXPECT_EQ(program.value(0).toString(), "0");
    EXPECT_EQ(program.value(1).toString(), "text");
    EXPECT_EQ(program.value(2).toString(), "-2");
    QSqlQuery config = run("SELECT Tone_Level, TipVentType, TubingType, ConfigID, Number_Of_Programs, "
                           "typeof(StorageTime) FROM Velion4_Config");
    ASSERT_TRUE(config.next());
    EXPECT_EQ(config.value(0).toString(), "-2");
    EXPECT_EQ(config.value(1).toInt(), 5);
    EXPECT_EQ(config.value(2).toInt(), 2);
    EXPECT_TRUE(config.value(3).isNull());
    EXPECT_EQ(config.value(4).toString(), "2");
    EXPECT_EQ(config.value(5).toString(), "text");
}

TEST_F(SaveSessionTest, WithoutAClientNothingIsWritten)
{
    for (const char *client : {"", "0", "-3", "abc"}) {
        glb_data.currentPatientID = client;
        glb_data.skipOverwriteQuestion = true;
        DatabaseFunctions db;
        db.saveSession();
        EXPECT_EQ(sessions(), 0) << client;
        EXPECT_TRUE(glb_data.skipOverwriteQuestion);
        EXPECT_TRUE(glb_data.ha1.databaseUnsynced);
    }
}

TEST_F(SaveSessionTest, AnsweringYesReplacesTheNewestInstrumentRows)
{
    {
        DatabaseFunctions db;
        db.saveSession();
    }
    run("UPDATE tblPatientInstruments SET StorageTime = StorageTime - 60");
    silenceMessage("Session OVERWRITE", false);
    answerNextBox("Yes");
    DatabaseFunctions db;
    db.saveSession();
    EXPECT_EQ(sessions(), 2);
    EXPECT_EQ(count("tblPatientInstruments", "StorageTime = (SELECT MAX(StorageTime) FROM Velion4_Config)"), 2);
    EXPECT_EQ(count("Velion4_Config"), 2) << "the replaced session's family rows stay";
}

TEST_F(SaveSessionTest, NoOrASilencedQuestionAddsASessionBesideTheOld)
{
    {
        DatabaseFunctions db;
        db.saveSession();
    }
    silenceMessage("Session OVERWRITE", false);
    answerNextBox("No");
    {
        DatabaseFunctions db;
        db.saveSession();
    }
    EXPECT_EQ(sessions(), 4);
    silenceMessage("Session OVERWRITE", true);
    DatabaseFunctions db;
    db.saveSession();
    EXPECT_EQ(sessions(), 6);
}

TEST_F(SaveSessionTest, DeletingTheLastSessionBindsTheClientAndTouchesNoOther)
{
    run("INSERT INTO tblPatientInstruments (ClientNumber, WhichEar) VALUES ('7', 0), ('7', 0), ('8', 0), ('7', 1)");
    glb_data.currentPatientID = "7) OR (1 = 1";
    DatabaseFunctions db;
    db.deleteLastSession(0);
    EXPECT_EQ(sessions(), 4);
    glb_data.currentPatientID = "7";
    db.deleteLastSession(0);
    EXPECT_EQ(sessions(), 3);
    EXPECT_EQ(count("tblPatientInstruments", "Id = 2"), 0);
}

TEST_F(SaveSessionTest, AFailingRowLeavesNoRowOfTheSessionAndNoSyncMark)
{
    run("DROP TABLE Velion4_Fitting");
    run("CREATE TABLE Velion4_Fitting (ID INTEGER PRIMARY KEY AUTOINCREMENT, ClientNumber Text NOT NULL "
        "CHECK (ClientNumber = 'never'), StorageTime Text, ProgramNumber Text, WhichEar INTEGER)");
    DatabaseFunctions db;
    db.saveSession();
    EXPECT_EQ(sessions(), 0);
    EXPECT_EQ(count("Velion6_Config"), 0);
    EXPECT_TRUE(glb_data.ha1.databaseUnsynced);
    EXPECT_TRUE(glb_data.skipOverwriteQuestion);
}

TEST_F(SaveSessionTest, FindsTheNewestOrTheGivenSessionOfASlot)
{
    {
        DatabaseFunctions db;
        db.saveSession();
    }
    run("UPDATE tblPatientInstruments SET StorageTime = 1000");
    glb_data.ha1.setModelId(55);
    {
        DatabaseFunctions db;
        db.saveSession();
    }
    DatabaseFunctions db;
    int ampType = 0;
    int modelId = 0;
    QString receiver;
    QString microphone;
    const qint64 newest = db.findSessionRecord(7, 0, 0, ampType, receiver, microphone, modelId);
    EXPECT_GT(newest, 1000);
    EXPECT_EQ(ampType, 21);
    EXPECT_EQ(modelId, 55);
    EXPECT_EQ(db.findSessionRecord(7, 0, 1000, ampType, receiver, microphone, modelId), 1000);
    EXPECT_EQ(modelId, 0);
    EXPECT_EQ(db.findSessionRecord(8, 1, 0, ampType, receiver, microphone, modelId), 0);
    EXPECT_EQ(ampType, -1);
    EXPECT_EQ(modelId, 0);
}

} // namespace
