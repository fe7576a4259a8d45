#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <functional>

#include "app/quilldata.h"
#include "ui/widgets/msgbox.h"
#include "uiscratchfolder.h"

namespace {

// Runs the given action on the next modal box once it is open.
void onNextBox(std::function<void(QWidget *)> action)
{
    QTimer::singleShot(30, [action] {
        if (QWidget *box = QApplication::activeModalWidget())
            action(box);
    });
}

void pressButton(QWidget *box, const QString &caption)
{
    for (QPushButton *button : box->findChildren<QPushButton *>()) {
        if (button->isVisible() && button->text() == caption) {
            button->click();
            return;
        }
    }
}

QString storedList()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Acme", "Fitting")
        .value("DisabledMsgBoxList")
        .toString();
}

} // namespace

class MsgBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        scratch.enter();
        glb_data.showDontShowThisMessageButton = 1;
    }
    void cleanup() { scratch.leave(); }

    void onlyTheOkButtonRecordsTheKey_data()
    {
        QTest::addColumn<bool>("question");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("stored");
        QTest::newRow("ok ticked") << false << "Ok" << true << ",Key";
        QTest::newRow("ok unticked") << false << "Ok" << false << "";
        QTest::newRow("escape ticked") << false << "escape" << true << "";
        QTest::newRow("title bar close ticked") << false << "close" << true << "";
        QTest::newRow("yes ticked") << true << "Yes" << true << "";
        QTest::newRow("no ticked") << true << "No" << true << "";
    }
    void onlyTheOkButtonRecordsTheKey()
    {
        QFETCH(bool, question);
        QFETCH(QString, ending);
        QFETCH(bool, ticked);
        QFETCH(QString, stored);
        onNextBox([ending, ticked](QWidget *box) {
            box->findChild<QCheckBox *>("chDontShow")->setChecked(ticked);
            if (ending == "escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else if (ending == "close")
                box->close();
            else
                pressButton(box, ending);
        });
        if (question) {
            const int answer =
                MsgBox::question("Key", nullptr, "T", "text", true, true, "Yes", "No");
            QCOMPARE(answer, ending == "Yes" ? int(MsgBox::Yes) : int(MsgBox::No));
        } else {
            QVERIFY(MsgBox::critical("Key", nullptr, "T", "text", true));
        }
        QCOMPARE(storedList(), stored);
        QCOMPARE(MsgBox::isMessageDisabled("Key"), !stored.isEmpty());
    }

    void recordedKeyIsNotShownAgain()
    {
        onNextBox([](QWidget *box) {
            box->findChild<QCheckBox *>("chDontShow")->setChecked(true);
            pressButton(box, "Ok");
        });
        QVERIFY(MsgBox::critical("Once", nullptr, "T", "text", true));
        bool shownAgain = false;
        const auto closeIfShown = [&shownAgain](QWidget *box) {
            shownAgain = true;
            box->close();
        };
        onNextBox(closeIfShown);
        QVERIFY(!MsgBox::critical("Once", nullptr, "T", "text", true));
        onNextBox(closeIfShown);
        QCOMPARE(MsgBox::question("Once", nullptr, "T", "text", false, true, "Yes", "No"), 0);
        QTest::qWait(60);
        QVERIFY(!shownAgain);
    }

    void checkBoxNeedsTheCallerAndTheSetting_data()
    {
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("setting");
        QTest::addColumn<bool>("shown");
        QTest::newRow("asked, allowed") << true << 1 << true;
        QTest::newRow("asked, not allowed") << true << 0 << false;
        QTest::newRow("not asked, allowed") << false << 1 << false;
    }
    void checkBoxNeedsTheCallerAndTheSetting()
    {
        QFETCH(bool, asked);
        QFETCH(int, setting);
        QFETCH(bool, shown);
        glb_data.showDontShowThisMessageButton = setting;
        bool visible = !shown;
        onNextBox([&visible](QWidget *box) {
            visible = box->findChild<QCheckBox *>("chDontShow")->isVisible();
            pressButton(box, "Ok");
        });
        QVERIFY(MsgBox::critical("Key", nullptr, "T", "text", asked));
        QCOMPARE(visible, shown);
    }

    void iconIsHiddenWhenItsPictureIsMissing()
    {
        bool iconShown = true;
        const auto look = [&iconShown](QWidget *box) {
            iconShown = box->findChild<QLabel *>("lblIcon")->isVisible();
            pressButton(box, "Ok");
        };
        onNextBox(look);
        MsgBox::critical("Key", nullptr, "T", "text", false);
        QVERIFY(!iconShown);

        QDir().mkpath("style/images");
        QImage picture(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save("style/images/msg_Critical.png");
        onNextBox(look);
        MsgBox::critical("Key", nullptr, "T", "text", false);
        QVERIFY(iconShown);
    }

    void boxShowsTheArrowOverAWaitCursor()
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Qt::CursorShape during = Qt::WaitCursor;
        onNextBox([&during](QWidget *box) {
            during = QApplication::overrideCursor()->shape();
            pressButton(box, "Ok");
        });
        MsgBox::critical("Key", nullptr, "T", "text", false);
        QCOMPARE(during, Qt::ArrowCursor);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QApplication::restoreOverrideCursor();
        QCOMPARE(QApplication::overrideCursor(), nullptr);
    }

private:
    UiScratchFolder scratch;
};

QTEST_MAIN(MsgBoxTest)
#include "msgbox_test.moc"
