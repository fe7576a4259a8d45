#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QStatusBar>
#include <QtTest>

#include "app/log.h"
#include "app/quilldata.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/widgets/msgbox.h"
#include "ui/widgets/msgboxscript.h"
#include "tests/ui/uiscratchfolder.h"

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        scratch.enter();
        MsgBoxScript::install();
        glb_data.dbTypeCache = 0;
        glb_data.manufacturerIdCache = -1;
    }
    void cleanup()
    {
        glb_data.closeDatabase();
        MsgBoxScript::uninstall();
        scratch.leave();
    }

    void preferencesTakeTheirDefaults()
    {
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Acme", "Fitting")
            .setValue("Preferences/interfaceType", 3);
        MainWindow window;
        QCOMPARE(glb_mainWindow, &window);
        QCOMPARE(glb_data.showHelpingMessages, 1);
        QCOMPARE(glb_data.autofitType, 1);
        QCOMPARE(glb_data.interfaceType, 0);
        QCOMPARE(glb_data.themeName, QString("Red Velvet"));
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Acme", "Fitting");
        QCOMPARE(settings.value("Theme/name").toString(), QString("Red Velvet"));
        QVERIFY(glb_data.dbConnection && glb_data.dbConnection->isOpen());
    }

    void statusBarShowsMessages()
    {
        MainWindow window;
        window.show();
        window.updateStatusBarMessage("Saved.", 3000);
        QCOMPARE(window.statusBar()->currentMessage(), QString("Saved."));
        window.updateStatusBarMessage("Written.", 3000);
        QCOMPARE(window.statusBar()->currentMessage(), QString("Written."));
    }

    void closingAsksAndNoKeepsTheWindow()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        MsgBoxScript::queue(MsgBoxScript::PressNo);
        window.close();
        QVERIFY(window.isVisible());

        MsgBoxScript::queue(MsgBoxScript::PressYes);
        window.resize(900, 700);
        window.close();
        QVERIFY(!window.isVisible());
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Acme", "Fitting");
        QVERIFY(!settings.value("MainWindow/geometry").toByteArray().isEmpty());
    }

    void cloudQueueIsResentBeforeTheQuestion_data()
    {
        QTest::addColumn<QString>("dbType");
        QTest::addColumn<bool>("resent");
        QTest::newRow("cloud mode") << "777" << true;
        QTest::newRow("database check mode") << "555" << false;
        QTest::newRow("stand-alone") << "" << false;
    }
    void cloudQueueIsResentBeforeTheQuestion()
    {
        QFETCH(QString, dbType);
        QFETCH(bool, resent);
        QFile conf("krt-conf.xml");
        conf.open(QIODevice::WriteOnly);
        conf.write(("<root><db-type>" + dbType + "</db-type></root>").toUtf8());
        conf.close();
        QFile("qqq").open(QIODevice::WriteOnly);
        Log::resetSwitchForTest();
        {
            MainWindow window;
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            MsgBoxScript::queue(MsgBoxScript::PressNo);
            window.close();
            QVERIFY(window.isVisible());
        }
        Log::resetSwitchForTest();
        QFile log("Tidewell.log");
        log.open(QIODevice::ReadOnly);
        QCOMPARE(log.readAll().contains("] sendXMLfilesFromDb()"), resent);
    }

    void silencedCriticalIsNotShown()
    {
        QSettings(QSettings::IniFormat, QSettings::UserScope, "Acme", "Fitting")
            .setValue("DisabledMsgBoxList", ",Qt Assistant problem");
        QVERIFY(MsgBox::isMessageDisabled("Qt Assistant problem"));
        QVERIFY(!MsgBox::isMessageDisabled("qt assistant problem"));
        QVERIFY(!MsgBox::critical("Qt Assistant problem", nullptr, "Fitting", "text", false));
        MsgBoxScript::queue(MsgBoxScript::PressAccept);
        QVERIFY(MsgBox::critical("Other", nullptr, "Fitting", "text", false));
    }

private:
    UiScratchFolder scratch;
};

QTEST_MAIN(MainWindowTest)
#include "mainwindow_test.moc"
